/*
 * Draws the picture items of the crane form's type combo boxes and fits the boxes to show them. A
 * table ties each combo's object name to its item height, picture width, draw routine and optional
 * content filler. InstallTypePickers finds each named combo on a form and gives it a delegate for
 * the open list and an event filter for the closed box; both call one handler through PaintItem,
 * which wraps the painter in a TCanvas. The default handler looks the picker up by object name,
 * builds a TPickerItem with the item's index, rectangle, selection, count and content, and hands
 * it to the draw routine. Each draw routine paints the background through BeginItem and then its
 * shapes, offset from the item's corner.
 */
#include "crane/cranetypepickers.h"

#include "app/clanguage.h"
#include "app/unit_main.h"
#include "controls/canvasutils.h"
#include "controls/tcanvas.h"
#include "crane/formaccess.h"
#include "crane/unit_crane_texts.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Brush colour for the darker parts of superstructure type 3.
constexpr int kDarkGray = 0xA4A0A0;

// Item corner and bottom: the pictures are laid out from the left, top and bottom of the item, some
// parts in the item's background colour.
struct TPlace {
    TCanvas* C;
    int L, T, B;
    // The brush colour left by SetGridCellColors, so a shape painted in it blends into the item's
    // fill.
    int Background;

    // Shapes are given in item-relative coordinates; At adds the item's left and top, so (50, 24)
    // in an item at (0, 72) lands at (50, 96).
    QPoint At(int x, int y) const { return {L + x, T + y}; }
    void Polygon(std::initializer_list<QPoint> points) const
    {
        std::vector<QPoint> shifted;
        shifted.reserve(points.size());
        for (const QPoint& p : points)
            shifted.push_back(At(p.x(), p.y()));
        C->Polygon(shifted);
    }
    void Polyline(std::initializer_list<QPoint> points) const
    {
        std::vector<QPoint> shifted;
        for (const QPoint& p : points)
            shifted.push_back(At(p.x(), p.y()));
        C->Polyline(shifted);
    }
    // Both corners are shifted the same way, so the order of the corners passed in is kept as
    // given.
    void Rectangle(int x1, int y1, int x2, int y2) const { C->Rectangle(L + x1, T + y1, L + x2, T + y2); }
    void Ellipse(int x1, int y1, int x2, int y2) const { C->Ellipse(L + x1, T + y1, L + x2, T + y2); }
    void Line(int x1, int y1, int x2, int y2) const
    {
        C->MoveTo(L + x1, T + y1);
        C->LineTo(L + x2, T + y2);
    }
};

// Cell colours and background of a drawable item, and where its picture goes; nothing (and nothing
// drawn) for an index outside the picker's items.
std::optional<TPlace> BeginItem(TCanvas* canvas, const TPickerItem& item, int items)
{
    // ItemCount is not the limit here; each caller passes its own count of drawable items.
    if (!canvas || item.Index < 0 || item.Index >= items)
        return std::nullopt;
    // Colours are set before the fill so FillRect paints the whole rectangle in the brush for the
    // item's selected state.
    SetGridCellColors(canvas, item.Selected, item.ItemCount);
    const QRect& r = item.Rect;
    canvas->FillRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    // The brush colour is read only after SetGridCellColors, so it is the selected or unselected
    // background.
    return TPlace{canvas, r.x(), r.y(), r.y() + r.height(), canvas->Brush.Color()};
}

void DrawPictureAndText(TCanvas* canvas, const TPickerItem& item, QPoint textAt)
{
    // A null picture, as PictureOf gives for a missing list entry, is skipped and only the text is
    // drawn.
    if (!item.Picture.isNull())
        canvas->Draw(item.Rect.x(), item.Rect.y(), item.Picture);
    canvas->TextOut(textAt.x(), textAt.y(), item.Text);
}

// Black hubs front and rear, open wheels between.
void DrawCarrierWheels(const TPlace& p)
{
    p.C->Brush.SetColor(clBlack);
    p.Ellipse(50, 24, 62, 36);
    p.Ellipse(140, 24, 152, 36);
    p.C->Brush.SetColor(p.Background);
    p.Ellipse(70, 24, 82, 36);
    p.Ellipse(100, 24, 112, 36);
    p.Ellipse(120, 24, 132, 36);
}

