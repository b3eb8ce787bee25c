#include "app/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

namespace {

QLocale::Language languageOverride = QLocale::AnyLanguage;

QString mainKey(const QString& key) { return "Main/" + key; }

} // namespace

QLocale::Language UserDefaultLanguage()
{
    return languageOverride != QLocale::AnyLanguage ? languageOverride : QLocale::system().language();
}

void SetUserDefaultLanguage(QLocale::Language language) { languageOverride = language; }

int DefaultLanguageId() { return UserDefaultLanguage() == QLocale::German ? LanguageGerman : LanguageEnglish; }

int ReadMainSetting(const QString& iniFile, const QString& key, int defaultValue)
{
    const QFileInfo info(iniFile);
    if (info.exists()) {
        // QSettings reads an unreadable file as an empty one; a broken file must not pass as "no settings".
        QFile file(iniFile);
        if (info.isDir() || !file.open(QIODevice::ReadOnly))
            throw std::runtime_error("settings file cannot be read");
    }
    const QSettings ini(iniFile, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error("settings file cannot be read");
    bool ok = false;
    const int value = ini.value(mainKey(key)).toString().trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool WriteMainSetting(const QString& iniFile, const QString& key, int value)
{
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.setValue(mainKey(key), value);
    ini.sync();
    return ini.status() == QSettings::NoError;
}
