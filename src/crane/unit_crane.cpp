/*
 * Holds the crane editor form. It creates and wires the controls, loads a crane into them through
 * cKran, and after each user change reads the whole form back into cKran and saves it
 * (DataChanged). Filling blocks those stores while code fills controls, and Busy blocks preview
 * redraws while a crane fills the form. Modified makes the next redraw read the form first.
 * RedrawViews clears the three view bitmaps and draws the crane at the scale and origins given by
 * ComputePreviewGeometry. The load chart and hook lists come from the database, and the
 * counterweight, lattice and suspended counterweight lists come from the vectors of cKran's parts.
 */
#include "crane/unit_crane.h"

#include "app/beep.h"
#include "app/clanguage.h"
#include "app/hourglass.h"
#include "app/keypressfilter.h"
#include "app/myutils.h"
#include "app/prompt.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckranchassis.h"
#include "carrier/ckranoutriggerbase.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/ckranwheelchain.h"
#include "controls/kranimage.h"
#include "controls/listviewsort.h"
#include "controls/tbitmap.h"
#include "controls/tpanel.h"
#include "controls/tspinbutton.h"
#include "crane/ckran.h"
#include "crane/cranetypepickers.h"
#include "crane/formaccess.h"
#include "crane/hooklist.h"
#include "crane/loadlist.h"
#include "crane/unit_manufacturer.h"
#include "crane/unit_outriggerbase.h"
#include "crane/unit_crane_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Dynamic property holding a control's number, which the redraws pass on as the part to highlight.
constexpr const char* kTag = "Tag";

int TagOf(const QObject* control)
{
    // A control without the property gives 0.
    return control->property(kTag).toInt();
}

void ShowPage(QStackedWidget* book, int index)
{
    // A notebook keeps its page for an index outside its pages.
    if (index >= 0 && index < book->count())
        book->setCurrentIndex(index);
}

void SetTabShown(QTabWidget* tabs, QWidget* sheet, bool shown)
{
    tabs->setTabVisible(tabs->indexOf(sheet), shown);
}

