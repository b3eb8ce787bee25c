/*
 * Builds the counterweight editor dialog and paints its pictures from one fixed sample shape per
 * style, not from the crane being edited. The constructor lays out a weight edit and a style combo
 * whose items are pictograms. It adds a stacked check box that shows its own picture panel, and
 * two notebooks: one page per drawing style with that style's edits on its plan picture, and one
 * position page. Tables pair each edit with a member pointer, an object name and a place, so the
 * edits are created and assigned in loops. Choosing a style switches both notebooks, and OK or
 * Cancel sets Tag before the dialog closes.
 */
#include "carrier/unit_counterweight.h"

#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/formplacement.h"
#include "app/keypressfilter.h"
#include "app/myutils.h"
#include "app/unit_main.h"
#include "controls/canvasutils.h"
#include "controls/tcanvas.h"
#include "crane/cranetypepickers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kClient = 778;
constexpr int kClientHeight = 333;
constexpr int kColumn = 100;
// Styles 0 to 5 in the combo; style 0 has the empty notebook pages and draws no outline.
constexpr int kStyles = 6;
// The combo item height, used for the picker and for the combo's own minimum height.
constexpr int kItemHeight = 40;
constexpr int kPictogramLeft = 20; // the pictogram's place in a combo item
constexpr int kEditWidth = 44;
constexpr int kEditHeight = 20;
constexpr int kDimension = 0x800000; // navy: dimension lines apart from the black outlines
// Fill of the counterweight block in the pictures; kStack fills the stack columns.
constexpr int kBlock = 0xC0C0C0;
constexpr int kStack = 0xA4A0A0;
constexpr int kCaptionGray = 0x808080;

// One sample counterweight per style, in tenths of a metre: the pictures show the shape, not a
// particular crane's numbers.
struct TSample {
    // Shared by every style: the side edges lie at u = −15 and u = 15.
    double HalfWidth = 15;
    double Radius1 = 0;
    double Radius2 = 0;
    double Front = 0; // distance of the straight front edge behind the slewing axis (styles 2, 4)
    double Rear = 0;  // of the straight rear edge (style 4)
    // Styles 3 and 5: Length1 runs forward from where the rear arc meets the side edges to the
    // start of the chamfer, Length2 is the chamfer's depth, and Width2 is its lateral inset at the
    // front edge.
    double Length1 = 0;
    double Length2 = 0;
    double Width2 = 0;
};

TSample SampleOf(int style)
{
    switch (style) {
    // Style 1: the rear arc meets the sides sqrt(48² − 15²) ≈ 45.6 behind the axis, and the
    // concave front arc meets them at sqrt(36² − 15²) ≈ 32.7.
    case 1: return {.Radius1 = 48, .Radius2 = 36};
    case 2: return {.Radius1 = 45, .Front = 32};
    // Style 3: the sides end at sqrt(46² − 15²) ≈ 43.5, the chamfer starts at 36.5 and the front
    // edge lies at 31.5. There the 32.5 circle gives a notch of half-width sqrt(32.5² − 31.5²) ≈
    // 8.0, inside the front edge's ±11.
    case 3: return {.Radius1 = 46, .Radius2 = 32.5, .Length1 = 7, .Length2 = 5, .Width2 = 4};
    case 4: return {.Front = 31, .Rear = 43};
    case 5: return {.Radius1 = 46, .Length1 = 7, .Length2 = 5, .Width2 = 4};
    default: return {};
    }
}

// Plan coordinates on a picture: lateral u to the right of the centre line, distance b behind the
// slewing axis downwards, both in tenths.
struct TPlanFrame {
    // Pixels per tenth of a metre; (Cx, Cy) is the slewing centre in picture pixels and may lie
    // outside the picture.
    double Scale;
    int Cx, Cy;
    // Each coordinate is scaled and then truncated on its own through TruncPixel, so a value with
    // no pixel value throws.
    int X(double u) const { return Cx + TruncPixel(u * Scale); }
    int Y(double b) const { return Cy + TruncPixel(b * Scale); }
    int R(double r) const { return TruncPixel(r * Scale); }
};

