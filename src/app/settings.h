#pragma once

#include <QLocale>
#include <QString>

// Text table ids kept in the settings file.
constexpr int LanguageGerman = 1000;
constexpr int LanguageEnglish = 1001;

// The user's default language: the system locale's, unless a test has set another.
QLocale::Language UserDefaultLanguage();
// Overrides the user's default language; QLocale::AnyLanguage goes back to the system's.
void SetUserDefaultLanguage(QLocale::Language language);
// German for a German-speaking user, else English.
int DefaultLanguageId();

// The settings file is read as the platform's profile functions read it: section and key names in
// any letter case, blanks around names and values dropped, a value in quotes taken without them,
// only the first section of a name looked at, and a line that is none of header, key or blank
// passed over without harm to the others.

// One integer of section "Main" of the settings file; the default when the key is missing or not
// an integer. Throws std::runtime_error when the file exists but cannot be read.
int ReadMainSetting(const QString& iniFile, const QString& key, int defaultValue);
// Writes one integer into section "Main", every other line kept as it was; false when the file
// could not be written (or read first).
bool WriteMainSetting(const QString& iniFile, const QString& key, int value);