// The guide picture of an outrigger page: lines 5 pixels wide over a white picture.
QPixmap GuidePicture(QSize size, bool cross)
{
    // The image is made white first, so only the lines drawn below are black.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The canvas lives in its own block, so it is done with the image before the image becomes
        // a pixmap.
        TCanvas canvas(&image);
        canvas.Pen.Width = 5;
        // Last pixel column and row; for 100×60 these are 99 and 59.
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        if (cross) {
            canvas.MoveTo(0, 0);
            canvas.LineTo(right, bottom);
            canvas.MoveTo(0, bottom);
            canvas.LineTo(right, 0);
        } else {
            // Draws a chevron: top-left corner, the middle of the right edge ((99, 29) for
            // 100×60), then bottom-left.
            canvas.MoveTo(0, 0);
            canvas.LineTo(right, bottom / 2);
            canvas.LineTo(0, bottom);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

TPreviewGeometry ComputePreviewGeometry(int frontWidth, int frontHeight, int sideWidth, int zoom, int chassisType,
                                        const QString& chassisLength, const QString& rearDistance)
{
    TPreviewGeometry g;
    // Only chassis types 0 to 3 have a length; any other index, including -1 for none, keeps the
    // default scale.
    const double length = chassisType >= 0 && chassisType <= 3 ? StrToFloatDef(chassisLength, 0) : 0;
    if (length > 0) {
        // Whole pixels per length unit: front width 600, zoom 60 and length 12 give (600 − 60) /
        // 12 = 45.
        const double scale = std::trunc((frontWidth - zoom) / length);
        // A view narrower than the zoom margin or an absurd length would mirror or collapse the
        // drawing; one pixel per unit is the least that still shows the crane the right way round.
        g.Scale = scale < 1 ? 1 : scale > 1e6 ? 1000000 : int(scale);
    }
    // An empty rear distance keeps the default offset. The clamp keeps the int conversion in
    // range: "2.5" at scale 45 gives trunc(112.5) = 112.
    if (!rearDistance.isEmpty()) {
        const double offset = std::trunc(StrToFloatDef(rearDistance, 0) * g.Scale);
        g.RearOffset = int(std::clamp(offset, -1e6, 1e6));
    }
    // Front origin 30 pixels in from the right, less the rear offset, and 50 above the bottom: 600
    // − 112 − 30 = 458. The side view's y and the top view's y both use the front view's height.
    g.FrontX = frontWidth - g.RearOffset - 30;
    g.FrontY = frontHeight - 50;
    g.SideX = sideWidth / 2;
    g.SideY = frontHeight - 50;
    g.TopX = g.FrontX;
    g.TopY = frontHeight / 2;
    return g;
}

// Steps the label's angle: "355.0" + 5 reaches 360 and wraps to "0", and any result below 0 wraps
// to "355.0".
QString StepViewAngle(const QString& label, int step)
{
    const double value = StrToFloatDef(label, 0) + step;
    if (value >= 360)
        return QStringLiteral("0");
    if (value < 0)
        return FormatFloat("0.0", 355.0);
    return FormatFloat("0.0", value);
}

TFormCrane::TFormCrane(QWidget* owner) : QWidget(owner)
{
    CreateControls();
    // Setting up the controls below raises their change steps; nothing is stored before a crane
    // is loaded.
    Filling = true;
    Modified = false;
    // Pixels taken off the front view's width before the scale is worked out; the mouse wheel
    // changes it by 2.
    Zoom = 60;
    pgKrandaten->setCurrentIndex(0);
    nbChassis->setCurrentIndex(0);
    nbSuperstructure->setCurrentIndex(0);
    nbLuffingJib->setCurrentIndex(0);
    nbOutrigger->setCurrentIndex(0);
    pgSuperstructureSet->setCurrentIndex(0);
    pgcBoom->setCurrentIndex(0);
    Busy = false;
    // Each column click toggles the direction before sorting, so the first click sorts descending.
    LoadSortColumn = 1;
    LoadSortAscending = true;
    HookSortColumn = 1;
    HookSortAscending = true;

    // Created before the style loop below, because that handler redraws the views through Kran.
    Kran = new cKran;
    Kran->Superstructure->SlewAngle = 0.0;
    Kran->Chassis->Angle = 0.0;

    FillManufacturerCombo(cboManufacturer);

    // Index 0 and its handler show each style's first page and hide its position panel.
    for (QComboBox* style : {cboBuildingSetBaseStyle, cboBuildingSetCabStyle, cboSuspensionStyle}) {
        style->setCurrentIndex(0);
        cboBuildingSetCabStyleChange(style);
    }

    cboCapTemplate->clear();
    // sbUseCabTemplateClick recognises this template by its text.
    cboCapTemplate->addItem(QStringLiteral("ZAZ Basic"));
    cboCapTemplate->setCurrentIndex(0);

    WireEdits();
    WireControls();
    // Each of the eight pickers gets its own draw method through this lookup; any other combo gets
    // an empty handler and falls back to DrawTypePickerItem.
    InstallTypePickers(this, [this](QComboBox* combo) -> TDrawItemHandler {
        using Handler = void (TFormCrane::*)(TCanvas*, int, const QRect&, bool);
        const std::pair<QComboBox*, Handler> handlers[] = {
            {cboCraneType, &TFormCrane::cboCraneTypeDrawItem},
            {cboSourceType, &TFormCrane::cboSourceTypeDrawItem},
            {cboChassisType, &TFormCrane::cboChassisTypeDrawItem},
            {cboOutriggerBaseType, &TFormCrane::cboOutriggerBaseTypeDrawItem},
            {cboSuperstructureType, &TFormCrane::cboSuperstructureTypeDrawItem},
            {cboBuildingSetBaseStyle, &TFormCrane::cboBuildingSetBaseStyleDrawItem},
            {cboBuildingSetCabStyle, &TFormCrane::cboBuildingSetCabStyleDrawItem},
            {cboSuspensionStyle, &TFormCrane::cboSuspensionStyleDrawItem}};
        for (const auto& [owner, handler] : handlers)
            if (owner == combo)
                return [this, handler](TCanvas* canvas, int index, const QRect& rect, bool selected) {
                    (this->*handler)(canvas, index, rect, selected);
                };
        return {};
    });
    // Stores are allowed again only after all wiring and initial selections are done.
    Filling = false;

    ApplyLanguage();
    // Indexed last, once every named control exists; a control created later is found through
    // findChild.
    IndexFormControls(this);
}

Qt::WindowFlags TFormCrane::FrameFlags()
{
    // CustomizeWindowHint switches off the default frame buttons, leaving the title, the system
    // menu and the close button.
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

TFormCrane::~TFormCrane()
{
    // The form owns the crane model.
    delete Kran;
    Kran = nullptr;
}

void TFormCrane::WireEdits()
{
    // Each wiring entry names an edit. An entry whose edit is not on the form is skipped, so the
    // table may name more edits than a given layout has.
    for (const TCraneEditWiring& wiring : CraneEditWiring()) {
        auto* edit = findChild<QLineEdit*>(QString::fromLatin1(wiring.Name));
        if (!edit)
            continue;
        edit->setProperty(kTag, wiring.Tag);
        switch (wiring.Key) {
        // Number edits get the key rule and a guard for signed decimals; each accepted key also
        // stores.
        case TEditKeyKind::Number:
            TKeyPressFilter::Install(edit,
                                     [this](QObject* sender, QChar& key) { edtLoadCapacityKeyPress(sender, key); });
            GuardNumberEdit(edit, TNumberText::SignedDecimal);
            break;
        // Axle count keys are not filtered; they only store. The grid is resized through
        // textChanged.
        case TEditKeyKind::Axles:
            TKeyPressFilter::Install(edit,
                                     [this](QObject* sender, QChar& key) { edtAxlesKeyPress(sender, key); });
            break;
        // Data version: digits only and whole numbers.
        case TEditKeyKind::DataVersion:
            TKeyPressFilter::Install(edit,
                                     [this](QObject* sender, QChar& key) { edtDataVersionKeyPress(sender, key); });
            GuardNumberEdit(edit, TNumberText::Whole);
            break;
        case TEditKeyKind::None:
            break;
        }
        switch (wiring.Change) {
        case TEditChangeKind::Dimension:
            connect(edit, &QLineEdit::textChanged, this, &TFormCrane::edt0ChassisLengthChange);
            break;
        case TEditChangeKind::Header:
            connect(edit, &QLineEdit::textChanged, this, &TFormCrane::cboManufacturerChange);
            break;
        case TEditChangeKind::Axles:
            connect(edit, &QLineEdit::textChanged, this, &TFormCrane::edtAxlesChange);
            break;
        case TEditChangeKind::None:
            break;
        }
        // The form then sees the edit's focus and key-release events and redraws the views with
        // the edit's tag highlighted.
        if (wiring.Redraw)
            edit->installEventFilter(this);
    }
}

void TFormCrane::WireControls()
{
    // Tag 2 is the highlight number of the axle grid.
    stgAxles->setProperty(kTag, 2);
    stgAxles->installEventFilter(this);
    // Opening a cell's editor adds it to the viewport; that redraws like entering the grid.
    stgAxles->viewport()->installEventFilter(this);
    // The axle distances are numbers of the measurements text like every other dimension: a
    // separator of that text typed or pasted into a cell would split its record.
    TKeyPressFilter::Install(stgAxles,
                             [this](QObject* sender, QChar& key) { edtLoadCapacityKeyPress(sender, key); });
    GuardNumberGrid(stgAxles, TNumberText::SignedDecimal);
    // A cell's last change is stored too, not only the keys before it.
    connect(stgAxles, &QTableWidget::itemChanged, this, [this] { StoreUnlessFilling(); });

    // activated comes only from the user, so choices made by code do not store here.
    for (QComboBox* header : {cboManufacturer, cboSourceType})
        connect(header, &QComboBox::activated, this, &TFormCrane::cboManufacturerChange);
    // The four type pickers share one handler, which tells them apart by the combo passed in.
    for (QComboBox* type : {cboCraneType, cboChassisType, cboSuperstructureType, cboOutriggerBaseType})
        connect(type, &QComboBox::activated, this, [this, type] { cboChassisTypeChange(type); });
    for (QComboBox* style : {cboBuildingSetBaseStyle, cboBuildingSetCabStyle, cboSuspensionStyle})
        connect(style, &QComboBox::activated, this, [this, style] { cboBuildingSetCabStyleChange(style); });
    connect(cbbLuffingJibType, &QComboBox::activated, this,
            [this] { cbbLuffingJibTypeChange(cbbLuffingJibType); });
    connect(cbbSelferectingMobileCranes, &QComboBox::activated, this,
            [this] { cbbSelferectingMobileCranesChange(cbbSelferectingMobileCranes); });

    for (TPanel* panel : {pnlChassisColor, pnlSuperstructureColor})
        connect(panel, &TPanel::clicked, this, &TFormCrane::pnlChassisColorClick);
    // Only the wheel delta matters; every view zooms all three together.
    for (TKranView* view : {kvFrontView, kvSideView, kvTopView})
        connect(view, &TKranView::mouseWheel, this,
                [this](TKranView*, Qt::KeyboardModifiers, int delta, QPoint) { kvFrontViewMouseWheel(delta); });
    connect(pgKrandaten, &QTabWidget::currentChanged, this, &TFormCrane::pgKrandatenChange);

    connect(SpinChassis, &TSpinButton::topClick, this, &TFormCrane::SpinChassisTopClick);
    connect(SpinChassis, &TSpinButton::bottomClick, this, &TFormCrane::SpinChassisBottomClick);
    connect(SpinSuperstructure, &TSpinButton::topClick, this, &TFormCrane::SpinSuperstructureTopClick);
    connect(SpinSuperstructure, &TSpinButton::bottomClick, this, &TFormCrane::SpinSuperstructureBottomClick);
    // A left click on either angle label sets that angle back to 0 (see eventFilter).
    lblAngleChassis->installEventFilter(this);
    lblAngleSuperstructure->installEventFilter(this);

    connect(chkChainUseOutriggerbase, &QCheckBox::toggled, this, &TFormCrane::chkChainUseOutriggerbaseClick);
    connect(btnCreateNewUUID, &QPushButton::clicked, this, &TFormCrane::btnCreateNewUUIDClick);
    connect(sbUseCabTemplate, &QToolButton::clicked, this, &TFormCrane::sbUseCabTemplateClick);
    connect(btnManufacturerEdit, &QPushButton::clicked, this, &TFormCrane::btnManufacturerEditClick);
    connect(btnEditOutriggerbase, &QPushButton::clicked, this, &TFormCrane::btnEditOutriggerbaseClick);
    // A header click sorts; a double click on an item runs the same command as its Edit button.
    connect(lvLoad->header(), &QHeaderView::sectionClicked, this, &TFormCrane::lvLoadColumnClick);
    connect(lvLoad, &QTreeWidget::itemDoubleClicked, this, &TFormCrane::tbEditLoadDataClick);
    connect(tbNewLoadData, &QToolButton::clicked, this, &TFormCrane::tbNewLoadDataClick);
    connect(tbEditLoadData, &QToolButton::clicked, this, &TFormCrane::tbEditLoadDataClick);
    connect(tbDeleteLoadData, &QToolButton::clicked, this, &TFormCrane::tbDeleteLoadDataClick);
    connect(lvHook->header(), &QHeaderView::sectionClicked, this, &TFormCrane::lvHookColumnClick);
    connect(lvHook, &QTreeWidget::itemDoubleClicked, this, &TFormCrane::tbEditHookClick);
    connect(tbNewHook, &QToolButton::clicked, this, &TFormCrane::tbNewHookClick);
    connect(tbEditHook, &QToolButton::clicked, this, &TFormCrane::tbEditHookClick);
    connect(tbDeleteHook, &QToolButton::clicked, this, &TFormCrane::tbDeleteHookClick);
    connect(tbCounterweightNew, &QToolButton::clicked, this, &TFormCrane::tbCounterweightNewClick);
    connect(tbCounterweightEdit, &QToolButton::clicked, this, &TFormCrane::tbCounterweightEditClick);
    connect(tbCounterweightDelete, &QToolButton::clicked, this, &TFormCrane::tbCounterweightDeleteClick);
    connect(tbCounterweightCopy, &QToolButton::clicked, this, &TFormCrane::tbCounterweightCopyClick);
    connect(lvCounterweight, &QTreeWidget::itemDoubleClicked, this, &TFormCrane::tbCounterweightEditClick);
    connect(lvCounterweight, &QTreeWidget::itemClicked, this, &TFormCrane::lvCounterweightClick);
    connect(btnSCWNew, &QPushButton::clicked, this, &TFormCrane::btnSCWNewClick);
    connect(btnSCWEdit, &QPushButton::clicked, this, &TFormCrane::btnSCWEditClick);
    connect(btnSCWDelete, &QPushButton::clicked, this, &TFormCrane::btnSCWDeleteClick);
    connect(btnSCWCopy, &QPushButton::clicked, this, &TFormCrane::btnSCWCopyClick);
    connect(lvSuspendCounterweight, &QTreeWidget::itemDoubleClicked, this, &TFormCrane::btnSCWEditClick);
    connect(btnLCNew, &QPushButton::clicked, this, &TFormCrane::btnLCNewClick);
    connect(btnLCEdit, &QPushButton::clicked, this, &TFormCrane::btnLCEditClick);
    connect(btnLCDelete, &QPushButton::clicked, this, &TFormCrane::btnLCDeleteClick);
    connect(btnLCCopy, &QPushButton::clicked, this, &TFormCrane::btnLCCopyClick);
    connect(lvLatticeCrane, &QTreeWidget::itemDoubleClicked, this, &TFormCrane::btnLCEditClick);
}

bool TFormCrane::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Only widget children count, which a cell editor is.
    if (type == QEvent::ChildAdded && watched == stgAxles->viewport()) {
        // Opening a cell's editor adds it to the viewport.
        if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
            stgAxlesGetEditText();
    } else if (type == QEvent::FocusIn) {
        // FocusIn from the viewport or an angle label also lands here, but
        // edtRotationCenterFromBackKeyUp redraws only for line edits.
        if (watched == stgAxles)
            stgAxlesEnter();
        else
            edtRotationCenterFromBackEnter(watched);
    } else if (type == QEvent::KeyRelease) {
        // Key releases on the grid itself do not redraw.
        if (watched != stgAxles)
            edtRotationCenterFromBackKeyUp(watched);
    } else if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblAngleChassis)
            lblAngleChassisClick();
        else if (watched == lblAngleSuperstructure)
            lblAngleSuperstructureClick();
    }
    // Every event is passed to the base filter, so the watched control still receives it.
    return QWidget::eventFilter(watched, event);
}