// Distance behind the axis at which the circle of radius r meets the side edges.
double SideDistance(const TSample& s, double r)
{
    // Clamped at 0, so a circle no wider than the half-width meets the sides at the axis's depth
    // instead of giving NaN.
    return std::sqrt(std::max(0.0, r * r - s.HalfWidth * s.HalfWidth));
}

// Arc of radius r about the slewing centre from the ray through `from` to the ray through `to`, in
// the canvas's arc direction.
void ArcAbout(TCanvas* canvas, const TPlanFrame& f, double r, QPoint from, QPoint to)
{
    // The circle's bounding square goes with the two points, which only fix the rays, so they need
    // not lie on the circle.
    const int radius = f.R(r);
    canvas->ArcTo(f.Cx - radius, f.Cy - radius, f.Cx + radius, f.Cy + radius, from.x(), from.y(), to.x(), to.y());
}

// The style's plan shape with the canvas's pen and brush. The rear arcs bulge away from the slewing
// centre (counter-clockwise past the rear), the concave front of style 1 and the notch of style 3
// as well (clockwise).
void DrawPlanShape(TCanvas* canvas, int style, const TPlanFrame& f)
{
    const TSample s = SampleOf(style);
    const int left = f.X(-s.HalfWidth);
    const int right = f.X(s.HalfWidth);
    // The rectangle is a plain polygon with no arcs, so it returns before any path is begun.
    if (style == 4) {
        canvas->Polygon({QPoint(left, f.Y(s.Front)), QPoint(right, f.Y(s.Front)), QPoint(right, f.Y(s.Rear)),
                         QPoint(left, f.Y(s.Rear))});
        return;
    }
    // Style 0 and any other code outside 1 to 5 draw nothing.
    if (style < 1 || style > 5)
        return;
    const int rearSide = f.Y(SideDistance(s, s.Radius1));
    // All edges are gathered into one path so that StrokeAndFillPath fills and outlines the shape
    // as a single figure.
    canvas->BeginPath();
    canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
    switch (style) {
    case 1: {
        const int frontSide = f.Y(SideDistance(s, s.Radius2));
        canvas->MoveTo(left, frontSide);
        canvas->LineTo(left, rearSide);
        ArcAbout(canvas, f, s.Radius1, {left, rearSide}, {right, rearSide});
        canvas->LineTo(right, frontSide);
        // The concave front runs clockwise; the direction is then set back so every arc after it,
        // and the canvas afterwards, use counter-clockwise.
        canvas->SetArcDirection(AD_CLOCKWISE);
        ArcAbout(canvas, f, s.Radius2, {right, frontSide}, {left, frontSide});
        canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
        break;
    }
    case 2: {
        const int front = f.Y(s.Front);
        canvas->MoveTo(left, front);
        canvas->LineTo(left, rearSide);
        ArcAbout(canvas, f, s.Radius1, {left, rearSide}, {right, rearSide});
        // The path ends at the right front corner; no line is drawn along the front edge back to
        // the start.
        canvas->LineTo(right, front);
        break;
    }
    case 3:
    case 5: {
        const double rear = SideDistance(s, s.Radius1);
        // The front edge lies Length1 + Length2 ahead of the sides' rear ends; with the style 3
        // sample that is 43.5 − 7 − 5 ≈ 31.5.
        const double front = rear - s.Length1 - s.Length2;
        const int chamfer = f.Y(rear - s.Length1);
        const int frontY = f.Y(front);
        canvas->MoveTo(left, chamfer);
        canvas->LineTo(left, rearSide);
        ArcAbout(canvas, f, s.Radius1, {left, rearSide}, {right, rearSide});
        canvas->LineTo(right, chamfer);
        // The right chamfer runs inward by Width2 over the depth Length2.
        canvas->LineTo(f.X(s.HalfWidth - s.Width2), frontY);
        // Half-width of the front edge cut by the Radius2 circle; 0 when that circle does not
        // reach the front edge's depth.
        const double notch = std::sqrt(std::max(0.0, s.Radius2 * s.Radius2 - front * front));
        // Style 5 has no Radius2 in its sample, so only style 3 gets the notch, about 8 tenths
        // either side of the centre line.
        if (style == 3 && notch > 0) {
            canvas->SetArcDirection(AD_CLOCKWISE);
            ArcAbout(canvas, f, s.Radius2, {f.X(notch), frontY}, {f.X(-notch), frontY});
            canvas->SetArcDirection(AD_COUNTERCLOCKWISE);
        }
        // The path ends at the left front corner; no line is drawn along the left chamfer back to
        // the starting point.
        canvas->LineTo(f.X(-s.HalfWidth + s.Width2), frontY);
        break;
    }
    }
    canvas->EndPath();
    canvas->StrokeAndFillPath();
}