// Outlines are drawn with a black brush, then their inner parts are painted over with the
// background brush and pen so only a black rim is left. The pen goes back to black, not to its
// earlier colour.
void DrawCrawler(const TPlace& p)
{
    p.Rectangle(60, 9, 90, 20);
    p.C->Brush.SetColor(clBlack);
    p.Rectangle(42, 12, 100, 26);
    p.Ellipse(52, 12, 36, 26);
    p.Ellipse(106, 12, 94, 26);
    p.C->Brush.SetColor(p.Background);
    p.C->Pen.Color = p.Background;
    p.Ellipse(50, 14, 38, 24);
    p.Ellipse(104, 14, 96, 24);
    p.Rectangle(42, 14, 98, 24);
    p.C->Pen.Color = clBlack;
    p.Rectangle(160, 9, 200, 20);
    p.C->Brush.SetColor(clBlack);
    p.Rectangle(150, 12, 160, 26);
    p.Rectangle(200, 12, 210, 26);
}

// Body and the four straight posts of outrigger type 1 (and 4).
void DrawOutriggerBody(const TPlace& p)
{
    TCanvas* c = p.C;
    // The body and lower posts are placed from B, so they follow the item's height rather than a
    // fixed offset.
    c->Rectangle(p.L + 40, p.T + 10, p.L + 120, p.B - 10);
    c->Rectangle(p.L + 65, p.T + 2, p.L + 62, p.T + 11);
    c->Rectangle(p.L + 63, p.B - 11, p.L + 60, p.B - 2);
    c->Rectangle(p.L + 115, p.T + 2, p.L + 112, p.T + 11);
    c->Rectangle(p.L + 113, p.B - 11, p.L + 110, p.B - 2);
}

void ThickLine(TCanvas* canvas, int x1, int y1, int x2, int y2)
{
    // The width is set back to 1, not to whatever the pen had before the call.
    canvas->Pen.Width = 3;
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
    canvas->Pen.Width = 1;
}

// The slewing base seen from the side; styles 2 and 3 mark its joint with a line.
void DrawBaseFoot(const TPlace& p, bool jointLine)
{
    // A fixed foot at the item's left; both jointed and plain styles share it so their upper parts
    // line up.
    p.Polygon({{5, 14}, {30, 14}, {30, 24}, {5, 24}});
    if (jointLine)
        p.Line(10, 14, 10, 24);
}

// Language keys indexed by the crane type item index; CraneTypeContent keeps the index within
// these three.
const char* const kCraneTypeKeys[] = {"telescopecrane", "latticebommcrane", "selferectingmobilecranes"};

// QList::value gives a default, null pixmap for an index out of range, so a short image list draws
// text only.
QImage PictureOf(const QList<QPixmap>& list, int index) { return list.value(index).toImage(); }

void CraneTypeContent(const QComboBox&, TPickerItem& item)
{
    // Needed because kCraneTypeKeys holds only three keys, whatever the combo's count.
    if (item.Index < 0 || item.Index >= 3)
        return;
    // Without the main form no picture is set, but the language text is still filled in.
    if (QelMain)
        item.Picture = PictureOf(QelMain->ImgListCraneTypes60x30, item.Index);
    item.Text = LangText(kCraneTypeKeys[item.Index]);
}

void SourceTypeContent(const QComboBox& combo, TPickerItem& item)
{
    // Unlike the crane type, there is no range check here; PickerItem calls this only for an index
    // within the combo's count.
    if (QelMain)
        item.Picture = PictureOf(QelMain->ImageListSource, item.Index);
    item.Text = combo.itemText(item.Index);
}

// The same caption for every item; only DrawSuperstructureTypeItem's case 3 draws it.
void SuperstructureTypeContent(const QComboBox&, TPickerItem& item) { item.Text = LangText("buildingset"); }

// Each entry is matched to a form combo by its object name; the numbers are item height, item
// count and picture width, and a null content filler leaves the item's text and picture empty.
const TTypePicker kPickers[] = {
    {"cboCraneType", 30, 3, 300, DrawCraneTypeItem, CraneTypeContent},
    {"cboSourceType", 16, 2, 120, DrawSourceTypeItem, SourceTypeContent},
    {"cboChassisType", 36, 4, 212, DrawChassisTypeItem, nullptr},
    {"cboOutriggerBaseType", 36, 5, 206, DrawOutriggerBaseTypeItem, nullptr},
    {"cboSuperstructureType", 36, 4, 240, DrawSuperstructureTypeItem, SuperstructureTypeContent},
    {"cboBuildingSetBaseStyle", 40, 4, 62, DrawBaseStyleItem, nullptr},
    {"cboBuildingSetCabStyle", 40, 2, 56, DrawCabStyleItem, nullptr},
    {"cboSuspensionStyle", 40, 4, 62, DrawSuspensionStyleItem, nullptr},
};

