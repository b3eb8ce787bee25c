#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The look that the small modal dialogs of the crane editor share: a fixed, white client area in
// Arial; a title band with the main window's title picture stretched across, an icon and a bold
// white title, and a grey rule under it; a sky-blue button column on the right; sky-blue margins
// down the left and along the bottom, with a grey rule above the bottom one.
struct TDialogFrame {
    static constexpr int BandHeight = 40;  // the title band, the grey rule below it
    static constexpr int Margin = 6;       // the sky-blue margins at the left and the bottom
    static constexpr int ButtonHeight = 26;

    QLabel* img = nullptr;      // the stretched title picture
    QLabel* imgIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QWidget* pnlButtons = nullptr; // the button column

    // The area between the margins, the band and the button column.
    QRect Content;
};

enum class TDialogGlyph { Help, OK, Cancel, Add, Delete, New, Edit, Close };

// Sets the dialog up (title bar with the system menu only, fixed client size) and builds band,
// rules, margins and the button column.
TDialogFrame BuildDialogFrame(QDialog* dialog, QSize client, int columnWidth);
// A label of plain text (never read as rich text) at a fixed place.
QLabel* NewPlainLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text = QString());
// A place for buttons over the frame's button column (on a page that covers it), painting nothing.
QWidget* NewButtonArea(QWidget* parent, const QRect& geometry, const char* name);
// A flat button with its glyph and caption, ButtonHeight high, filling the column's width at `top`.
QToolButton* NewSpeedButton(QWidget* column, const char* name, TDialogGlyph glyph, int top);
// The help button at the top of the column and Cancel above OK at its foot, named spHelp, sbCancel
// and sbOK, as the small dialogs all place them.
struct TDialogButtons {
    QToolButton* Help = nullptr;
    QToolButton* Cancel = nullptr;
    QToolButton* OK = nullptr;
};
TDialogButtons NewDialogButtons(QWidget* column);
// The sky-blue foot of the picture dialogs, from `top` to the bottom of the (fixed size) dialog
// across its width, named pnlButtons, with the push buttons btnOK and btnCancel at its right end.
// As in the other small dialogs, Return presses neither; only Escape and the buttons end the dialog.
struct TFootButtons {
    QWidget* Panel = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
};
TFootButtons NewFootButtons(QDialog* dialog, int top, const std::function<void()>& onOK,
                            const std::function<void()>& onCancel);
// Caption and hint of a button from the text table.
void SetButtonTexts(QToolButton* button, const char* captionKey, const char* hintKey);
// A help button's page through the main window's help access.
void ShowDialogHelp(const char* topic);
// The 16 x 16 picture of a dialog button.
QPixmap DialogGlyphPicture(TDialogGlyph glyph);