void TFormCrane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs FormShow on the first show only, once the image controls have their laid-out size for
    // the guide pictures.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Every change handler stores through here, so code that fills controls with Filling set saves
// nothing.
void TFormCrane::StoreUnlessFilling()
{
    if (!Filling)
        DataChanged();
}

// The number rule acts on edits; the axle grid has its own, since its cells are numbers of the
// measurements text too.
void TFormCrane::edtLoadCapacityKeyPress(QObject* sender, QChar& key)
{
    // The grid and the edits each have their own filter for the same number rule.
    if (sender == stgAxles)
        GridNumberKeyFilter(sender, key, true);
    else
        EditNumberKeyFilter(sender, key, true);
    StoreUnlessFilling();
}

void TFormCrane::edtAxlesKeyPress(QObject*, QChar&)
{
    StoreUnlessFilling();
}

void TFormCrane::edtDataVersionKeyPress(QObject*, QChar& key)
{
    DigitKeyFilter(key);
    StoreUnlessFilling();
}

void TFormCrane::edtRotationCenterFromBackKeyUp(QObject* sender)
{
    // Only line edits redraw, highlighting the part named by their tag.
    if (qobject_cast<QLineEdit*>(sender))
        RedrawViews(TagOf(sender));
}

void TFormCrane::edtRotationCenterFromBackEnter(QObject* sender)
{
    edtRotationCenterFromBackKeyUp(sender);
}

