#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Every exchange file is written through here: into a new file beside the target, which replaces the
// target only when all was written, so a failed write leaves an existing file as it was. write says
// whether it succeeded; error gets the system's reason of a failure.
bool SaveFileSafely(const QString& fileName, const std::function<bool(QIODevice&)>& write, QString* error);