void Dimension(TCanvas* canvas, int x1, int y1, int x2, int y2) { DimensionLine(canvas, QPointF(x1, y1), QPointF(x2, y2)); }

// A radius from the slewing centre, turned by the angle (degrees) from straight back.
void RadiusLine(TCanvas* canvas, const TPlanFrame& f, double r, double angle)
{
    // The angle is measured from straight back (screen down), so sin gives x and cos gives y.
    // Radius1 48 at 12° on the picture frame gives R = 144, x = 100 + 29 = 129 and y = 16 + 140 =
    // 156.
    const double a = angle * std::numbers::pi / 180;
    const int x = f.Cx + TruncPixel(f.R(r) * std::sin(a));
    const int y = f.Cy + TruncPixel(f.R(r) * std::cos(a));
    CanvasLine(canvas, f.Cx, f.Cy, x, y);
    // The head sits at the outer end, pointing along the line away from the centre.
    DimensionArrowHead(canvas, QPointF(x, y), QPointF(x - f.Cx, y - f.Cy));
}

void CentreMark(TCanvas* canvas, int x, int y)
{
    CanvasLine(canvas, x - 6, y, x + 7, y);
    CanvasLine(canvas, x, y - 6, x, y + 7);
}

void DimensionPen(TCanvas* canvas)
{
    canvas->Pen = TPen{kDimension, 1, psSolid};
    canvas->Brush.SetColor(kDimension);
}

void OutlinePen(TCanvas* canvas, int fill)
{
    // Black outlines with the given fill for the shapes drawn next.
    canvas->Pen = TPen{clBlack, 1, psSolid};
    canvas->Brush.SetColor(fill);
}

// At scale 2 with the centre 59 pixels above the 80×40 pictogram, only the rear part shows. For
// style 1 the front arc meets the sides at y ≈ 6, the rear arc meets them at ≈ 32, and its back is
// at 37.
const TPlanFrame kPictogramFrame{2, 40, -59};
// At scale 3 in the 200×200 picture, style 1's side edges fall at x = 55 and 145, and its rear
// arc's back at y = 16 + 144 = 160.
const TPlanFrame kPictureFrame{3, 100, 16};
constexpr int kWidthLine = 178;  // the width's dimension line under every shape
constexpr int kLengthLine = 172; // the lengths' dimension lines right of styles 3 to 5
constexpr int kInsetLine = 98;   // the chamfer's inset above styles 3 and 5

// Where an edit sits on a picture: its top-left corner in the picture's coordinates.
struct TEditPlace {
    // A member pointer, so one table serves the constructor; `this->*place.edit = edit` stores
    // each new edit in its member.
    QLineEdit* TFormCounterweight::*edit;
    const char* name;
    int x, y;
};

struct TStylePage {
    QLabel* TFormCounterweight::*picture;
    const char* pictureName;
    std::vector<TEditPlace> edits;
};

