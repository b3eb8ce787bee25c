#pragma once

#include <QString>

#include <functional>

class QChar;
class QComboBox;
class QObject;
class QRect;
class TCanvas;

// A fixed list whose items hold codes and show texts made from them (boom types, outrigger bases):
// each item is drawn in the grid cell colours, its text 2 pixels from the left at the top.
using TCodeText = std::function<QString(const QString& item)>;
void DrawCodeTextItem(TCanvas* canvas, const QComboBox& combo, int index, const QRect& rect, bool selected,
                      const TCodeText& text);
// Items are itemHeight pixels high; 0 gives the height of a line of the combo's font.
void InstallCodeTextCombo(QComboBox* combo, const TCodeText& text, int itemHeight = 0);
// The text a boom type item shows for its code.
QString BoomTypeItemText(const QString& item);

// The key rule of the counterweight lists: digits, backspace, one decimal separator ("." and ","
// become the locale's) and a minus only in front.
void SignedNumberComboKeyFilter(QObject* sender, QChar& key);