// The combo's canvas for one paint, in the combo's font, handed to the picker's handler.
void PaintItem(const TDrawItemHandler& draw, const QComboBox& combo, QPainter* painter, int index, const QRect& rect,
               bool selected)
{
    // A fresh canvas per paint, so no pen, brush or font state carries over from one item to the
    // next.
    TCanvas canvas(painter);
    // The draw routines start from the combo's font; some then change the size for their text.
    canvas.Font = PickerFont(combo);
    draw(&canvas, index, rect, selected);
}

const TTypePicker* PickerOf(const QComboBox& combo)
{
    // The first entry whose name equals the combo's object name wins; a combo with no matching
    // name gets nullptr and draws nothing.
    for (const TTypePicker& picker : kPickers)
        if (combo.objectName() == QLatin1String(picker.Name))
            return &picker;
    return nullptr;
}

// The frame and arrow of a closed combo without its text (QComboBox keeps its own filler protected).
QStyleOptionComboBox ComboOption(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    // While the popup list is open the arrow is drawn in its pressed state.
    if (combo.view() && combo.view()->isVisible())
        option.state |= QStyle::State_On;
    return option;
}

// The open list: every item at the picker's fixed height.
class TTypePickerDelegate : public QAbstractItemDelegate {
public:
    TTypePickerDelegate(const TTypePicker& picker, QComboBox* combo, TDrawItemHandler draw)
        : QAbstractItemDelegate(combo), picker_(picker), combo_(combo), draw_(std::move(draw))
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The row is passed as the item index; the selection state comes from the view's style
        // option.
        PaintItem(draw_, *combo_, painter, index.row(), option.rect, option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Every row gets the same size, whatever its content, so the list's rows match the
        // pictures' layout.
        return {picker_.PictureWidth, picker_.ItemHeight};
    }

private:
    TTypePicker picker_;
    QComboBox* combo_;
    TDrawItemHandler draw_;
};

// The closed box: the style's frame and arrow, and the chosen item drawn in the edit field, shown
// selected while the picker has the focus.
class TClosedPickerPainter : public QObject {
public:
    TClosedPickerPainter(const TTypePicker& picker, QComboBox* combo, TDrawItemHandler draw)
        : QObject(combo), picker_(picker), draw_(std::move(draw))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only combos are handled; any other watched object passes its events on.
        auto* combo = qobject_cast<QComboBox*>(watched);
        // A wheel turned while the pointer passes over a closed box would change the type unseen
        // and drop the pages of the old one; types are chosen in the open list only.
        if (combo && event->type() == QEvent::Wheel)
            return true;
        // Returning false lets every other event reach the combo as usual.
        if (!combo || event->type() != QEvent::Paint)
            return false;
        QStylePainter painter(combo);
        const QStyleOptionComboBox option = ComboOption(*combo);
        // The style draws the frame and arrow; the true returned below stops QComboBox's own paint
        // from drawing its text over them.
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const int index = combo->currentIndex();
        // With nothing chosen only the empty frame is shown.
        if (index < 0)
            return true;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The item is centred in the edit field and never taller than it: a 30 high field and an
        // item height of 36 give a 30 high rect at the field's top; a 50 high field gives 36
        // starting 7 below its top.
        const int height = std::min(picker_.ItemHeight, field.height());
        const QRect rect(field.x(), field.y() + (field.height() - height) / 2, field.width(), height);
        // The clip keeps wide pictures out of the arrow and the frame.
        painter.setClipRect(field);
        PaintItem(draw_, *combo, &painter, index, rect, combo->hasFocus());
        return true;
    }

private:
    TTypePicker picker_;
    TDrawItemHandler draw_;
};