// Indexed by style − 1; the constructor adds these pages after the empty one in this order, so a
// page's index in nbStyles equals its style.
const TStylePage kStylePages[] = {
    {&TFormCounterweight::Image1,
     "Image1",
     {{&TFormCounterweight::edt1Width, "edt1Width", 78, 168},
      {&TFormCounterweight::edt1Radius1, "edt1Radius1", 124, 62},
      {&TFormCounterweight::edt1Radius2, "edt1Radius2", 32, 62}}},
    {&TFormCounterweight::Image3,
     "Image3",
     {{&TFormCounterweight::edt2Width, "edt2Width", 78, 168},
      {&TFormCounterweight::edt2Radius, "edt2Radius", 124, 62},
      {&TFormCounterweight::edt2Length, "edt2Length", 6, 122}}},
    {&TFormCounterweight::Image4,
     "Image4",
     {{&TFormCounterweight::edt3Width, "edt3Width", 78, 168},
      {&TFormCounterweight::edt3Length1, "edt3Length1", 152, 150},
      {&TFormCounterweight::edt3Length2, "edt3Length2", 152, 86},
      {&TFormCounterweight::edt3Width2, "edt3Width2", 6, 86},
      {&TFormCounterweight::edt3Radius1, "edt3Radius1", 124, 62},
      {&TFormCounterweight::edt3Radius2, "edt3Radius2", 32, 62}}},
    {&TFormCounterweight::Image5,
     "Image5",
     {{&TFormCounterweight::edt4Width, "edt4Width", 78, 168},
      {&TFormCounterweight::edt4Length, "edt4Length", 152, 117}}},
    {&TFormCounterweight::Image8,
     "Image8",
     {{&TFormCounterweight::edt5Width, "edt5Width", 78, 168},
      {&TFormCounterweight::edt5Width2, "edt5Width2", 6, 86},
      {&TFormCounterweight::edt5Length1, "edt5Length1", 152, 150},
      {&TFormCounterweight::edt5Length2, "edt5Length2", 152, 86},
      {&TFormCounterweight::edt5Radius, "edt5Radius", 124, 62}}},
};

// Places are relative to the position picture's origin. edtPositionY, at y = 175 below kPlanTop,
// lies where Panel2 covers it.
const TEditPlace kPositionEdits[] = {
    {&TFormCounterweight::edtPositionX, "edtPositionX", 88, 12},
    {&TFormCounterweight::edtHeight, "edtHeight", 6, 65},
    {&TFormCounterweight::edtHeight2, "edtHeight2", 6, 130},
    {&TFormCounterweight::edtPositionY, "edtPositionY", 6, 175},
};
constexpr int kPlanTop = 152; // the position picture's plan, under Panel2

// Places inside the stacked picture; the constructor adds 1 for the panel's one-pixel border.
const TEditPlace kStackEdits[] = {
    {&TFormCounterweight::edtStackLength, "edtStackLength", 80, 26},
    {&TFormCounterweight::edtStackHeight, "edtStackHeight", 2, 53},
};

QImage WhitePicture(int width, int height)
{
    // An opaque white background for the dialog pictures; pictograms use a transparent ARGB image
    // instead.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QLabel* NewPicture(QWidget* parent, const char* name, const QImage& image, QPoint at)
{
    // The label takes the image's size, so its placement depends only on `at`.
    QLabel* picture = NewPlainLabel(parent, name, QRect(at, image.size()));
    picture->setPixmap(QPixmap::fromImage(image));
    return picture;
}

// The grey caption bar over a notebook, in white bold Tahoma.
QLabel* NewCaptionBar(QWidget* parent, const char* name, const QRect& geometry)
{
    QLabel* bar = NewPlainLabel(parent, name, geometry);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, ColorToQColor(kCaptionGray));
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    bar->setFont(font);
    bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return bar;
}

QWidget* NewPanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour)
{
    auto* panel = new QWidget(parent);
    // A null name leaves the panel without an object name.
    if (name)
        panel->setObjectName(name);
    panel->setGeometry(geometry);
    FillBackground(panel, colour);
    return panel;
}

} // namespace

