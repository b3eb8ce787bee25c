// One test main: an offscreen application, a fixed locale, and data folders in a temporary folder
// so that no test touches the real home folder.
#include "app/settings.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    const QByteArray base = home.path().toUtf8();
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("TEMP", base + "/temp");
    QDir().mkpath(home.path() + "/temp");
    // Offscreen unless a platform is named, so the keyboard tests can also run on a real X server.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    // Start-up picks the text table by the user's language; tests start from an English user.
    SetUserDefaultLanguage(QLocale::English);

    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelvano");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