// False when the combo draws its pictures already.
bool InstallPicker(const TTypePicker& picker, QComboBox* combo, const TDrawItemHandler& draw)
{
    // A combo that already has this delegate is left alone, so a second install neither stacks
    // delegates nor adds a second filter.
    if (dynamic_cast<TTypePickerDelegate*>(combo->itemDelegate()))
        return false;
    combo->setItemDelegate(new TTypePickerDelegate(picker, combo, draw));
    combo->installEventFilter(new TClosedPickerPainter(picker, combo, draw));
    // The closed box must hold a whole item, the open list a whole picture.
    const QStyleOptionComboBox option = ComboOption(*combo);
    // The style adds its frame and arrow around a content of one whole item, giving the outer size
    // the box needs.
    const QSize box = combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                       QSize(picker.PictureWidth, picker.ItemHeight), combo);
    // The height only grows, so a larger minimum set elsewhere is kept.
    combo->setMinimumHeight(std::max(combo->minimumHeight(), box.height()));
    combo->view()->setMinimumWidth(picker.PictureWidth);
    return true;
}

} // namespace

TFont PickerFont(const QComboBox& combo)
{
    TFont font;
    font.Name = combo.font().family();
    // A font sized in pixels reports a point size of -1, and then the TFont keeps its default
    // size.
    if (combo.font().pointSize() > 0)
        font.Size = combo.font().pointSize();
    return font;
}

void InstallPicturePicker(QComboBox* combo, int itemHeight, int pictureWidth, const TDrawItemHandler& draw)
{
    // The picker has no name, so it is not found by PickerOf; all drawing goes through the given
    // handler. The count is the combo's at install time.
    if (combo && draw)
        InstallPicker(TTypePicker{"", itemHeight, combo->count(), pictureWidth, nullptr, nullptr}, combo, draw);
}

void DrawCraneTypeItem(TCanvas* canvas, const TPickerItem& item)
{
    // The crane type has only three items with pictures and texts.
    if (!BeginItem(canvas, item, 3))
        return;
    canvas->Font.Size = 12;
    DrawPictureAndText(canvas, item, {item.Rect.x() + 80, item.Rect.y() + 5});
}

void DrawSourceTypeItem(TCanvas* canvas, const TPickerItem& item)
{
    // The limit is the combo's own count, so every source entry can be drawn.
    if (!BeginItem(canvas, item, item.ItemCount))
        return;
    DrawPictureAndText(canvas, item, {item.Rect.x() + 22, item.Rect.y() + 1});
}

void DrawChassisTypeItem(TCanvas* canvas, const TPickerItem& item)
{
    // Index 0 has no case and stays an empty background.
    const auto place = BeginItem(canvas, item, 4);
    if (!place)
        return;
    const TPlace& p = *place;
    switch (item.Index) {
    case 0:
        p.Polygon({{42, 29}, {160, 29}, {160, 17}, {70, 17}, {70, 9}, {32, 9}, {30, 21}, {30, 27}});
        DrawCarrierWheels(p);
        break;
    case 1:
        p.Rectangle(42, 9, 160, 29);
        DrawCarrierWheels(p);
        break;
    case 2:
        p.Polygon({{30, 29}, {80, 29}, {80, 16}, {70, 16}, {68, 9}, {45, 9}, {42, 16}, {30, 16}, {30, 29}});
        p.Rectangle(100, 29, 150, 9);
        p.Rectangle(112, 29, 138, 20);
        p.Rectangle(115, 29, 135, 20);
        canvas->Brush.SetColor(clBlack);
        p.Ellipse(34, 24, 46, 36);
        p.Ellipse(64, 24, 76, 36);
        break;
    case 3: DrawCrawler(p); break;
    }
}