TFormCounterweight::TFormCounterweight(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormCounterweight");
    const TDialogFrame frame = BuildDialogFrame(this, QSize(kClient, kClientHeight), kColumn);
    img = frame.img;
    lblTitle = frame.lblTitle;

    // One pictogram per combo item, index equal to style, style 0's left empty.
    for (int style = 0; style < kStyles; ++style)
        ImageList40x80 << CounterweightPictogram(style);

    const int top = frame.Content.top() + 10;
    const int left = 38;
    lblCounterweight = NewPlainLabel(this, "lblCounterweight", QRect(left, top, 160, 16));
    edtCounterweight = new QLineEdit(this);
    edtCounterweight->setObjectName("edtCounterweight");
    edtCounterweight->setGeometry(left, top + 18, 80, 22);
    lblWeightType = NewPlainLabel(this, "lblWeightType", QRect(left + 86, top + 18, 60, 22));
    lblStyle = NewPlainLabel(this, "lblStyle", QRect(left, top + 50, 160, 16));
    cboStyle = new QComboBox(this);
    cboStyle->setObjectName("cboStyle");
    // The item texts are the style numbers; cboStyleDrawItem paints only the cell background and
    // the pictogram.
    for (int style = 0; style < kStyles; ++style)
        cboStyle->addItem(QString::number(style));
    // The width given is the pictogram's left margin plus its 80-pixel width.
    InstallPicturePicker(cboStyle, kItemHeight, kPictogramLeft + 80,
                         [this](TCanvas* canvas, int index, const QRect& rect, bool selected) {
                             cboStyleDrawItem(canvas, index, rect, selected);
                         });
    // Never shorter than an item plus 6 pixels, so a pictogram fits in the closed combo.
    cboStyle->setGeometry(left, top + 68, 140, std::max(cboStyle->minimumHeight(), kItemHeight + 6));
    // activated fires only on the user's choice, so setting the index in code leaves the notebooks
    // as they were until cboStyleChange runs.
    connect(cboStyle, &QComboBox::activated, this, [this] { cboStyleChange(cboStyle); });

    cbStacked = new QCheckBox(this);
    cbStacked->setObjectName("cbStacked");
    cbStacked->setGeometry(left, cboStyle->geometry().bottom() + 8, 160, 20);
    // toggled also fires for setChecked, so setting the box in code shows or hides pnlStacked too.
    connect(cbStacked, &QCheckBox::toggled, this, &TFormCounterweight::cbStackedClick);

    const QImage stacked = CounterweightStackedPicture();
    // Two pixels larger than the picture in each direction, for the one-pixel border strips around
    // it.
    pnlStacked =
        NewPanel(this, "pnlStacked",
                 QRect(left, cbStacked->geometry().bottom() + 6, stacked.width() + 2, stacked.height() + 2), Qt::white);
    Image7 = NewPicture(pnlStacked, "Image7", stacked, QPoint(1, 1));
    const QColor border(160, 160, 160);
    const int pw = pnlStacked->width(), ph = pnlStacked->height();
    // Four one-pixel strips form the grey border: top, bottom, left and right.
    NewPanel(pnlStacked, "Panel3", QRect(0, 0, pw, 1), border);
    NewPanel(pnlStacked, "Panel4", QRect(0, ph - 1, pw, 1), border);
    NewPanel(pnlStacked, "Panel6", QRect(0, 0, 1, ph), border);
    NewPanel(pnlStacked, "Panel7", QRect(pw - 1, 0, 1, ph), border);
    for (const TEditPlace& place : kStackEdits) {
        auto* edit = new QLineEdit(pnlStacked);
        edit->setObjectName(place.name);
        // These edits are 38 pixels wide, narrower than those on the notebook pages.
        edit->setGeometry(place.x + 1, place.y + 1, 38, kEditHeight);
        this->*place.edit = edit;
    }
    // Stays hidden until cbStacked is checked.
    pnlStacked->hide();

    // The notebooks start 22 pixels down, just under their 20-pixel caption bars.
    const int bookTop = top + 22;
    const int bookHeight = frame.Content.bottom() - 3 - bookTop;
    pnlTitleType = NewCaptionBar(this, "pnlTitleType", QRect(229, top, 214, 20));
    nbStyles = new QStackedWidget(this);
    nbStyles->setObjectName("nbStyles");
    nbStyles->setGeometry(229, bookTop, 214, bookHeight);
    // Page 0, shown for style 0 and for no choice.
    auto* empty = new QWidget(nbStyles);
    empty->setObjectName("Empty");
    nbStyles->addWidget(empty);
    for (int style = 1; style < kStyles; ++style) {
        const TStylePage& page = kStylePages[style - 1];
        auto* sheet = new QWidget(nbStyles);
        sheet->setObjectName(QStringLiteral("Type%1").arg(style));
        const QPoint origin(7, 4);
        this->*page.picture = NewPicture(sheet, page.pictureName, CounterweightStylePicture(style), origin);
        for (const TEditPlace& place : page.edits) {
            auto* edit = new QLineEdit(sheet);
            edit->setObjectName(place.name);
            edit->setGeometry(origin.x() + place.x, origin.y() + place.y, kEditWidth, kEditHeight);
            this->*place.edit = edit;
        }
        nbStyles->addWidget(sheet);
    }

    pnlTitlePosition = NewCaptionBar(this, "pnlTitlePosition", QRect(449, top, 221, 20));
    nbPosition = new QStackedWidget(this);
    nbPosition->setObjectName("nbPosition");
    nbPosition->setGeometry(449, bookTop, 221, bookHeight);
    auto* noPosition = new QWidget(nbPosition);
    noPosition->setObjectName("Empty");
    nbPosition->addWidget(noPosition);
    auto* position = new QWidget(nbPosition);
    position->setObjectName("Type1");
    const QPoint origin(5, 4);
    Image6 = NewPicture(position, "Image6", CounterweightPositionPicture(), origin);
    for (const TEditPlace& place : kPositionEdits) {
        auto* edit = new QLineEdit(position);
        edit->setObjectName(place.name);
        edit->setGeometry(origin.x() + place.x, origin.y() + place.y, kEditWidth, kEditHeight);
        this->*place.edit = edit;
    }
    // The lateral position follows from the width; its edit and the plan stay hidden.
    edtPositionY->setFocusPolicy(Qt::NoFocus);
    // Covers the page from the plan's top down, hiding the plan part of Image6 and edtPositionY;
    // raise keeps it above the picture and the edits on the page.
    Panel2 = NewPanel(position, "Panel2", QRect(0, origin.y() + kPlanTop, nbPosition->width(), bookHeight), Qt::white);
    Panel2->raise();
    nbPosition->addWidget(position);

    // Every line edit of the dialog, including the stack, style and position edits, gets the key
    // filter and the number guard. This runs after all of them exist, so an edit created later
    // would have neither.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        TKeyPressFilter::Install(
            edit, [this](QObject* sender, QChar& key) { edtSuperstructureBaseHeightKeyPress(sender, key); });
        GuardNumberEdit(edit, TNumberText::SignedDecimal);
    }

    QWidget* column = frame.pnlButtons;
    const TDialogButtons buttons = NewDialogButtons(column);
    spHelp = buttons.Help;
    sbCancel = buttons.Cancel;
    sbOK = buttons.OK;
    spHelp->hide();
    connect(sbCancel, &QToolButton::clicked, this, &TFormCounterweight::sbCancelClick);
    connect(sbOK, &QToolButton::clicked, this, &TFormCounterweight::sbOKClick);

    // The dialog opens on style 0 with both empty pages and Tag 0.
    cboStyle->setCurrentIndex(0);
    nbStyles->setCurrentIndex(0);
    nbPosition->setCurrentIndex(0);
    Tag = 0;
    // Last, since it sets texts on labels, caption bars and buttons created above.
    ApplyLanguage();
}

