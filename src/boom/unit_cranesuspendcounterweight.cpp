#include "boom/unit_cranesuspendcounterweight.h"

#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/formplacement.h"
#include "app/keypressfilter.h"
#include "app/myutils.h"
#include "app/unit_main.h"
#include "controls/canvasutils.h"
#include "controls/namedwidgets.h"
#include "controls/tcanvas.h"
#include "crane/cranetypepickers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kClientWidth = 609;
constexpr int kClientHeight = 330;
constexpr int kItemHeight = 40;
constexpr int kEditWidth = 44;
constexpr int kEditHeight = 20;
constexpr int kDimension = 0x800000; // navy: dimension lines apart from the black outlines
constexpr int kFront = 0xC0C0C0;
constexpr int kTop = 0xE0E0E0;
constexpr int kSide = 0xA4A0A0;

// The block in oblique view: its front face (corners inclusive), the depth going back up to the
// right by (Dx, Dy), and the ring under the hook where the slings meet.
struct TBlock {
    int L, T, R, B;
    int Dx, Dy;
    int Ring;
    bool HookBlock; // the picture shows the hook block and hook; the pictogram only the rope

    int HookX() const { return (L + R + Dx) / 2; }
};

const TBlock kPictureBlock{110, 110, 249, 199, 60, -40, 48, true};
const TBlock kPictogramBlock{16, 20, 40, 35, 12, -8, 7, false};

// A dimension line between two edge points, moved off the edge by `offset` pixels along the unit
// normal (nx, ny), with extension lines from the edge and arrow heads at both ends.
void Dimension(TCanvas* canvas, QPoint a, QPoint b, double nx, double ny, int offset)
{
    const auto moved = [&](QPoint p, double by) {
        return QPoint(p.x() + TruncPixel(std::round(nx * by)), p.y() + TruncPixel(std::round(ny * by)));
    };
    for (const QPoint& p : {a, b}) {
        const QPoint from = moved(p, 3), to = moved(p, offset + 4);
        CanvasLine(canvas, from, to);
    }
    DimensionLine(canvas, moved(a, offset), moved(b, offset));
}

// Rope, hook and slings above the block, then its three visible faces.
void DrawHangingBlock(TCanvas* canvas, const TBlock& b)
{
    const int x = b.HookX();
    canvas->Pen = TPen{clBlack, b.HookBlock ? 2 : 1, psSolid};
    if (b.HookBlock) {
        CanvasLine(canvas, x, 0, x, 12);
        canvas->Pen.Width = 1;
        canvas->Brush.SetColor(kSide);
        canvas->Rectangle(x - 8, 12, x + 9, 28);
        // The hook's shank comes down on the right and bends round under the ring.
        canvas->Pen.Width = 2;
        const int bowl = b.Ring - 5;
        CanvasLine(canvas, x + 5, 28, x + 5, bowl);
        canvas->SetArcDirection(AD_CLOCKWISE);
        canvas->Arc(x - 5, bowl - 5, x + 6, bowl + 6, x + 5, bowl, x - 5, bowl - 5);
        canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
        canvas->Pen.Width = 1;
    } else {
        CanvasLine(canvas, x, 0, x, b.Ring);
    }

    canvas->Pen = TPen{clBlack, 1, psSolid};
    canvas->Brush.SetColor(kFront);
    canvas->Polygon({QPoint(b.L, b.T), QPoint(b.R, b.T), QPoint(b.R, b.B), QPoint(b.L, b.B)});
    canvas->Brush.SetColor(kTop);
    canvas->Polygon(
        {QPoint(b.L, b.T), QPoint(b.L + b.Dx, b.T + b.Dy), QPoint(b.R + b.Dx, b.T + b.Dy), QPoint(b.R, b.T)});
    canvas->Brush.SetColor(kSide);
    canvas->Polygon(
        {QPoint(b.R, b.T), QPoint(b.R + b.Dx, b.T + b.Dy), QPoint(b.R + b.Dx, b.B + b.Dy), QPoint(b.R, b.B)});
    // The slings run above the top face, so they come last.
    for (const QPoint& corner : {QPoint(b.L, b.T), QPoint(b.R, b.T), QPoint(b.L + b.Dx, b.T + b.Dy),
                                 QPoint(b.R + b.Dx, b.T + b.Dy)})
        CanvasLine(canvas, x, b.Ring, corner.x(), corner.y());
}