void DrawOutriggerBaseTypeItem(TCanvas* canvas, const TPickerItem& item)
{
    // Index 0 has no case and is left as background only.
    const auto place = BeginItem(canvas, item, 5);
    if (!place)
        return;
    const TPlace& p = *place;
    const int L = p.L, T = p.T, B = p.B;
    switch (item.Index) {
    case 1: DrawOutriggerBody(p); break;
    case 2:
        // Two crossing lines, 3 pixels wide, from the top to the bottom edge of the item.
        ThickLine(canvas, L + 80, T + 2, L + 110, B - 2);
        ThickLine(canvas, L + 80, B - 2, L + 110, T + 2);
        canvas->Rectangle(L + 40, T + 12, L + 120, B - 12);
        break;
    case 3:
        ThickLine(canvas, L + 70, T + 2, L + 75, T + 15);
        ThickLine(canvas, L + 70, B - 2, L + 75, B - 15);
        canvas->Rectangle(L + 40, T + 10, L + 120, B - 10);
        canvas->Rectangle(L + 115, T + 2, L + 112, T + 11);
        canvas->Rectangle(L + 113, B - 11, L + 110, B - 2);
        break;
    case 4:
        DrawOutriggerBody(p);
        // Type 4 is type 1's body plus extra shapes to its right, joined by two thin lines.
        canvas->Rectangle(L + 165, B - 20, L + 185, B - 8);
        canvas->Rectangle(L + 145, B - 6, L + 150, B - 3);
        canvas->Rectangle(L + 200, B - 6, L + 205, B - 3);
        canvas->MoveTo(L + 148, B - 5);
        canvas->LineTo(L + 165, B - 10);
        canvas->MoveTo(L + 202, B - 5);
        canvas->LineTo(L + 185, B - 10);
        break;
    }
}

void DrawSuperstructureTypeItem(TCanvas* canvas, const TPickerItem& item)
{
    const auto place = BeginItem(canvas, item, 4);
    if (!place)
        return;
    const TPlace& p = *place;
    switch (item.Index) {
    case 1:
        p.Polygon({{30, 30}, {80, 30}, {80, 20}, {74, 10}, {30, 10}});
        p.Line(62, 30, 62, 10);
        p.Polygon({{100, 10}, {150, 10}, {150, 18}, {135, 18}, {135, 30}, {100, 30}});
        break;
    case 2:
        p.Polygon({{30, 25}, {80, 25}, {80, 15}, {30, 15}});
        p.Polygon({{100, 30}, {150, 30}, {150, 10}, {100, 10}});
        break;
    case 3:
        // Type 3 alone is drawn in colours, each part changing the brush before it is drawn.
        canvas->Brush.SetColor(clSilver);
        p.Polygon({{62, 30}, {80, 30}, {80, 20}, {74, 10}, {62, 10}});
        canvas->Brush.SetColor(kDarkGray);
        p.Polygon({{30, 14}, {50, 14}, {54, 18}, {54, 20}, {30, 20}});
        canvas->Brush.SetColor(clGray);
        p.Rectangle(40, 31, 70, 18);
        canvas->Brush.SetColor(clSilver);
        p.Rectangle(25, 26, 38, 19);
        canvas->Brush.SetColor(clGray);
        p.Rectangle(110, 10, 140, 30);
        canvas->Brush.SetColor(clSilver);
        p.Rectangle(95, 10, 109, 30);
        canvas->Brush.SetColor(kDarkGray);
        p.Rectangle(100, 16, 124, 24);
        canvas->Brush.SetColor(clSilver);
        p.Rectangle(135, 10, 150, 18);
        // The caption stands on the item's own background, not on the last part's grey.
        canvas->Brush.SetColor(p.Background);
        canvas->Font.Size = 8;
        canvas->TextOut(p.L + 170, p.T + 12, item.Text);
        break;
    }
}

void DrawBaseStyleItem(TCanvas* canvas, const TPickerItem& item)
{
    const auto place = BeginItem(canvas, item, 4);
    if (!place)
        return;
    const TPlace& p = *place;
    switch (item.Index) {
    case 1:
        DrawBaseFoot(p, false);
        p.Polygon({{35, 10}, {60, 10}, {60, 30}, {35, 30}});
        break;
    case 2:
        DrawBaseFoot(p, true);
        p.Polygon({{40, 10}, {60, 10}, {60, 30}, {40, 30}, {35, 25}, {35, 15}});
        break;
    case 3:
        DrawBaseFoot(p, true);
        p.Polyline({{40, 10}, {60, 10}, {60, 30}, {40, 30}});
        // Bounding box centred on (60, 20) with radius 22, so the arc ends meet the polyline's
        // open left end at (40, 10) and (40, 30).
        canvas->Arc(p.L + 60 - 22, p.T + 20 - 22, p.L + 60 + 22, p.T + 20 + 22, p.L + 38, p.T + 10, p.L + 41,
                    p.T + 30);
        break;
    }
}

void DrawCabStyleItem(TCanvas* canvas, const TPickerItem& item)
{
    // The cab picker has only two items; index 0 is background only.
    const auto place = BeginItem(canvas, item, 2);
    if (place && item.Index == 1)
        place->Polygon({{22, 10}, {45, 10}, {54, 22}, {54, 30}, {22, 30}});
}