void TFormCrane::stgAxlesEnter()
{
    RedrawViews(TagOf(stgAxles));
}

void TFormCrane::stgAxlesGetEditText()
{
    // Form reading in RedrawViews lies outside its drawing try, so any exception, from reading or
    // drawing, is dropped here and opening a cell editor goes on.
    try {
        RedrawViews(TagOf(stgAxles));
    } catch (...) {
    }
}

bool TFormCrane::LoadCrane(int id)
{
    // Filling stays set for the whole load, so none of the change handlers it raises stores.
    Filling = true;
    bool found = false;
    try {
        // Every non-boom edit is reset to "0" first, so a value the new crane does not give is not
        // kept from the previous one.
        for (const TCraneEditWiring& wiring : CraneEditWiring())
            if (!wiring.Boom)
                SetFormText(this, wiring.Name, QStringLiteral("0"));
        // The type pickers are cleared for the same reason.
        for (QComboBox* type : {cboCraneType, cboChassisType, cboSuperstructureType, cboOutriggerBaseType})
            type->setCurrentIndex(-1);
        found = Kran->LoadCrane(id);
        if (found) {
            // Busy makes the redraws raised while filling return at once; one redraw follows
            // below.
            Busy = true;
            Kran->FillForm(this);
            FillLoadList();
            FillHookList();
            Busy = false;
        }
        // Set whether or not the crane was found, so the redraw below draws Kran as loaded without
        // reading the form.
        Modified = false;
        RedrawViews(-1);
    } catch (...) {
        // After an exception, found keeps the value LoadCrane gave, so a crane that loaded but
        // failed to fill still reports true.
        Busy = false;
    }
    Filling = false;
    return found;
}

void TFormCrane::DataChanged()
{
    // Each change reads the whole form and saves the whole crane.
    Kran->ReadForm(this);
    Kran->SaveCrane();
    // Makes RedrawViews read the form before drawing.
    Modified = true;
}

TPreviewGeometry TFormCrane::PreviewGeometry() const
{
    const int chassisType = cboChassisType->currentIndex();
    static const char* const lengths[] = {"edt0ChassisLength", "edt1ChassisLength", "edt2ChassisLength",
                                          "edtChainLength"};
    // The chassis type chooses which edit gives the length; type 3 (chain) also takes its rear
    // distance from edtChainAxle.
    const QString length = chassisType >= 0 && chassisType <= 3 ? FormText(this, lengths[chassisType]) : QString();
    const QString rear = FormText(this, chassisType == 3 ? "edtChainAxle" : "edtRotationCenterFromBack");
    return ComputePreviewGeometry(kvFrontView->width(), kvFrontView->height(), kvSideView->width(), Zoom,
                                  chassisType, length, rear);
}