// The three dimension lines of the picture; each edit sits centred on its line.
constexpr int kHeightOffset = 30;
constexpr int kWidthOffset = 24;
constexpr int kDepthOffset = 24;

struct TEditPlace {
    QLineEdit* TFormCraneSuspendCounterweight::*edit;
    const char* name;
    QPoint centre; // in the picture
};

QPoint Midpoint(QPoint a, QPoint b, double nx, double ny, int offset)
{
    return QPoint((a.x() + b.x()) / 2 + TruncPixel(std::round(nx * offset)),
                  (a.y() + b.y()) / 2 + TruncPixel(std::round(ny * offset)));
}

// The depth edge runs from the front face's bottom right corner back up to the right; its outward
// normal points down to the right.
QPoint DepthEnd(const TBlock& b) { return {b.R + b.Dx, b.B + b.Dy}; }
double DepthNormalX(const TBlock& b) { return -b.Dy / std::hypot(b.Dx, b.Dy); }
double DepthNormalY(const TBlock& b) { return b.Dx / std::hypot(b.Dx, b.Dy); }

std::vector<TEditPlace> EditPlaces()
{
    const TBlock& b = kPictureBlock;
    return {
        {&TFormCraneSuspendCounterweight::edtSCW1_Length1, "edtSCW1_Length1",
         Midpoint({b.L, b.T}, {b.L, b.B}, -1, 0, kHeightOffset)},
        {&TFormCraneSuspendCounterweight::edtSCW1_Length2, "edtSCW1_Length2",
         Midpoint({b.L, b.B}, {b.R, b.B}, 0, 1, kWidthOffset)},
        {&TFormCraneSuspendCounterweight::edtSCW1_Length3, "edtSCW1_Length3",
         Midpoint({b.R, b.B}, DepthEnd(b), DepthNormalX(b), DepthNormalY(b), kDepthOffset)},
    };
}

} // namespace

TFormCraneSuspendCounterweight::TFormCraneSuspendCounterweight(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormCraneSuspendCounterweight");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    FillBackground(this, Qt::white);
    setFont(ToQFont(TFont{.Name = QStringLiteral("Tahoma"), .Size = 8}));

    constexpr int left = 16;
    lblSuspendCounterweight = NewPlainLabel(this, "lblSuspendCounterweight", QRect(left, 16, 180, 16));
    edtSuspendCounterweight = NewEdit(this, "edtSuspendCounterweight", QRect(left, 34, 100, 21));
    lblStyle = NewPlainLabel(this, "lblStyle", QRect(left, 70, 180, 16));
    cbbType = new QComboBox(this);
    cbbType->setObjectName("cbbType");
    cbbType->setFont(ToQFont(TFont{.Name = QStringLiteral("Arial"), .Size = 24}));
    cbbType->addItems({"0", "1"});
    InstallPicturePicker(cbbType, kItemHeight, NumberedStylePictogramLeft + 90,
                         [this](TCanvas* canvas, int index, const QRect& rect, bool selected) {
                             cbbTypeDrawItem(canvas, index, rect, selected);
                         });
    cbbType->setGeometry(left, 88, 160, std::max(cbbType->minimumHeight(), kItemHeight + 6));
    connect(cbbType, &QComboBox::currentIndexChanged, this, &TFormCraneSuspendCounterweight::cbbTypeChange);

    nbSCW = new QStackedWidget(this);
    nbSCW->setObjectName("nbSCW");
    nbSCW->setGeometry(200, 12, 397, 268);
    auto* none = new QWidget(nbSCW);
    none->setObjectName("none");
    nbSCW->addWidget(none);
    auto* block = new QWidget(nbSCW);
    block->setObjectName("1");
    const QImage picture = SuspendCounterweightPicture();
    const QPoint origin(8, 9);
    imgSCW1 = NewPlainLabel(block, "imgSCW1", QRect(origin, picture.size()));
    imgSCW1->setPixmap(QPixmap::fromImage(picture));
    for (const TEditPlace& place : EditPlaces()) {
        const QPoint corner = origin + place.centre - QPoint(kEditWidth / 2, kEditHeight / 2);
        this->*place.edit = NewEdit(block, place.name, QRect(corner, QSize(kEditWidth, kEditHeight)));
    }
    nbSCW->addWidget(block);

    for (QLineEdit* edit : {edtSuspendCounterweight, edtSCW1_Length1, edtSCW1_Length2, edtSCW1_Length3}) {
        TKeyPressFilter::Install(
            edit, [this](QObject* sender, QChar& key) { edtSuspendCounterweightKeyPress(sender, key); });
        GuardNumberEdit(edit, TNumberText::Decimal);
    }

    constexpr int panelTop = 290;
    const TFootButtons foot = NewFootButtons(this, panelTop, [this] { btnOKClick(); }, [this] { btnCancelClick(); });
    pnlButtons = foot.Panel;
    btnOK = foot.OK;
    btnCancel = foot.Cancel;

    Tag = 0;
    cbbType->setCurrentIndex(0);
    cbbTypeChange();
    ApplyLanguage();
}

