#include "loadchart/codecombo.h"

#include "app/myutils.h"
#include "controls/canvasutils.h"
#include "controls/tcanvas.h"
#include "crane/cranetypepickers.h"
#include "loadchart/loadchartvocabulary.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QRect>

void DrawCodeTextItem(TCanvas* canvas, const QComboBox& combo, int index, const QRect& rect, bool selected,
                      const TCodeText& text)
{
    if (!canvas || index < 0 || index >= combo.count())
        return;
    SetGridCellColors(canvas, selected, combo.count());
    canvas->FillRect(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
    canvas->TextOut(rect.x() + 2, rect.y(), text(combo.itemText(index)));
}

void InstallCodeTextCombo(QComboBox* combo, const TCodeText& text)
{
    if (!combo)
        return;
    const int height = QFontMetrics(combo->font()).height() + 2;
    InstallPicturePicker(combo, height, 0, [combo, text](TCanvas* canvas, int index, const QRect& rect, bool selected) {
        DrawCodeTextItem(canvas, *combo, index, rect, selected, text);
    });
}

QString BoomTypeItemText(const QString& item) { return BoomTypeText(StrToIntDef(item, -1)); }