void DrawSuspensionStyleItem(TCanvas* canvas, const TPickerItem& item)
{
    const auto place = BeginItem(canvas, item, 4);
    if (!place)
        return;
    const TPlace& p = *place;
    switch (item.Index) {
    case 1: p.Polygon({{20, 10}, {40, 10}, {60, 25}, {60, 30}, {50, 30}, {35, 18}, {20, 18}}); break;
    case 2:
        p.Polygon({{20, 10}, {30, 10}, {35, 15}, {45, 15}, {60, 25}, {60, 30}, {45, 30}, {30, 22}, {28, 16}, {20, 16}});
        break;
    case 3: p.Polygon({{20, 10}, {30, 10}, {50, 15}, {60, 25}, {60, 30}, {35, 30}, {35, 16}, {20, 16}}); break;
    }
}

// The table as a read-only view for callers outside this file.
std::span<const TTypePicker> TypePickers() { return kPickers; }

TPickerItem PickerItem(const TTypePicker& picker, const QComboBox& combo, int index, const QRect& rect,
                       bool selected)
{
    // Fields not set here keep TPickerItem's defaults, so an item outside the combo's range has no
    // text or picture.
    TPickerItem item;
    item.Index = index;
    item.Rect = rect;
    item.Selected = selected;
    item.ItemCount = combo.count();
    // The range check protects content fillers such as SourceTypeContent that index the combo's
    // items without checking.
    if (picker.Content && index >= 0 && index < combo.count())
        picker.Content(combo, item);
    return item;
}

void DrawTypePickerItem(const QComboBox& combo, TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    // A combo whose name is not in the table draws nothing, not even its background.
    if (const TTypePicker* picker = PickerOf(combo))
        picker->Draw(canvas, PickerItem(*picker, combo, index, rect, selected));
}

void InstallTypePickers(QWidget* form, const std::function<TDrawItemHandler(QComboBox*)>& handlerOf)
{
    for (const TTypePicker& picker : kPickers) {
        // A form lacking one of the named combos simply skips that picker.
        auto* combo = FormControl<QComboBox>(form, picker.Name);
        if (!combo)
            continue;
        // A caller may supply its own handler per combo; a missing or empty one falls back to the
        // table's draw routine for that combo.
        TDrawItemHandler draw = handlerOf ? handlerOf(combo) : TDrawItemHandler();
        if (!draw)
            draw = [combo](TCanvas* canvas, int index, const QRect& rect, bool selected) {
                DrawTypePickerItem(*combo, canvas, index, rect, selected);
            };
        // An already installed combo is skipped, so the caption connection below is made only
        // once.
        if (!InstallPicker(picker, combo, draw))
            continue;
        // The caption follows the index, chosen by the user or set by code, not the painting of
        // whichever item was drawn last.
        if (qstrcmp(picker.Name, "cboChassisType") == 0) {
            if (QObject* caption = FormControl<QObject>(form, "stRotationCenterFromBack"))
                QObject::connect(combo, &QComboBox::currentIndexChanged, caption,
                                 [caption](int index) { SetCaption(caption, RotationCenterCaption(index)); });
            // Sets the caption now for the current index, since no index change may follow.
            ApplyRotationCenterCaption(form);
        }
    }
}

void DrawNumberedStyleItem(TCanvas* canvas, const QComboBox& combo, int index, const QRect& rect, bool selected,
                           const QImage& pictogram)
{
    constexpr int digitLeft = 8;
    // The background is filled even for an index out of range, so an empty row is never left
    // unpainted.
    SetGridCellColors(canvas, selected, combo.count());
    canvas->FillRect(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
    if (index < 0 || index >= combo.count())
        return;
    canvas->Font.Name = QStringLiteral("Arial");
    canvas->Font.Size = 24;
    const QString digit = combo.itemText(index);
    // The digit is centred vertically: a 40 high rect and a 28 high digit put the text 6 below the
    // rect's top.
    canvas->TextOut(rect.x() + digitLeft, rect.y() + (rect.height() - canvas->TextHeight(digit)) / 2, digit);
    if (!pictogram.isNull())
        canvas->Draw(rect.x() + NumberedStylePictogramLeft, rect.y() + (rect.height() - pictogram.height()) / 2, pictogram);
}