void TFormCrane::RedrawViews(int highlight)
{
    // While Busy, nothing is cleared or refreshed and no signal is sent.
    if (Busy)
        return;
    if (Modified)
        Kran->ReadForm(this);
    for (TKranView* view : {kvFrontView, kvSideView, kvTopView}) {
        // A view that has not been shown yet has not had its resize event.
        if (view->Bitmap->Width() != view->width() || view->Bitmap->Height() != view->height())
            view->Bitmap->SetSize(view->width(), view->height());
        TCanvas* canvas = view->Bitmap->Canvas();
        // Each bitmap is painted white edge to edge with a white pen, then the pen is set back to
        // black for the crane.
        canvas->Brush.SetColor(clWhite);
        canvas->Pen.Color = clWhite;
        canvas->Rectangle(0, 0, view->width(), view->height());
        canvas->Pen.Color = clBlack;
    }
    try {
        const TPreviewGeometry g = PreviewGeometry();
        const int index = cboOutriggerBaseType->currentIndex();
        // Without a main window the spread is metric.
        const bool imperial = QelMain && QelMain->GetUnitSetting() == 1;
        // Outrigger type 0 gets -1; every other index, including -1 for none, gets 6, or 18 in
        // imperial units.
        const double spread = index != 0 ? (imperial ? 18.0 : 6.0) : -1.0;
        Kran->Outriggerbase->PreviewSpread = spread;
        Kran->WheelChain->PreviewSpread = spread;
        // The editor never draws the boom, the load or the hook.
        Kran->Boom->BoomType = -1;
        // The front view is drawn at 0° and the side view at 90°, both from the side, with the
        // same highlight.
        Kran->DrawSide(kvFrontView->Bitmap->Canvas(), g.Scale, g.FrontX, g.FrontY, highlight, 0.0);
        Kran->DrawSide(kvSideView->Bitmap->Canvas(), g.Scale, g.SideX, g.SideY, highlight, 90.0);
        Kran->DrawTop(kvTopView->Bitmap->Canvas(), g.Scale, g.TopX, g.TopY, highlight, 0.0);
    } catch (...) {
    }
    // The views are refreshed and the signal sent even when drawing threw.
    kvFrontView->Refresh();
    kvSideView->Refresh();
    kvTopView->Refresh();
    emit ViewsRedrawn(highlight);
}

void TFormCrane::ApplyLanguage()
{
    // Control texts first, then the lists whose items carry table texts.
    ApplyCraneFormTexts(this);
    // The lists show table texts too (boom types, "yes" and "no"): filled anew in the new language,
    // each keeping the user's order and choice.
    if (!Kran)
        return;
    // The hook list is not among those refilled here.
    RefillKeepingOrder(lvLoad, [this] { FillLoadList(); });
    RefillKeepingOrder(lvCounterweight, [this] { Kran->Superstructure->FillCounterweightList(this); });
    RefillKeepingOrder(lvLatticeCrane, [this] { Kran->Boom->FillLatticeList(this); });
    RefillKeepingOrder(lvSuspendCounterweight, [this] { Kran->Boom->FillSuspendCounterweightList(this); });
}

void TFormCrane::FillLoadList()
{
    // Filled in the query's order, whatever the sort state says, until the next column click.
    FillLoadListView(lvLoad, StrToIntDef(lblKranID->text(), -1));
}

void TFormCrane::lvLoadColumnClick(int column)
{
    LoadSortColumn = column;
    // The direction toggles even when the column changes.
    LoadSortAscending = !LoadSortAscending;
    SortListView(lvLoad, [this](QTreeWidgetItem* a, QTreeWidgetItem* b) { return lvLoadCompare(a, b); });
}

int TFormCrane::lvLoadCompare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const
{
    // The lattice configurations share this order but have their name as their only text: a sort
    // column beyond the items' texts orders them by that name.
    const bool beyond = LoadSortColumn >= item1->columnCount() && LoadSortColumn >= item2->columnCount();
    // For example, sort column 4 with items of two columns each sorts by column 1.
    const int column = beyond ? 1 : LoadSortColumn;
    return CompareListItems(item1, item2, column, LoadSortAscending);
}

// A load chart command stores the crane even when its dialog was cancelled.
void TFormCrane::tbNewLoadDataClick()
{
    // NewLoadChartCommand always returns true, so each new chart refills and stores.
    if (NewLoadChartCommand(*this)) {
        FillLoadList();
        StoreUnlessFilling();
    }
}

void TFormCrane::tbEditLoadDataClick()
{
    if (EditLoadChartCommand(*this)) {
        FillLoadList();
        StoreUnlessFilling();
    }
}

void TFormCrane::tbDeleteLoadDataClick()
{
    if (DeleteLoadChartCommand(lvLoad)) {
        FillLoadList();
        StoreUnlessFilling();
    }
}

void TFormCrane::FillHookList()
{
    // Filled in the query's order, whatever the sort state says, until the next column click.
    FillHookListView(lvHook, StrToIntDef(lblKranID->text(), -1));
}

void TFormCrane::lvHookColumnClick(int column)
{
    HookSortColumn = column;
    HookSortAscending = !HookSortAscending;
    SortListView(lvHook, [this](QTreeWidgetItem* a, QTreeWidgetItem* b) { return lvHookCompare(a, b); });
}

int TFormCrane::lvHookCompare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const
{
    return CompareListItems(item1, item2, HookSortColumn, HookSortAscending);
}

