#pragma once

#include <QString>
#include <QStringList>

// What the exchange file code shows: messages and questions through the prompt seam, with the arrow
// cursor while they are up (imports and exports run under the hourglass).

// The text with "%%" put in for the first argument and "%%2" ... "%%9" for the others, in one pass, so
// an argument that itself holds "%%" stays as it is.
QString WithArgs(const QString& text, const QStringList& args);
void ShowExchangeError(const QString& text);
// Yes/No; 6 Yes, 7 No, 0 closed.
int AskExchangeQuestion(const QString& text);
// Lets the wait window paint: pending events except user input, at most every few hundredths of a
// second, so that a long import is not slowed by it.
void PumpEvents();
