#pragma once

#include <QString>

#include <ostream>

// Readable test failures for Qt texts (lists of them print through this too).
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
