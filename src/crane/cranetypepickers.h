#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <span>

class QComboBox;
class QWidget;
class TCanvas;
struct TFont;

// The owner-drawn type and style pickers of the crane editor: combo boxes whose item index is the
// stored code, each item shown as a small picture.

// One item as its drawing needs it. Rect is the item rectangle; its right and bottom edges are
// x() + width() and y() + height() (exclusive, as the canvas takes them).
struct TPickerItem {
    int Index = -1;
    QRect Rect;
    bool Selected = false;
    int ItemCount = 0;
    QImage Picture; // crane and source type: the main window's picture of the index
    QString Text;   // crane, source and superstructure type: the text drawn beside the picture
};

// Each fills the item in its cell colours and draws its picture; nothing for an index outside
// the picker's items.
void DrawCraneTypeItem(TCanvas* canvas, const TPickerItem& item);
void DrawSourceTypeItem(TCanvas* canvas, const TPickerItem& item);
void DrawChassisTypeItem(TCanvas* canvas, const TPickerItem& item);
void DrawOutriggerBaseTypeItem(TCanvas* canvas, const TPickerItem& item);
void DrawSuperstructureTypeItem(TCanvas* canvas, const TPickerItem& item);
void DrawBaseStyleItem(TCanvas* canvas, const TPickerItem& item);
void DrawCabStyleItem(TCanvas* canvas, const TPickerItem& item);
void DrawSuspensionStyleItem(TCanvas* canvas, const TPickerItem& item);

// A style picker's item of the boom dialogs: its digit (the item's text) in Arial 24 pt, and the
// style's pictogram right of it, centred in height; a null pictogram draws the digit alone.
// The pictogram's left edge, from the item's; the dialogs size the open list by it.
constexpr int NumberedStylePictogramLeft = 40;
void DrawNumberedStyleItem(TCanvas* canvas, const QComboBox& combo, int index, const QRect& rect, bool selected,
                           const QImage& pictogram);

struct TTypePicker {
    const char* Name;
    int ItemHeight;
    int ItemCount; // the items the form's layout gives it ("0", "1", ...)
    int PictureWidth; // room the pictures need
    void (*Draw)(TCanvas*, const TPickerItem&);
    // Fills the item's picture and text from the main window, the text table or the combo.
    void (*Content)(const QComboBox&, TPickerItem&);
};

std::span<const TTypePicker> TypePickers();

// The item of the combo as the picker draws it, at the rectangle.
TPickerItem PickerItem(const TTypePicker& picker, const QComboBox& combo, int index, const QRect& rect,
                       bool selected);

// A form's OnDrawItem handler of a picker: draws item `index` at the rectangle on the combo's canvas.
using TDrawItemHandler = std::function<void(TCanvas* canvas, int index, const QRect& rect, bool selected)>;

// Item `index` of the picker `combo` (known by its name) as the picker draws it; nothing for a combo
// that is no picker.
void DrawTypePickerItem(const QComboBox& combo, TCanvas* canvas, int index, const QRect& rect, bool selected);

// The font a picker's handler starts with: the combo's family in whole points.
TFont PickerFont(const QComboBox& combo);

// Makes any combo such a picker, each item `itemHeight` high and drawn by `draw` in the open list and
// the closed box; the open list is at least `pictureWidth` wide.
void InstallPicturePicker(QComboBox* combo, int itemHeight, int pictureWidth, const TDrawItemHandler& draw);

// Makes the eight pickers of the form draw their pictures, in the open list and in the closed box,
// and keeps the rotation centre's caption with the chosen chassis type. Each picker draws through
// the handler that `handlerOf` gives for its combo; without one, through DrawTypePickerItem.
void InstallTypePickers(QWidget* form, const std::function<TDrawItemHandler(QComboBox*)>& handlerOf = {});