// A hook block command stores the crane even when its dialog was cancelled.
void TFormCrane::tbNewHookClick()
{
    // A crane id label that is not a number gives -1.
    if (NewHookCommand(*Kran->Load->Hook, StrToIntDef(lblKranID->text(), -1))) {
        FillHookList();
        StoreUnlessFilling();
    }
}

void TFormCrane::tbEditHookClick()
{
    if (EditHookCommand(lvHook, *Kran->Load->Hook)) {
        FillHookList();
        StoreUnlessFilling();
    }
}

void TFormCrane::tbDeleteHookClick()
{
    if (DeleteHookCommand(lvHook)) {
        FillHookList();
        StoreUnlessFilling();
    }
}

void TFormCrane::ItemsChanged(QTreeWidget* list)
{
    // Refills the list from the part's vector, then stores the crane.
    if (list == lvCounterweight)
        Kran->Superstructure->FillCounterweightList(this);
    else if (list == lvSuspendCounterweight)
        Kran->Boom->FillSuspendCounterweightList(this);
    else if (list == lvLatticeCrane)
        Kran->Boom->FillLatticeList(this);
    StoreUnlessFilling();
}

void TFormCrane::ItemCommand(QTreeWidget* list, const std::function<void(unsigned)>& command)
{
    const int id = SelectedItemId(list);
    // The selected item's id becomes the index handed to the command; afterwards the list is
    // refilled and the crane stored, even if the command changed nothing.
    if (id == NoSelectedItem)
        return;
    command(unsigned(id));
    ItemsChanged(list);
}

void TFormCrane::DeleteItemCommand(QTreeWidget* list, const char* question, const std::function<void(unsigned)>& command)
{
    // Without a selection this beeps and returns before asking; only Yes runs the delete.
    if (!SelectedItemOrBeep(list) || AskQuestion(LangText(question), false) != mrYes)
        return;
    // The hourglass covers the delete, the refill and the store.
    const HourglassCursor hourglass;
    ItemCommand(list, command);
}

void TFormCrane::tbCounterweightNewClick()
{
    // A new item needs no selection.
    Kran->Superstructure->NewCounterweight();
    ItemsChanged(lvCounterweight);
}

void TFormCrane::tbCounterweightEditClick()
{
    ItemCommand(lvCounterweight, [this](unsigned i) { Kran->Superstructure->EditCounterweight(i); });
}

void TFormCrane::tbCounterweightCopyClick()
{
    ItemCommand(lvCounterweight, [this](unsigned i) { Kran->Superstructure->CopyCounterweight(i); });
}

void TFormCrane::tbCounterweightDeleteClick()
{
    DeleteItemCommand(lvCounterweight, "msg.DeleteCounterwight",
                      [this](unsigned i) { Kran->Superstructure->DeleteCounterweight(i); });
}

void TFormCrane::btnSCWNewClick()
{
    Kran->Boom->NewSuspendCounterweight();
    ItemsChanged(lvSuspendCounterweight);
}

void TFormCrane::btnSCWEditClick()
{
    ItemCommand(lvSuspendCounterweight, [this](unsigned i) { Kran->Boom->EditSuspendCounterweight(i); });
}

void TFormCrane::btnSCWCopyClick()
{
    ItemCommand(lvSuspendCounterweight, [this](unsigned i) { Kran->Boom->CopySuspendCounterweight(i); });
}

void TFormCrane::btnSCWDeleteClick()
{
    DeleteItemCommand(lvSuspendCounterweight, "msg.DeleteSuspendCounterweight",
                      [this](unsigned i) { Kran->Boom->DeleteSuspendCounterweight(i); });
}

int TFormCrane::lvSuspendCounterweightCompare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const
{
    return CompareListWeights(item1, item2);
}

void TFormCrane::btnLCNewClick()
{
    Kran->Boom->NewLattice();
    ItemsChanged(lvLatticeCrane);
}

void TFormCrane::btnLCEditClick()
{
    ItemCommand(lvLatticeCrane, [this](unsigned i) { Kran->Boom->EditLattice(i); });
}

void TFormCrane::btnLCCopyClick()
{
    ItemCommand(lvLatticeCrane, [this](unsigned i) { Kran->Boom->CopyLattice(i); });
}

void TFormCrane::btnLCDeleteClick()
{
    DeleteItemCommand(lvLatticeCrane, "msg.DeleteLatticeType", [this](unsigned i) { Kran->Boom->DeleteLattice(i); });
}

void TFormCrane::lvCounterweightClick()
{
    const QTreeWidgetItem* item = lvCounterweight->currentItem();
    const bool selected = item && item->isSelected();
    // Column 1's text as the weight to highlight; -1 when nothing is selected or the text is no
    // number. The redraw shows it at once.
    Kran->Superstructure->SelectedWeight = selected ? StrToFloatDef(item->text(1), -1) : -1.0;
    RedrawViews(0);
}

int TFormCrane::lvCounterweightCompare(QTreeWidgetItem* item1, QTreeWidgetItem* item2) const
{
    return CompareListWeights(item1, item2);
}

void TFormCrane::btnEditOutriggerbaseClick()
{
    // The dialog edits a copy; the edit changes and the crane stores only after OK.
    QString list = edtOutriggerBase->text();
    if (TFormOutriggerbase::EditList(list)) {
        edtOutriggerBase->setText(list);
        StoreUnlessFilling();
    }
}

void TFormCrane::edt0ChassisLengthChange()
{
    StoreUnlessFilling();
}

void TFormCrane::cboManufacturerChange()
{
    StoreUnlessFilling();
}

