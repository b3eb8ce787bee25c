#pragma once

#include <QString>
#include <QStringList>

// Helpers of what the exchange file code shows while it reads and writes.

// The text with "%%" put in for the first argument and "%%2" ... "%%9" for the others, in one pass, so
// an argument that itself holds "%%" stays as it is.
QString WithArgs(const QString& text, const QStringList& args);
// Lets the wait window paint: pending events except user input, at most every few hundredths of a
// second, so that a long import is not slowed by it.
void PumpEvents();