void TFormCounterweight::ApplyLanguage()
{
    setWindowTitle(LangText("counterweight"));
    lblTitle->setText(windowTitle());
    lblCounterweight->setText(windowTitle() + ":");
    // The weight unit comes from the main window when there is one, and is empty otherwise.
    lblWeightType->setText(QelMain ? QelMain->WeightUnitText() : QString());
    lblStyle->setText(LangText("style") + ":");
    // The leading space keeps the text off the caption bar's left edge.
    pnlTitleType->setText(" " + LangText("drawingstyle"));
    pnlTitlePosition->setText(" " + LangText("position"));
    spHelp->setText(LangText("btnHelp.Caption"));
    sbCancel->setText(LangText("btnCancel.Caption"));
    sbOK->setText(LangText("btnOK.Caption"));
    cbStacked->setText(LangText("stacked"));
}

void TFormCounterweight::cboStyleChange(QObject* sender)
{
    if (sender != cboStyle)
        return;
    // No style chosen shows the empty pages, as style 0 does.
    const int index = cboStyle->currentIndex();
    // Index −1 (no choice) maps to page 0, like style 0.
    nbStyles->setCurrentIndex(std::max(index, 0));
    // Styles 1 to 5 all share the single position page, page 1.
    nbPosition->setCurrentIndex(index <= 0 ? 0 : 1);
}

void TFormCounterweight::cbStackedClick()
{
    pnlStacked->setVisible(cbStacked->isChecked());
}