void TFormCrane::cboChassisTypeChange(QObject* sender)
{
    auto* combo = qobject_cast<QComboBox*>(sender);
    const int index = combo ? combo->currentIndex() : -1;
    if (combo && combo == cboCraneType) {
        // The boom tabs of crane types 0 to 2; any other index leaves them as they are, but the
        // common page is shown in every case.
        if (index >= 0 && index <= 2) {
            SetTabShown(pgcBoom, tsAddOn, index == 0);
            SetTabShown(pgcBoom, tsLuffingJib, index == 0);
            SetTabShown(pgcBoom, tsLatticeCrane, index == 1);
            SetTabShown(pgcBoom, tsSuspendCounterweight, index == 1);
            SetTabShown(pgcBoom, tsSelferrectionMobileCrane, index == 2);
        }
        pgcBoom->setCurrentWidget(tsCommon);
    }
    if (combo && combo == cboChassisType) {
        ShowPage(nbChassis, index);
        // Chassis type 3 (chain) uses the second wheel page.
        nbWheel->setCurrentIndex(index == 3 ? 1 : 0);
    }
    if (combo && combo == cboSuperstructureType) {
        // Only a building set writes its parts: leaving it drops them at this store, so the user
        // says so first, or keeps the building set.
        if (!Filling && index != 3 && Kran->Superstructure->Kind == 3 && Kran->Superstructure->HasBuildingSetParts()
            && AskQuestion(LangText("msg.DropBuildingSet"), false) != mrYes) {
            // Goes back to the building set with its signals blocked, and returns before any page
            // change or store.
            const QSignalBlocker quiet(combo);
            combo->setCurrentIndex(3);
            return;
        }
        // Type 0 hides the superstructure tab; types 1 to 3 show it and their page; other indexes
        // leave both as they are.
        if (index == 0) {
            SetTabShown(pcAbmessungen, tsSuperstructure, false);
        } else if (index >= 1 && index <= 3) {
            SetTabShown(pcAbmessungen, tsSuperstructure, true);
            ShowPage(nbSuperstructure, index);
        }
    }
    if (combo && combo == cboOutriggerBaseType) {
        // Type 0 hides the outrigger tab; types 1 to 4 show it.
        if (index == 0) {
            SetTabShown(pcAbmessungen, tsOutrigger, false);
        } else if (index >= 1 && index <= 4) {
            SetTabShown(pcAbmessungen, tsOutrigger, true);
            // Type 4 uses the edits of type 1.
            ShowPage(nbOutrigger, index == 4 ? 1 : index);
        }
    }
    // Runs for every sender, even one that is none of the four pickers.
    StoreUnlessFilling();
}

void TFormCrane::cboBuildingSetCabStyleChange(QObject* sender)
{
    const struct {
        QComboBox* style;
        QStackedWidget* book;
        QWidget* position;
    } styles[] = {{cboBuildingSetBaseStyle, nbBuildingSetBase, pnlBasePos},
                  {cboBuildingSetCabStyle, nbBuildingSetCab, pnlCapPos},
                  {cboSuspensionStyle, nbBuildingSetSuspension, pnlSuspensionPos}};
    for (const auto& s : styles) {
        if (sender != s.style)
            continue;
        const int index = s.style->currentIndex();
        ShowPage(s.book, index);
        // The position panel shows only when a style other than 0 is chosen.
        s.position->setVisible(index != 0 && index != -1);
    }
    // Stores and redraws on every call, even for a sender that is none of the three styles.
    StoreUnlessFilling();
    RedrawViews(0);
}

void TFormCrane::cbbLuffingJibTypeChange(QObject*)
{
    ShowPage(nbLuffingJib, cbbLuffingJibType->currentIndex());
    StoreUnlessFilling();
}

void TFormCrane::cbbSelferectingMobileCranesChange(QObject*)
{
    ShowPage(nbcbbSelferectingMobileCranes, cbbSelferectingMobileCranes->currentIndex());
    StoreUnlessFilling();
}

void TFormCrane::edtAxlesChange()
{
    const QString text = edtAxles->text();
    // An empty count changes nothing and does not store.
    if (text.isEmpty())
        return;
    // Bounded, so that no input makes a huge grid.
    const int axles = std::clamp(StrToIntDef(text.trimmed(), 0), 0, kMaxAxles);
    // One column more than axles: "3" gives 4 columns, and text that is not a number gives 0 axles
    // and 1 column.
    const int columns = axles + 1;
    // The grid's signals are blocked while its columns change.
    const QSignalBlocker quiet(stgAxles);
    stgAxles->setColumnCount(columns);
    // The width follows the columns: each default section plus 1 pixel, plus 4.
    stgAxles->setMaximumWidth(columns * (stgAxles->horizontalHeader()->defaultSectionSize() + 1) + 4);
    StoreUnlessFilling();
}

void TFormCrane::kvFrontViewMouseWheel(int delta)
{
    // Wheeling forward lowers the margin (60 → 58), which gives a larger scale; the result stays
    // between kZoomMin and kZoomMax.
    Zoom = delta > 0 ? std::max(kZoomMin, Zoom - 2) : std::min(kZoomMax, Zoom + 2);
    RedrawViews(0);
}

void TFormCrane::pgKrandatenChange(int index)
{
    // Only switching to page 1 redraws.
    if (index == 1)
        RedrawViews(0);
}

// step 0 turns the view back to 0.
void TFormCrane::TurnView(QLabel* label, double& angle, int step)
{
    // The label holds the angle: the model's angle is read back from its text, so both always
    // agree.
    label->setText(step != 0 ? StepViewAngle(label->text(), step) : QStringLiteral("0"));
    angle = StrToFloatDef(label->text(), 0);
    RedrawViews(0);
}

