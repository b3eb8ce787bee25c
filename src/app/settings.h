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

// One integer of section "Main" of the settings file; the default when the key is missing or not
// an integer. Throws std::runtime_error when the file exists but cannot be read.
int ReadMainSetting(const QString& iniFile, const QString& key, int defaultValue);
// Writes one integer into section "Main"; false when the file could not be written.
bool WriteMainSetting(const QString& iniFile, const QString& key, int value);