void TFormCounterweight::cboStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    SetGridCellColors(canvas, selected, cboStyle->count());
    // The rectangle's right and bottom edges are passed as x + width and y + height.
    canvas->FillRect(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
    // An index with no pictogram gets only the filled background.
    if (index >= 0 && index < ImageList40x80.size())
        canvas->Draw(rect.x() + kPictogramLeft, rect.y(), ImageList40x80[index]);
}

void TFormCounterweight::sbOKClick()
{
    // Tag is 1 after OK and 0 after Cancel or on opening.
    Tag = 1;
    accept();
}

void TFormCounterweight::sbCancelClick()
{
    Tag = 0;
    reject();
}

void TFormCounterweight::edtSuperstructureBaseHeightKeyPress(QObject* sender, QChar& key)
{
    EditNumberKeyFilter(sender, key, true);
}

void TFormCounterweight::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is re-centred on each showing, after the base class has handled the event.
    CentreOnMainWindow(this);
}

QImage CounterweightPictogram(int style)
{
    QImage image(80, 40, QImage::Format_ARGB32);
    // A transparent background, so the combo cell's colour shows around the outline.
    image.fill(Qt::transparent);
    {
        TCanvas canvas(&image);
        canvas.Pen = TPen{clBlack, 1, psSolid};
        // Outline only: the pictograms are not filled.
        canvas.Brush.SetStyle(bsClear);
        DrawPlanShape(&canvas, style, kPictogramFrame);
    }
    return image;
}

QImage CounterweightStylePicture(int style)
{
    QImage image = WhitePicture(200, 200);
    // Style 0 and unknown codes give a blank white picture.
    if (style < 1 || style > 5)
        return image;
    TCanvas canvas(&image);
    OutlinePen(&canvas, kBlock);
    DrawPlanShape(&canvas, style, kPictureFrame);

    const TPlanFrame& f = kPictureFrame;
    const TSample s = SampleOf(style);
    const int left = f.X(-s.HalfWidth);
    const int right = f.X(s.HalfWidth);
    DimensionPen(&canvas);
    CentreMark(&canvas, f.Cx, f.Cy);
    // Style 1's sides end at y = 16 + 136 = 152, so its extension lines run from 155 to 183, past
    // the dimension at y = 178.
    const int sideBottom = style == 4 ? f.Y(s.Rear) : f.Y(SideDistance(s, s.Radius1));
    CanvasLine(&canvas, left, sideBottom + 3, left, kWidthLine + 5);
    CanvasLine(&canvas, right, sideBottom + 3, right, kWidthLine + 5);
    Dimension(&canvas, left, kWidthLine, right, kWidthLine);
    // Radius1 is drawn 12° to the right and Radius2 12° to the left, so the two lines do not
    // overlap.
    if (style != 4)
        RadiusLine(&canvas, f, s.Radius1, 12);
    if (style == 1 || style == 3)
        RadiusLine(&canvas, f, s.Radius2, -12);
    switch (style) {
    case 2: {
        // Front edge to the back of the rear arc, along the centre line.
        const int front = f.Y(s.Front);
        const int back = f.Y(s.Radius1);
        CanvasLine(&canvas, left - 3, front, 24, front);
        CanvasLine(&canvas, f.Cx - 4, back, 24, back);
        Dimension(&canvas, 28, front, 28, back);
        break;
    }
    case 3:
    case 5: {
        // With style 3's sample the sides end at y = 146, the chamfer starts at 125 and the front
        // lies at 110. The inset runs from x = 55 to 67, dimensioned above at y = 98.
        const double rear = SideDistance(s, s.Radius1);
        const int rearY = f.Y(rear);
        const int chamfer = f.Y(rear - s.Length1);
        const int front = f.Y(rear - s.Length1 - s.Length2);
        const int inset = f.X(-s.HalfWidth + s.Width2);
        CanvasLine(&canvas, f.X(s.HalfWidth - s.Width2) + 3, front, kLengthLine + 4, front);
        CanvasLine(&canvas, right + 3, chamfer, kLengthLine + 4, chamfer);
        CanvasLine(&canvas, right + 3, rearY, kLengthLine + 4, rearY);
        Dimension(&canvas, kLengthLine, front, kLengthLine, chamfer);
        Dimension(&canvas, kLengthLine, chamfer, kLengthLine, rearY);
        CanvasLine(&canvas, left, chamfer - 3, left, kInsetLine - 4);
        CanvasLine(&canvas, inset, front - 3, inset, kInsetLine - 4);
        Dimension(&canvas, left, kInsetLine, inset, kInsetLine);
        break;
    }
    case 4: {
        // Style 4's straight edges lie at y = 16 + 93 = 109 and 16 + 129 = 145.
        const int front = f.Y(s.Front);
        const int rear = f.Y(s.Rear);
        CanvasLine(&canvas, right + 3, front, kLengthLine + 4, front);
        CanvasLine(&canvas, right + 3, rear, kLengthLine + 4, rear);
        Dimension(&canvas, kLengthLine, front, kLengthLine, rear);
        break;
    }
    }
    return image;
}

