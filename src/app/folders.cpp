#include "app/folders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString dataFolder(QStandardPaths::StandardLocation location)
{
    try {
        const QString base = QStandardPaths::writableLocation(location);
        if (base.isEmpty())
            return QString();
        const QString folder = base + "/" + ApplicationTitle();
        if (!QDir().mkpath(folder)) {
            // A folder that cannot be created is not reported to the user.
        }
        return folder + "/";
    } catch (...) {
        return GetProgramFolder();
    }
}

} // namespace

QString ApplicationTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Pelvano") : name;
}

QString GetUserDataFolder() { return dataFolder(QStandardPaths::GenericConfigLocation); }

QString GetCommonDataFolder() { return dataFolder(QStandardPaths::GenericDataLocation); }

QString GetProgramFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QString() : dir + "/";
}

QString GetProgramFilesFolder() { return GetProgramFolder(); }

void WriteErrorLog(const QString& text)
{
    try {
        QFile file(GetUserDataFolder() + "error.log");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return;
        // One entry a line: a break inside the text (a value from a file, say) would start a
        // line that reads as an entry of its own.
        QString flat = text;
        flat.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        flat.replace(QChar('\r'), QLatin1String("\\n"));
        flat.replace(QChar('\n'), QLatin1String("\\n"));
        const QString line =
            QDateTime::currentDateTime().toString("dd.MM.yyyy hh:mm:ss") + " >>> " + flat + "\n";
        file.write(line.toUtf8());
    } catch (...) {
    }
}