void TFormCraneSuspendCounterweight::ApplyLanguage()
{
    setWindowTitle(LangText("suspendcounterweight"));
    btnOK->setText(LangText("msg.button.ok.Caption"));
    btnCancel->setText(LangText("msg.button.cancel.Caption"));
    const QString unit = QelMain ? QelMain->WeightUnitText() : QString();
    lblSuspendCounterweight->setText(LangText("suspendcounterweight") + " (" + unit + "):");
    lblStyle->setText(LangText("style"));
}

void TFormCraneSuspendCounterweight::cbbTypeChange()
{
    // No type chosen shows the empty page, as type 0 does.
    nbSCW->setCurrentIndex(std::max(cbbType->currentIndex(), 0));
}

void TFormCraneSuspendCounterweight::cbbTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    // Drawn once: the combo repaints its items on every hover.
    static const QImage pictogram = SuspendCounterweightPictogram();
    DrawNumberedStyleItem(canvas, *cbbType, index, rect, selected, index == 1 ? pictogram : QImage());
}

void TFormCraneSuspendCounterweight::btnOKClick()
{
    Tag = 1;
    accept();
}

void TFormCraneSuspendCounterweight::btnCancelClick()
{
    Tag = 0;
    reject();
}

void TFormCraneSuspendCounterweight::edtSuspendCounterweightKeyPress(QObject* sender, QChar& key)
{
    EditNumberKeyFilter(sender, key, false);
}

void TFormCraneSuspendCounterweight::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnMainWindow(this);
}

QImage SuspendCounterweightPicture()
{
    QImage image(380, 250, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        const TBlock& b = kPictureBlock;
        DrawHangingBlock(&canvas, b);
        canvas.Pen = TPen{kDimension, 1, psSolid};
        canvas.Brush.SetColor(kDimension);
        Dimension(&canvas, {b.L, b.T}, {b.L, b.B}, -1, 0, kHeightOffset);
        Dimension(&canvas, {b.L, b.B}, {b.R, b.B}, 0, 1, kWidthOffset);
        Dimension(&canvas, {b.R, b.B}, DepthEnd(b), DepthNormalX(b), DepthNormalY(b), kDepthOffset);
    }
    return image;
}

QImage SuspendCounterweightPictogram()
{
    QImage image(80, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        TCanvas canvas(&image);
        DrawHangingBlock(&canvas, kPictogramBlock);
    }
    return image;
}
