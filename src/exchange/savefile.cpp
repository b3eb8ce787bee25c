/*
 * Wraps QSaveFile, so callers pass only a write function and get back the reason for any failure.
 */
#include "exchange/savefile.h"

#include <QSaveFile>

bool SaveFileSafely(const QString& fileName, const std::function<bool(QIODevice&)>& write, QString* error)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        if (write(file)) {
            if (file.commit())
                return true;
        } else {
            // The reason goes before cancelling replaces it with its own.
            const QString reason = file.errorString();
            file.cancelWriting();
            if (error)
                *error = reason;
            return false;
        }
    }
    // Reached when opening or committing fails; each leaves its reason in errorString.
    if (error)
        *error = file.errorString();
    return false;
}
