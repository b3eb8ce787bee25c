/*
 * Shows combo items as texts made from their codes through a picture picker whose callback paints
 * each item, and filters keys for signed numbers.
 */
#include "loadchart/codecombo.h"

#include "app/myutils.h"
#include "controls/canvasutils.h"
#include "controls/tcanvas.h"
#include "crane/cranetypepickers.h"
#include "loadchart/loadchartvocabulary.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>

void DrawCodeTextItem(TCanvas* canvas, const QComboBox& combo, int index, const QRect& rect, bool selected,
                      const TCodeText& text)
{
    // An index outside the combo's items draws nothing.
    if (!canvas || index < 0 || index >= combo.count())
        return;
    SetGridCellColors(canvas, selected, combo.count());
    canvas->FillRect(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
    canvas->TextOut(rect.x() + 2, rect.y(), text(combo.itemText(index)));
}

void InstallCodeTextCombo(QComboBox* combo, const TCodeText& text, int itemHeight)
{
    if (!combo)
        return;
    // Zero or less gives the font's line height plus 2.
    const int height = itemHeight > 0 ? itemHeight : QFontMetrics(combo->font()).height() + 2;
    InstallPicturePicker(combo, height, 0, [combo, text](TCanvas* canvas, int index, const QRect& rect, bool selected) {
        DrawCodeTextItem(canvas, *combo, index, rect, selected, text);
    });
}

// An item that is no number goes to BoomTypeText as -1.
QString BoomTypeItemText(const QString& item) { return BoomTypeText(StrToIntDef(item, -1)); }

void SignedNumberComboKeyFilter(QObject* sender, QChar& key)
{
    const auto* edit = qobject_cast<const QLineEdit*>(sender);
    const QString text = edit ? edit->text() : QString();
    if (key == QLatin1Char('.') || key == QLatin1Char(',')) {
        const QChar separator = LocaleDecimalSeparator();
        // QChar(0) refuses the key; '.' or ',' becomes the locale's separator, or is refused once
        // the text holds one.
        key = text.contains(separator) ? QChar(0) : separator;
    } else if (key == QLatin1Char('-')) {
        const int caret = edit ? edit->cursorPosition() : 0;
        // A minus passes only at position 0 and only once; with no line edit the caret counts as
        // 0.
        if (caret != 0 || text.contains(QLatin1Char('-')))
            key = QChar(0);
    } else if (!key.isDigit() && key != QChar(8)) {
        key = QChar(0);
    }
}