void TFormCrane::SpinChassisTopClick() { TurnView(lblAngleChassis, Kran->Chassis->Angle, 5); }
void TFormCrane::SpinChassisBottomClick() { TurnView(lblAngleChassis, Kran->Chassis->Angle, -5); }
void TFormCrane::lblAngleChassisClick() { TurnView(lblAngleChassis, Kran->Chassis->Angle, 0); }
void TFormCrane::SpinSuperstructureTopClick() { TurnView(lblAngleSuperstructure, Kran->Superstructure->SlewAngle, 5); }
void TFormCrane::SpinSuperstructureBottomClick()
{
    TurnView(lblAngleSuperstructure, Kran->Superstructure->SlewAngle, -5);
}
void TFormCrane::lblAngleSuperstructureClick() { TurnView(lblAngleSuperstructure, Kran->Superstructure->SlewAngle, 0); }

// Both colour panels share this handler, which acts on the panel it is handed.
void TFormCrane::pnlChassisColorClick(QObject* sender)
{
    auto* panel = qobject_cast<TPanel*>(sender);
    if (!panel)
        return;
    int color = panel->Color();
    // A cancelled colour dialog changes nothing.
    if (!CurrentPrompt().chooseColor(this, color))
        return;
    panel->SetColor(color);
    StoreUnlessFilling();
    RedrawViews(-1);
}

void TFormCrane::chkChainUseOutriggerbaseClick()
{
    const bool checked = chkChainUseOutriggerbase->isChecked();
    // The edit, its captions and Bevel24 hide together when the chain uses the outrigger base, and
    // Bevel25 narrows from 117 to 45.
    edtChainBetween->setVisible(!checked);
    Label60->setVisible(!checked);
    Bevel24->setVisible(!checked);
    // The caption of the hidden edit goes with it.
    for (QLabel* label : nbWheel->findChildren<QLabel*>())
        if (label->buddy() == edtChainBetween)
            label->setVisible(!checked);
    Bevel25->setFixedWidth(checked ? 45 : 117);
    StoreUnlessFilling();
}

void TFormCrane::btnCreateNewUUIDClick()
{
    // The UUID changes only on Yes, but the crane is stored either way.
    if (AskQuestion(QStringLiteral("Create new UUID?"), false) == mrYes)
        edtUUID->setText(NewGuidString());
    StoreUnlessFilling();
}

void TFormCrane::sbUseCabTemplateClick()
{
    if (cboCapTemplate->currentIndex() < 0) {
        Beep();
        return;
    }
    if (cboCapTemplate->currentText() == QLatin1String("ZAZ Basic")) {
        // Setting the index from code raises no activated, so the style handler is called directly
        // to show the cab page.
        cboBuildingSetCabStyle->setCurrentIndex(1);
        cboBuildingSetCabStyleChange(cboBuildingSetCabStyle);
        const struct {
            const char* edit;
            double value;
        } values[] = {{"edtCab1Height1", 1.85},
                      {"edtCab1Height2", 1.20},
                      {"edtCab1Length1", 2.25},
                      {"edtCab1Length2", 0.45},
                      {"edtCabWidth", 0.95}};
        // The five cab measurements, formatted with two decimals.
        for (const auto& v : values)
            SetFormText(this, v.edit, FormatFloat("0.00", v.value));
    }
    StoreUnlessFilling();
}

void TFormCrane::btnManufacturerEditClick()
{
    // The choice is kept by the manufacturer's id: one renamed in the dialog stays chosen under its new
    // name, where its old text would find nothing and the next change would store the crane without one.
    const int chosen = ManufacturerIdByName(cboManufacturer->currentText());
    TFormManufacturer().exec();
    FillManufacturerCombo(cboManufacturer);
    // If the chosen manufacturer's name is no longer in the refilled combo, findText gives -1 and
    // nothing is chosen.
    cboManufacturer->setCurrentIndex(
        cboManufacturer->findText(ManufacturerNameById(chosen), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void TFormCrane::FormShow()
{
    // Guide pictures are sized to the image controls' contents at first show: a cross for one, a
    // chevron for the other.
    imgSternabstuetzung->setPixmap(GuidePicture(imgSternabstuetzung->contentsRect().size(), true));
    imgOutrigger3->setPixmap(GuidePicture(imgOutrigger3->contentsRect().size(), false));
    pcAbmessungen->setCurrentIndex(0);
    pgKrandaten->setCurrentIndex(0);
    // The first show leaves no unsaved change behind.
    Modified = false;
}

// Each picker's draw method forwards to DrawTypePickerItem with its own combo; the constructor's
// lookup gives each combo its method.
void TFormCrane::cboCraneTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    DrawTypePickerItem(*cboCraneType, canvas, index, rect, selected);
}

void TFormCrane::cboSourceTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    DrawTypePickerItem(*cboSourceType, canvas, index, rect, selected);
}

void TFormCrane::cboChassisTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    DrawTypePickerItem(*cboChassisType, canvas, index, rect, selected);
}

void TFormCrane::cboOutriggerBaseTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    DrawTypePickerItem(*cboOutriggerBaseType, canvas, index, rect, selected);
}

void TFormCrane::cboSuperstructureTypeDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    DrawTypePickerItem(*cboSuperstructureType, canvas, index, rect, selected);
}

// The three building set style pickers draw the same way as the type pickers.
void TFormCrane::cboBuildingSetBaseStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    DrawTypePickerItem(*cboBuildingSetBaseStyle, canvas, index, rect, selected);
}

void TFormCrane::cboBuildingSetCabStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    DrawTypePickerItem(*cboBuildingSetCabStyle, canvas, index, rect, selected);
}

void TFormCrane::cboSuspensionStyleDrawItem(TCanvas* canvas, int index, const QRect& rect, bool selected)
{
    DrawTypePickerItem(*cboSuspensionStyle, canvas, index, rect, selected);
}
