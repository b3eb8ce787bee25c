/*
 * Builds the common frame of the small dialogs: fixed size and flags, a title band, grey rules,
 * sky-blue margins and a button column, with the content rectangle left between them. Helpers add
 * plain labels, button areas, flat speed buttons placed in the column, a push-button foot for
 * picture dialogs, and language texts and help for the buttons. DialogGlyphPicture paints the 16 x
 * 16 button glyphs, antialiased and on half-pixel coordinates so thin strokes sit on pixel
 * centres. Texts, help and the title picture all come through the main window and are skipped when
 * it or its parts do not exist yet.
 */
#include "app/dialogframe.h"

#include "app/chelp.h"
#include "app/clanguage.h"
#include "app/pelvanopictures.h"
#include "app/unit_main.h"
#include "controls/tcolors.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

namespace {

// The grey of the rules under the title band and above the bottom margin.
const QColor kRule(160, 160, 160);

QWidget* NewBlock(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour)
{
    auto* block = new QWidget(parent);
    block->setObjectName(name);
    block->setGeometry(geometry);
    FillBackground(block, colour);
    return block;
}

QPixmap BlankGlyph()
{
    QPixmap pixmap(16, 16);
    // A transparent start, so only the glyph's strokes show on the button face.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPen GlyphPen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

TDialogFrame BuildDialogFrame(QDialog* dialog, QSize client, int columnWidth)
{
    // The flag set keeps a title bar with the system menu and close button, and no minimise or
    // maximise buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(client);
    FillBackground(dialog, Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    dialog->setFont(font);

    TDialogFrame frame;
    const int width = client.width();
    const int height = client.height();
    frame.img = new QLabel(dialog);
    frame.img->setObjectName("img");
    frame.img->setGeometry(0, 0, width, TDialogFrame::BandHeight);
    // The picture is stretched to fill the band whatever its own size.
    frame.img->setScaledContents(true);
    // The band shows the main window's own picture, so a new picture there changes every dialog.
    if (QelMain && QelMain->imgTitleBG)
        frame.img->setPixmap(QelMain->imgTitleBG->pixmap());
    frame.imgIcon = new QLabel(frame.img);
    frame.imgIcon->setObjectName("imgIcon");
    frame.imgIcon->setPixmap(ProgramIcon(28));
    // The 28-pixel icon sits 8 pixels in and is centred in the 40-pixel band: (40 - 28) / 2 = 6
    // from the top.
    frame.imgIcon->setGeometry(8, (TDialogFrame::BandHeight - 28) / 2, 28, 28);
    frame.lblTitle = new QLabel(frame.img);
    frame.lblTitle->setObjectName("lblTitle");
    frame.lblTitle->setTextFormat(Qt::PlainText);
    // The title starts at 44, past the icon (8 + 28 + 8), and leaves 8 pixels free at the right.
    frame.lblTitle->setGeometry(44, 0, width - 52, TDialogFrame::BandHeight);
    frame.lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(16);
    title.setBold(true);
    frame.lblTitle->setFont(title);
    QPalette white = frame.lblTitle->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    frame.lblTitle->setPalette(white);
    NewBlock(dialog, "linTitle", QRect(0, TDialogFrame::BandHeight, width, 1), kRule);

    // Everything below begins one pixel under the band, past its rule. Example for a 400 x 300
    // client with a 100-wide column: top 41, right 300, bottom 294, the column spans x 300 to 399,
    // the bottom rule lies at y 293, and Content runs from (6, 41) to (299, 292), stopping above
    // the rule.
    const int top = TDialogFrame::BandHeight + 1;
    const int right = width - columnWidth;
    const int bottom = height - TDialogFrame::Margin;
    NewBlock(dialog, "pnlLeft", QRect(0, top, TDialogFrame::Margin, height - top), kSkyBlue);
    NewBlock(dialog, "pnlBottom", QRect(0, bottom, right, TDialogFrame::Margin), kSkyBlue);
    NewBlock(dialog, "linBottom", QRect(TDialogFrame::Margin, bottom - 1, right - TDialogFrame::Margin, 1), kRule);
    frame.pnlButtons = NewBlock(dialog, "pnlButtons", QRect(right, top, columnWidth, height - top), kSkyBlue);
    frame.Content = QRect(QPoint(TDialogFrame::Margin, top), QPoint(right - 1, bottom - 2));
    return frame;
}

QLabel* NewPlainLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

QWidget* NewButtonArea(QWidget* parent, const QRect& geometry, const char* name)
{
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    area->setGeometry(geometry);
    return area;
}

QToolButton* NewSpeedButton(QWidget* column, const char* name, TDialogGlyph glyph, int top)
{
    auto* button = new QToolButton(column);
    button->setObjectName(name);
    button->setIcon(DialogGlyphPicture(glyph));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus from the edits
    // The button is inset 4 pixels on each side of the column.
    button->setGeometry(4, top, column->width() - 8, TDialogFrame::ButtonHeight);
    return button;
}

TDialogButtons NewDialogButtons(QWidget* column)
{
    // Example for a 259-high column: bottom 251, OK at 225 and Cancel at 251 - 52 - 4 = 195, so
    // Cancel ends at 221 and a 4-pixel gap separates it from OK.
    const int bottom = column->height() - 8;
    TDialogButtons buttons;
    buttons.Help = NewSpeedButton(column, "spHelp", TDialogGlyph::Help, 8);
    buttons.Cancel =
        NewSpeedButton(column, "sbCancel", TDialogGlyph::Cancel, bottom - 2 * TDialogFrame::ButtonHeight - 4);
    buttons.OK = NewSpeedButton(column, "sbOK", TDialogGlyph::OK, bottom - TDialogFrame::ButtonHeight);
    return buttons;
}

TFootButtons NewFootButtons(QDialog* dialog, int top, const std::function<void()>& onOK,
                            const std::function<void()>& onCancel)
{
    const int width = dialog->width();
    TFootButtons foot;
    foot.Panel = NewBlock(dialog, "pnlButtons", QRect(0, top, width, dialog->height() - top), kSkyBlue);
    foot.OK = new QPushButton(foot.Panel);
    foot.OK->setObjectName("btnOK");
    // Both buttons are 80 wide with 8 pixels between them and 8 at the right edge: OK from width -
    // 176, Cancel from width - 88.
    foot.OK->setGeometry(width - 176, 8, 80, 25);
    foot.Cancel = new QPushButton(foot.Panel);
    foot.Cancel->setObjectName("btnCancel");
    foot.Cancel->setGeometry(width - 88, 8, 80, 25);
    for (QPushButton* button : {foot.OK, foot.Cancel})
        button->setAutoDefault(false);
    // The dialog is the connection's context, so the callbacks are dropped when the dialog is
    // destroyed.
    QObject::connect(foot.OK, &QPushButton::clicked, dialog, onOK);
    QObject::connect(foot.Cancel, &QPushButton::clicked, dialog, onCancel);
    return foot;
}

void SetButtonTexts(QToolButton* button, const char* captionKey, const char* hintKey)
{
    // Before a text table is loaded both caption and hint come out empty.
    button->setText(LangText(captionKey));
    button->setToolTip(LangText(hintKey));
}

void ShowDialogHelp(const char* topic)
{
    // Without a main window or its help access the request does nothing.
    if (QelMain && QelMain->Help)
        QelMain->Help->ShowTopic(topic);
}

QPixmap DialogGlyphPicture(TDialogGlyph glyph)
{
    if (glyph == TDialogGlyph::Help)
        return MessagePicture(MessageKind::YesNo).scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = BlankGlyph();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(20, 140, 40);
    const QColor red(200, 30, 30);
    switch (glyph) {
    case TDialogGlyph::OK:
        p.setPen(GlyphPen(green, 2.6));
        p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
        break;
    case TDialogGlyph::Cancel:
        p.setPen(GlyphPen(red, 2.6));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case TDialogGlyph::Add:
        p.setPen(GlyphPen(green, 3));
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        break;
    case TDialogGlyph::Delete:
        p.setPen(GlyphPen(red, 3));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        break;
    case TDialogGlyph::New:
        // New draws a page with a folded corner and a green plus at its lower right.
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}});
        p.setPen(GlyphPen(green, 2));
        p.drawLine(QPointF(11, 9), QPointF(11, 15));
        p.drawLine(QPointF(8, 12), QPointF(14, 12));
        break;
    case TDialogGlyph::Edit:
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(242, 183, 5));
        p.drawPolygon(QPolygonF{{2, 14}, {3, 10.5}, {11.5, 2}, {14, 4.5}, {5.5, 13}});
        break;
    case TDialogGlyph::Close: {
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(2.5, 2.5, 8, 11));
        p.setPen(GlyphPen(QColor(30, 90, 180), 2));
        p.drawLine(QPointF(7, 8), QPointF(14, 8));
        QPainterPath head;
        head.moveTo(11, 5);
        head.lineTo(14, 8);
        head.lineTo(11, 11);
        // The brush is cleared before the arrowhead path, which would otherwise be filled as a
        // closed triangle.
        p.setBrush(Qt::NoBrush);
        p.drawPath(head);
        break;
    }
    case TDialogGlyph::Help:
        break;
    }
    return pixmap;
}