QImage CounterweightPositionPicture()
{
    QImage image = WhitePicture(210, 240);
    TCanvas canvas(&image);
    constexpr int base = 125; // the superstructure's base line in the side view
    constexpr int axis = 160;
    constexpr int rearEdge = 60;

    // Side view: platform and cab, the counterweight hung at the rear, and the slewing axis.
    OutlinePen(&canvas, clWhite);
    canvas.Rectangle(100, 95, 201, base + 1);
    canvas.Polygon({QPoint(168, 95), QPoint(168, 60), QPoint(188, 60), QPoint(200, 80), QPoint(200, 95)});
    canvas.Brush.SetColor(kBlock);
    // The counterweight block spans from the rear edge to the platform's rear end at x = 100.
    canvas.Rectangle(rearEdge, 45, 101, 106);
    CanvasLine(&canvas, 20, base, 206, base);
    canvas.Pen.Style = psDashDot;
    CanvasLine(&canvas, axis, 8, axis, 142);
    canvas.Pen.Style = psSolid;

    DimensionPen(&canvas);
    // The rear edge's distance to the slewing axis, dimensioned along y = 22.
    CanvasLine(&canvas, rearEdge, 42, rearEdge, 18);
    Dimension(&canvas, rearEdge, 22, axis, 22);
    // The block's height, and its gap above the base line, are dimensioned along x = 28.
    CanvasLine(&canvas, rearEdge - 3, 45, 24, 45);
    CanvasLine(&canvas, rearEdge - 3, 105, 24, 105);
    Dimension(&canvas, 28, 45, 28, 105);
    Dimension(&canvas, 28, 105, 28, base);

    // Plan: the counterweight across the centre line, its first side edge at the lateral position.
    constexpr int centre = kPlanTop + 48;
    OutlinePen(&canvas, clWhite);
    canvas.Rectangle(100, centre - 25, 201, centre + 26);
    canvas.Brush.SetColor(kBlock);
    canvas.Rectangle(rearEdge, centre - 30, 101, centre + 31);
    canvas.Pen.Style = psDashDot;
    CanvasLine(&canvas, 36, centre, 206, centre);
    canvas.Pen.Style = psSolid;
    DimensionPen(&canvas);
    CanvasLine(&canvas, rearEdge - 3, centre - 30, 36, centre - 30);
    // The dimension runs from the block's first side edge to the centre line, 30 pixels.
    Dimension(&canvas, 40, centre - 30, 40, centre);
    return image;
}

QImage CounterweightStackedPicture()
{
    QImage image = WhitePicture(165, 118);
    TCanvas canvas(&image);
    OutlinePen(&canvas, kBlock);
    // The block is 110 pixels long, with the two 25-pixel stack columns standing on its ends.
    canvas.Rectangle(40, 80, 151, 109);
    canvas.Brush.SetColor(kStack);
    canvas.Rectangle(40, 46, 65, 81);
    canvas.Rectangle(126, 46, 151, 81);

    DimensionPen(&canvas);
    // The column width is dimensioned above the right column and the stack height at the left,
    // where edtStackLength and edtStackHeight sit.
    CanvasLine(&canvas, 126, 43, 126, 32);
    CanvasLine(&canvas, 150, 43, 150, 32);
    Dimension(&canvas, 126, 36, 150, 36);
    CanvasLine(&canvas, 37, 46, 16, 46);
    CanvasLine(&canvas, 37, 80, 16, 80);
    Dimension(&canvas, 20, 46, 20, 80);
    return image;
}
