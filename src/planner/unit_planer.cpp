/*
 * Builds the planner dialog in code and keeps it in step with the cPlaner it owns. The window
 * holds a tool strip, a sideways-scrolling control strip of coloured groups and an info strip.
 * Below them sit a tab widget with the elevation and rotation views or the load-chart grid, and a
 * fixed-width crane pane of configuration combos on stacked boom-type pages. The constructor wires
 * every combo to FillCascade through CascadeLevelOf and creates the planner with Busy set.
 * RedrawViews is the common drawing path, ApplyLanguage sets all texts, and eventFilter keeps view
 * geometry, combo tooltips and list widths current.
 */
#include "planner/unit_planer.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/unit_main.h"
#include "carrier/ckranoutriggerbase.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/tcanvas.h"
#include "controls/tcolors.h"
#include "controls/tspinbutton.h"
#include "controls/tstringgrid.h"
#include "crane/ckran.h"
#include "crane/cranetypepickers.h"
#include "loadchart/codecombo.h"
#include "loadchart/loadchartvocabulary.h"
#include "planner/ccranes.h"
#include "planner/cplaner.h"
#include "planner/elidedlabel.h"
#include "planner/plannercombos.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Creates a widget under parent and names it. A widget made with a null parent belongs to nobody
// until a scroll area or tab widget takes it.
template <typename T>
T* Make(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Plain text format shows chart and unit texts exactly as given, never as rich text markup.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = QString(), bool bold = false)
{
    auto* label = Make<QLabel>(parent, name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The box's width follows a minimum of eight characters rather than its longest item, so long
// stored values cannot widen the crane pane. Long texts are cut by ElidedItemText instead.
QComboBox* MakeCombo(QWidget* parent, const char* name)
{
    auto* combo = Make<QComboBox>(parent, name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    return combo;
}

// A group heading: bold on its colour, so the four groups of the control strip stand apart.
void Heading(QLabel* label, const QColor& colour)
{
    FillBackground(label, colour);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// A picture beside a value: a glyph in a larger font.
void Glyph(QLabel* label, const QString& glyph)
{
    label->setText(glyph);
    QFont font = label->font();
    // Scales the label's current point size by 1.5, so an 8 pt font becomes 12 pt.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
}

// A spin button or control and the picture beside it explain themselves with one text.
void SetHint(const QString& hint, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->setToolTip(hint);
}

bool IsOneOf(const QComboBox* combo, std::initializer_list<const QComboBox*> combos)
{
    // Compares pointers only: the combo must be one of the very objects listed.
    return std::find(combos.begin(), combos.end(), combo) != combos.end();
}

// A configuration combo's item text starts this far in from the item's left edge (DrawCodeTextItem);
// as much stays free at the right.
constexpr int kItemTextMargin = 2;

QString ElidedItemText(const QString& text, const QFont& font, int itemWidth)
{
    // The width left for text is the item width minus both margins. A 120-pixel item leaves 116
    // pixels, and a longer text is cut at the right with an ellipsis.
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, itemWidth - 2 * kItemTextMargin);
}

// Where the closed box draws its item.
QRect ClosedComboField(const QComboBox* combo)
{
    // Fills the style option the combo itself would paint with, so the returned rectangle is the
    // style's edit field inside the frame, the width the closed box really has for its text.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
}

} // namespace

TFormPlaner::TFormPlaner(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormPlaner");
    // Adds maximize and minimize buttons to the dialog's window frame.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    auto* whole = new QVBoxLayout(this);
    // No outer margins or spacing: the strips and the body meet the window edge and each other.
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);

    // Tool strip and control strip.
    auto* top = new QHBoxLayout;
    whole->addLayout(top);
    auto* tools = new QWidget(this);
    auto* toolsLayout = new QGridLayout(tools);
    // Heading of the tool group, laid across the three button columns above the zoom buttons.
    Panel14 = MakeLabel(tools, "Panel14");
    tbRasterverkleinern = Make<QToolButton>(tools, "tbRasterverkleinern");
    tbRastervergroessern = Make<QToolButton>(tools, "tbRastervergroessern");
    tbZoomAll = Make<QToolButton>(tools, "tbZoomAll");
    tbRasterverkleinern->setText("-");
    tbRastervergroessern->setText("+");
    tbZoomAll->setText("o");
    toolsLayout->addWidget(Panel14, 0, 0, 1, 3);
    toolsLayout->addWidget(tbRasterverkleinern, 1, 0);
    toolsLayout->addWidget(tbRastervergroessern, 1, 1);
    toolsLayout->addWidget(tbZoomAll, 1, 2);
    top->addWidget(tools);

    // The control strip scrolls sideways only. Its vertical bar stays off, so a narrow window
    // scrolls the strip instead of squeezing its groups.
    JvPageScroller2 = Make<QScrollArea>(this, "JvPageScroller2");
    JvPageScroller2->setWidgetResizable(true);
    JvPageScroller2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent; setWidget further down hands it to the scroll area.
    Panel40 = Make<QWidget>(nullptr, "Panel40");
    auto* strip = new QHBoxLayout(Panel40);
    top->addWidget(JvPageScroller2, 1);

    // Each group is a panel in the strip whose grid keeps row 0 for its heading across eight
    // columns. Callers get the grid back and place their controls from row 1 on.
    auto group = [&](QWidget*& panel, const char* name, QLabel*& heading, const char* headingName) {
        panel = Make<QWidget>(Panel40, name);
        auto* grid = new QGridLayout(panel);
        heading = MakeLabel(panel, headingName);
        grid->addWidget(heading, 0, 0, 1, 8);
        strip->addWidget(panel);
        return grid;
    };
    QGridLayout* main = group(pnlMainBoom, "pnlMainBoom", Panel39, "Panel39");
    // The telescope state shares the heading's bar, each in a box of its own so that a long state
    // widens the group instead of running into the heading.
    auto* mainHeading = Make<QWidget>(pnlMainBoom, "pnlMainBoomHeading");
    FillBackground(mainHeading, QColor(192, 192, 192));
    auto* mainHeadingRow = new QHBoxLayout(mainHeading);
    mainHeadingRow->setContentsMargins(0, 0, 0, 0);
    // The heading leaves the group grid for the bar's row. The bar then takes the heading's old
    // cell across all eight columns.
    main->removeWidget(Panel39);
    Panel39->setParent(mainHeading);
    mainHeadingRow->addWidget(Panel39, 1);
    lblInfoTelescope = MakeLabel(mainHeading, "lblInfoTelescope", "0-0-0-0-0 %");
    lblInfoTelescope->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mainHeadingRow->addWidget(lblInfoTelescope);
    main->addWidget(mainHeading, 0, 0, 1, 8);
    imgMainBoomLength = MakeLabel(pnlMainBoom, "imgMainBoomLength");
    lblInfoMainBoomLength = MakeLabel(pnlMainBoom, "lblInfoMainBoomLength", "0.0", true);
    lblM3 = MakeLabel(pnlMainBoom, "lblM3");
    lblInfoMainBoomExtensionLength = MakeLabel(pnlMainBoom, "lblInfoMainBoomExtensionLength", "0.0");
    lblVerlerM = MakeLabel(pnlMainBoom, "lblVerlerM");
    JvSpinButtonMainBoomLength = Make<TSpinButton>(pnlMainBoom, "JvSpinButtonMainBoomLength");
    imgMainBoomAngle = MakeLabel(pnlMainBoom, "imgMainBoomAngle");
    lblInfoMainBoomAngle = MakeLabel(pnlMainBoom, "lblInfoMainBoomAngle", "0.0", true);
    lblMainBoomAngleDegree = MakeLabel(pnlMainBoom, "lblMainBoomAngleDegree", QString(QChar(0x00B0)));
    JvSpinButtonMainBoomAngle = Make<TSpinButton>(pnlMainBoom, "JvSpinButtonMainBoomAngle");
    // The length and the extension length stand in column 1 over each other. The pictures, angle
    // and spin buttons span both rows.
    main->addWidget(imgMainBoomLength, 1, 0, 2, 1);
    main->addWidget(lblInfoMainBoomLength, 1, 1);
    main->addWidget(lblM3, 1, 2);
    main->addWidget(lblInfoMainBoomExtensionLength, 2, 1);
    main->addWidget(lblVerlerM, 2, 2);
    main->addWidget(JvSpinButtonMainBoomLength, 1, 3, 2, 1);
    main->addWidget(imgMainBoomAngle, 1, 4, 2, 1);
    main->addWidget(lblInfoMainBoomAngle, 1, 5, 2, 1);
    main->addWidget(lblMainBoomAngleDegree, 1, 6, 2, 1);
    main->addWidget(JvSpinButtonMainBoomAngle, 1, 7, 2, 1);

    QGridLayout* extension = group(pnlExtension, "pnlExtension", Panel42, "Panel42");
    // The eight extension controls sit in one row of their own box, and that box spans rows 1 and
    // 2 of the group grid.
    pnlKlappBewegen = Make<QWidget>(pnlExtension, "pnlKlappBewegen");
    auto* klapp = new QHBoxLayout(pnlKlappBewegen);
    klapp->setContentsMargins(0, 0, 0, 0);
    imgExtensionLength = MakeLabel(pnlKlappBewegen, "imgExtensionLength");
    lblInfoExtensionLength = MakeLabel(pnlKlappBewegen, "lblInfoExtensionLength", "0.0", true);
    lblM2 = MakeLabel(pnlKlappBewegen, "lblM2");
    JvSpinButtonExtensionLength = Make<TSpinButton>(pnlKlappBewegen, "JvSpinButtonExtensionLength");
    imgExtensionAngle = MakeLabel(pnlKlappBewegen, "imgExtensionAngle");
    lblInfoExtensionAngle = MakeLabel(pnlKlappBewegen, "lblInfoExtensionAngle", "0.0", true);
    lblGrad1 = MakeLabel(pnlKlappBewegen, "lblGrad1");
    JvSpinButtonExtensionAngle = Make<TSpinButton>(pnlKlappBewegen, "JvSpinButtonExtensionAngle");
    for (QWidget* w : std::initializer_list<QWidget*>{imgExtensionLength, lblInfoExtensionLength, lblM2,
                                                      JvSpinButtonExtensionLength, imgExtensionAngle,
                                                      lblInfoExtensionAngle, lblGrad1, JvSpinButtonExtensionAngle})
        klapp->addWidget(w);
    extension->addWidget(pnlKlappBewegen, 1, 0, 2, 8);

    QGridLayout* angles = group(pnlAngels, "pnlAngels", Panel46, "Panel46");
    Panel20 = MakeLabel(pnlAngels, "Panel20");
    // The heading is narrowed to three columns so Panel20 takes the other three. The chassis
    // controls then lie under Panel46 and the superstructure's under Panel20.
    angles->removeWidget(Panel46);
    angles->addWidget(Panel46, 0, 0, 1, 3);
    angles->addWidget(Panel20, 0, 3, 1, 3);
    imgChassis = MakeLabel(pnlAngels, "imgChassis");
    lblChassisAngle = MakeLabel(pnlAngels, "lblChassisAngle", "0", true);
    JvSpinButtonChassis = Make<TSpinButton>(pnlAngels, "JvSpinButtonChassis");
    imgSuperstructure = MakeLabel(pnlAngels, "imgSuperstructure");
    lblSuperstructureAngle = MakeLabel(pnlAngels, "lblSuperstructureAngle", "0", true);
    JvSpinButtonSuperstructure = Make<TSpinButton>(pnlAngels, "JvSpinButtonSuperstructure");
    angles->addWidget(imgChassis, 1, 0);
    angles->addWidget(lblChassisAngle, 1, 1);
    angles->addWidget(JvSpinButtonChassis, 1, 2);
    angles->addWidget(imgSuperstructure, 1, 3);
    angles->addWidget(lblSuperstructureAngle, 1, 4);
    angles->addWidget(JvSpinButtonSuperstructure, 1, 5);

    QGridLayout* load = group(pnlLastfalls, "pnlLastfalls", Panel44, "Panel44");
    imgLoadUpDown = MakeLabel(pnlLastfalls, "imgLoadUpDown");
    JvSpinButtonLoadUpDown = Make<TSpinButton>(pnlLastfalls, "JvSpinButtonLoadUpDown");
    pnlMobilkran = Make<QWidget>(pnlLastfalls, "pnlMobilkran");
    auto* mobil = new QHBoxLayout(pnlMobilkran);
    mobil->setContentsMargins(0, 0, 0, 0);
    Image19 = MakeLabel(pnlMobilkran, "Image19");
    // A plain container for two arrow buttons, left for previous and right for next, laid with no
    // gap between them.
    JvUpDownLoadCat = Make<QWidget>(pnlMobilkran, "JvUpDownLoadCat");
    auto* cat = new QHBoxLayout(JvUpDownLoadCat);
    cat->setContentsMargins(0, 0, 0, 0);
    cat->setSpacing(0);
    JvUpDownLoadCatPrevious = Make<QToolButton>(JvUpDownLoadCat, "JvUpDownLoadCatPrevious");
    JvUpDownLoadCatPrevious->setArrowType(Qt::LeftArrow);
    JvUpDownLoadCatNext = Make<QToolButton>(JvUpDownLoadCat, "JvUpDownLoadCatNext");
    JvUpDownLoadCatNext->setArrowType(Qt::RightArrow);
    cat->addWidget(JvUpDownLoadCatPrevious);
    cat->addWidget(JvUpDownLoadCatNext);
    pnlSelfErectingMobilCraneRopePosition = MakeLabel(pnlMobilkran, "pnlSelfErectingMobilCraneRopePosition", "0");
    mobil->addWidget(Image19);
    mobil->addWidget(JvUpDownLoadCat);
    mobil->addWidget(pnlSelfErectingMobilCraneRopePosition);
    load->addWidget(imgLoadUpDown, 1, 0);
    load->addWidget(JvSpinButtonLoadUpDown, 1, 1);
    load->addWidget(pnlMobilkran, 1, 2);
    // The trolley is a self-erecting crane's; a crane without charts never reaches the boom type
    // that would show it.
    pnlMobilkran->hide();
    // The stretch after the last group keeps all groups packed at the left of a wide strip.
    strip->addStretch(1);
    // The scroll area takes over Panel40 only after all groups are in it.
    JvPageScroller2->setWidget(Panel40);

    // Info strip.
    JvPageScroller1 = Make<QScrollArea>(this, "JvPageScroller1");
    JvPageScroller1->setWidgetResizable(true);
    JvPageScroller1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelInfo = Make<QWidget>(nullptr, "PanelInfo");
    auto* info = new QHBoxLayout(PanelInfo);
    info->setContentsMargins(4, 2, 4, 2);
    auto infoPanel = [&](QWidget*& panel, const char* name) {
        panel = Make<QWidget>(PanelInfo, name);
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(4, 2, 4, 2);
        info->addWidget(panel);
        return row;
    };
    QHBoxLayout* boom = infoPanel(pnlInfoBoom, "pnlInfoBoom");
    imgBoomHeight = MakeLabel(pnlInfoBoom, "imgBoomHeight");
    lblInfoRadiusHeight = MakeLabel(pnlInfoBoom, "lblInfoRadiusHeight", "0.0", true);
    lblM4 = MakeLabel(pnlInfoBoom, "lblM4");
    imgRadius = MakeLabel(pnlInfoBoom, "imgRadius");
    lblInfoRadius = MakeLabel(pnlInfoBoom, "lblInfoRadius", "0.0", true);
    lblM5 = MakeLabel(pnlInfoBoom, "lblM5");
    for (QWidget* w : std::initializer_list<QWidget*>{imgBoomHeight, lblInfoRadiusHeight, lblM4, imgRadius,
                                                      lblInfoRadius, lblM5})
        boom->addWidget(w);
    QHBoxLayout* loadInfo = infoPanel(pnlInfoLoad, "pnlInfoLoad");
    imgLoad = MakeLabel(pnlInfoLoad, "imgLoad");
    lblInfoLoadMax = MakeLabel(pnlInfoLoad, "lblInfoLoadMax", "0.0", true);
    lblTo2 = MakeLabel(pnlInfoLoad, "lblTo2");
    loadInfo->addWidget(imgLoad);
    loadInfo->addWidget(lblInfoLoadMax);
    loadInfo->addWidget(lblTo2);
    QHBoxLayout* pressure = infoPanel(pnlInfoPressure, "pnlInfoPressure");
    imgPressure = MakeLabel(pnlInfoPressure, "imgPressure");
    lblInfoPressure = MakeLabel(pnlInfoPressure, "lblInfoPressure", "0.0", true);
    lblPressureToken = MakeLabel(pnlInfoPressure, "lblPressureToken");
    pressure->addWidget(imgPressure);
    pressure->addWidget(lblInfoPressure);
    pressure->addWidget(lblPressureToken);
    info->addStretch(1);
    JvPageScroller1->setWidget(PanelInfo);
    // Only as high as its values, with room for the scroll bar of a narrow window.
    JvPageScroller1->setFixedHeight(PanelInfo->sizeHint().height() +
                                    JvPageScroller1->horizontalScrollBar()->sizeHint().height() +
                                    2 * JvPageScroller1->frameWidth());
    // With the fixed height, the info strip never grows with the window. For example, a 30-pixel
    // panel, a 12-pixel scroll bar and two 1-pixel frames give 44 pixels.
    whole->addWidget(JvPageScroller1);

    // Views and the crane pane.
    auto* body = new QHBoxLayout;
    // Stretch 1: the body takes all the height the three strips leave.
    whole->addLayout(body, 1);
    pnlPlaner = Make<QWidget>(this, "pnlPlaner");
    FillBackground(pnlPlaner, Qt::white);
    auto* planer = new QVBoxLayout(pnlPlaner);
    planer->setContentsMargins(0, 0, 0, 0);
    pgViews = Make<QTabWidget>(pnlPlaner, "pgViews");
    pgViews->setTabPosition(QTabWidget::South);
    planer->addWidget(pgViews);
    // This page has no layout. pnlPlanerResize places its three views and the help tabs in
    // quarters on every resize of the page (eventFilter).
    TabSheet3D = Make<QWidget>(nullptr, "TabSheet3D");
    KranView3DFront = Make<TKranView>(TabSheet3D, "KranView3DFront");
    KranView3DFromLeft = Make<TKranView>(TabSheet3D, "KranView3DFromLeft");
    KranView3DTop = Make<TKranView>(TabSheet3D, "KranView3DTop");
    pc3DHelpView = Make<QTabWidget>(TabSheet3D, "pc3DHelpView");
    TabSheetHelpView = Make<QWidget>(nullptr, "TabSheetHelpView");
    TabSheetRotate = Make<QWidget>(nullptr, "TabSheetRotate");
    // Page 0 stays hidden and page 1, the rotation view, is current. RedrawViews draws the
    // rotation view and the view arrow only while index 1 is current.
    pc3DHelpView->addTab(TabSheetHelpView, QString());
    pc3DHelpView->addTab(TabSheetRotate, QString());
    pc3DHelpView->setTabVisible(0, false);
    pc3DHelpView->setCurrentIndex(1);
    auto* rotate = new QVBoxLayout(TabSheetRotate);
    rotate->setContentsMargins(0, 0, 0, 0);
    KranViewRotate = Make<TKranView>(TabSheetRotate, "KranViewRotate");
    PanelRotateTool = Make<QWidget>(TabSheetRotate, "PanelRotateTool");
    auto* rotateTools = new QHBoxLayout(PanelRotateTool);
    rotateTools->setContentsMargins(0, 0, 0, 0);
    TrackBarRotating = Make<QSlider>(PanelRotateTool, "TrackBarRotating");
    TrackBarRotating->setOrientation(Qt::Horizontal);
    // The slider holds the rotation in whole degrees from 0 to 360, ten degrees per page step.
    TrackBarRotating->setRange(0, 360);
    TrackBarRotating->setPageStep(10);
    UpDownRotate = Make<QSpinBox>(PanelRotateTool, "UpDownRotate");
    // One step beyond each end of the slider's range lets UpDownRotateClick see the box run past
    // it. 361 is turned into 1 and -1 into 359 before the slider follows.
    UpDownRotate->setRange(-1, 361);
    rotateTools->addWidget(TrackBarRotating, 1);
    rotateTools->addWidget(UpDownRotate);
    rotate->addWidget(KranViewRotate, 1);
    rotate->addWidget(PanelRotateTool);
    for (TKranView* view : {KranView3DFront, KranView3DFromLeft, KranView3DTop, KranViewRotate})
        view->setFocusPolicy(Qt::StrongFocus);
    pgViews->addTab(TabSheet3D, QString());

    TabSheetTraglasttabelle = Make<QWidget>(nullptr, "TabSheetTraglasttabelle");
    auto* table = new QVBoxLayout(TabSheetTraglasttabelle);
    auto* tableTools = new QHBoxLayout;
    ToolButtonViewTraglast = Make<QToolButton>(TabSheetTraglasttabelle, "ToolButtonViewTraglast");
    ToolButtonViewStuetzkraft = Make<QToolButton>(TabSheetTraglasttabelle, "ToolButtonViewStuetzkraft");
    // Checkable and auto-exclusive, the two buttons act as a radio pair: checking one unchecks the
    // other.
    for (QToolButton* button : {ToolButtonViewTraglast, ToolButtonViewStuetzkraft}) {
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tableTools->addWidget(button);
    }
    ToolButtonViewTraglast->setChecked(true);
    tableTools->addStretch(1);
    table->addLayout(tableTools);
    // Starts as one header row and column around a single data cell, which sgTableDrawCell paints
    // as fixed cells plus one ordinary cell.
    sgTable = Make<TStringGrid>(TabSheetTraglasttabelle, "sgTable");
    sgTable->SetColCount(2);
    sgTable->SetRowCount(2);
    sgTable->SetFixedCols(1);
    sgTable->SetFixedRows(1);
    // The grid never takes keyboard focus.
    sgTable->setFocusPolicy(Qt::NoFocus);
    table->addWidget(sgTable, 1);
    lblWarningTabelle = MakeLabel(TabSheetTraglasttabelle, "lblWarningTabelle");
    lblWarningTabelle->setWordWrap(true);
    table->addWidget(lblWarningTabelle);
    pgViews->addTab(TabSheetTraglasttabelle, QString());
    body->addWidget(pnlPlaner, 1);

    cpgCrane = Make<QWidget>(this, "cpgCrane");
    // Wide enough for the longer German captions beside their choices.
    cpgCrane->setFixedWidth(360);
    // A single column: the crane data box at the top, with the space left over below it.
    auto* pane = new QVBoxLayout(cpgCrane);
    pane->setContentsMargins(2, 2, 2, 2);
    cpCranedata = Make<QGroupBox>(cpgCrane, "cpCranedata");
    pane->addWidget(cpCranedata);
    pane->addStretch(1);
    auto* data = new QVBoxLayout(cpCranedata);
    NotebookMain = Make<QStackedWidget>(cpCranedata, "NotebookMain");
    data->addWidget(NotebookMain);
    auto* page = new QWidget;
    NotebookMain->addWidget(page);
    auto* form = new QGridLayout(page);
    form->setContentsMargins(0, 0, 0, 0);
    form->setColumnStretch(1, 1);
    // The next free row of the crane form. It is shared by line, pnlBoomTypes and the check box,
    // so their order of calls is their order on screen.
    int row = 0;
    // Puts a caption in column 0 and its value in column 1 of the current row, then moves to the
    // next row.
    auto line = [&](QLabel*& caption, const char* captionName, QWidget* value) {
        caption = MakeLabel(page, captionName);
        caption->setWordWrap(true);
        form->addWidget(caption, row, 0);
        form->addWidget(value, row, 1);
        ++row;
    };
    // The crane's names have any length; cut to the pane, each shows its whole text as tooltip.
    auto value = [&](const char* name) {
        auto* label = Make<TElidedLabel>(page, name);
        label->setTextFormat(Qt::PlainText);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        // Takes the room the captions leave, whatever its text.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return label;
    };
    // The three value labels are made first because line places a widget that must already exist.
    lblCraneManufacturer = value("lblCraneManufacturer");
    lblCraneTitle = value("lblCraneTitle");
    lblCraneRegistrationNumber = value("lblCraneRegistrationNumber");
    line(lblManufacturer, "lblManufacturer", lblCraneManufacturer);
    line(lblTitle, "lblTitle", lblCraneTitle);
    line(lblRegistrationNo, "lblRegistrationNo", lblCraneRegistrationNumber);
    cbBoomType = MakeCombo(page, "cbBoomType");
    cbAddOn = MakeCombo(page, "cbAddOn");
    cboOperationMode = MakeCombo(page, "cboOperationMode");
    cbCounterweight = MakeCombo(page, "cbCounterweight");
    cbCentralCounterweight = MakeCombo(page, "cbCentralCounterweight");
    cbSuspendCounterweight = MakeCombo(page, "cbSuspendCounterweight");
    cboWorkingArea = MakeCombo(page, "cboWorkingArea");
    cboOutriggerBase = MakeCombo(page, "cboOutriggerBase");
    cboTippingLoad = MakeCombo(page, "cboTippingLoad");
    line(lblBoomType, "lblBoomType", cbBoomType);
    line(lblAddOn, "lblAddOn", cbAddOn);
    line(lblOperationMode, "lblOperationMode", cboOperationMode);
    line(lblCounterWeight, "lblCounterWeight", cbCounterweight);
    line(lblCentralCounterWeight, "lblCentralCounterWeight", cbCentralCounterweight);
    line(lblSuspendCounterWeight, "lblSuspendCounterWeight", cbSuspendCounterweight);
    line(lblWorkingArea, "lblWorkingArea", cboWorkingArea);
    line(lblOutriggerBase, "lblOutriggerBase", cboOutriggerBase);
    line(lblTippingLoad, "lblTippingLoad", cboTippingLoad);

    pnlBoomTypes = Make<QWidget>(page, "pnlBoomTypes");
    auto* types = new QVBoxLayout(pnlBoomTypes);
    types->setContentsMargins(0, 0, 0, 0);
    nbTypen = Make<QStackedWidget>(pnlBoomTypes, "nbTypen");
    types->addWidget(nbTypen);
    // The boom-type notebook takes one full-width row between the tipping load line and the boom
    // length line.
    form->addWidget(pnlBoomTypes, row++, 0, 1, 2);
    // One notebook page: its heading, then caption and combo lines.
    auto typePage = [&](QLabel*& heading, const char* headingName) {
        auto* typePage = new QWidget;
        auto* column = new QVBoxLayout(typePage);
        column->setContentsMargins(0, 0, 0, 0);
        // A null heading name gives a page without a heading, and the heading reference is then
        // left as it was.
        if (headingName) {
            heading = MakeLabel(typePage, headingName);
            // Some boom types are named at length (in German above all).
            heading->setWordWrap(true);
            column->addWidget(heading);
        }
        auto* grid = new QGridLayout;
        grid->setColumnStretch(1, 1);
        column->addLayout(grid);
        column->addStretch(1); // the space left over stays below the last line
        nbTypen->addWidget(typePage);
        return std::pair{typePage, grid};
    };
    // Adds a caption and combo pair on the page grid's next row, so lines stack in call order.
    auto pageLine = [](std::pair<QWidget*, QGridLayout*> p, QLabel*& caption, const char* captionName,
                       QComboBox*& combo, const char* comboName) {
        const int at = p.second->rowCount();
        caption = MakeLabel(p.first, captionName);
        caption->setWordWrap(true);
        combo = MakeCombo(p.first, comboName);
        p.second->addWidget(caption, at, 0);
        p.second->addWidget(combo, at, 1);
    };
    // Pages enter the stack in this order. Panel7's page is index 0, Panel73's is 6, and the page
    // without heading is 7.
    typePage(Panel7, "Panel7");
    auto page1 = typePage(Panel9, "Panel9");
    pageLine(page1, StaticText7, "StaticText7", cbMainBoomLengthExtension, "cbMainBoomLengthExtension");
    pageLine(page1, StaticText6, "StaticText6", cbBoomExtensionAngle, "cbBoomExtensionAngle");
    auto page2 = typePage(Panel10, "Panel10");
    pageLine(page2, StaticText9, "StaticText9", cbHydMainBoomLength, "cbHydMainBoomLength");
    pageLine(page2, StaticText5, "StaticText5", cbMainBoomExtensionLength, "cbMainBoomExtensionLength");
    pageLine(page2, StaticText8, "StaticText8", cbHyraulicJibAngle, "cbHyraulicJibAngle");
    // On the page but in no layout and hidden. It is not one of the configuration combos, so it
    // gets neither item painting nor a cascade link.
    cboHydrauKlappWinkel = Make<QComboBox>(page2.first, "cboHydrauKlappWinkel");
    cboHydrauKlappWinkel->hide();
    auto page3 = typePage(Panel11, "Panel11");
    pageLine(page3, StaticText10, "StaticText10", cbStarrHALaenge, "cbStarrHALaenge");
    pageLine(page3, StaticText3, "StaticText3", cbStarrHAVerlaengerung, "cbStarrHAVerlaengerung");
    pageLine(page3, StaticText12, "StaticText12", cbStarrAbgewinkelt, "cbStarrAbgewinkelt");
    auto page4 = typePage(Panel13, "Panel13");
    pageLine(page4, StaticText11, "StaticText11", cbWippHALaenge, "cbWippHALaenge");
    pageLine(page4, StaticText4, "StaticText4", cbWippHAVerlaengerung, "cbWippHAVerlaengerung");
    pageLine(page4, StaticText13, "StaticText13", cbWippHAWinkel, "cbWippHAWinkel");
    pageLine(page4, StaticText14, "StaticText14", cbWippWippeWinkel, "cbWippWippeWinkel");
    auto page5 = typePage(Panel12, "Panel12");
    pageLine(page5, stxtShortJib, "stxtShortJib", cbSpitzlaenge, "cbSpitzlaenge");
    pageLine(page5, StaticText2, "StaticText2", cbMontagewinkel, "cbMontagewinkel");
    auto page6 = typePage(Panel73, "Panel73");
    pageLine(page6, Label51, "Label51", cboMobilbaukranWinkel, "cboMobilbaukranWinkel");
    pageLine(page6, Label52, "Label52", cboMobilbaukranAuslegerUK, "cboMobilbaukranAuslegerUK");
    lblminHakenhoehe = MakeLabel(page6.first, "lblminHakenhoehe", "1");
    lblminHakenhoehe->hide();
    // The last page has no heading and no lines.
    QLabel* noHeading = nullptr;
    typePage(noHeading, nullptr);

    cboBoomLength = MakeCombo(page, "cboBoomLength");
    // Disabled and outside ConfigurationCombos. Its only link is cboBoomLengthChange.
    cboBoomLength->setEnabled(false);
    line(lblBoomLength, "lblBoomLength", cboBoomLength);
    cboRadius = Make<QComboBox>(page, "cboRadius");
    cboRadius->hide();
    cboTelescope = MakeCombo(page, "cboTelescope");
    // Tag -1 stands for no chart column. sgTableDrawCell then marks the boom length's column by
    // its header text, and UpdateTelescopeState sets the tag when it picks a state.
    SetComboTag(cboTelescope, -1);
    line(lblTelescope, "lblTelescope", cboTelescope);
    cbAutoTelescop = Make<QCheckBox>(page, "cbAutoTelescop");
    // The telescope state is chosen automatically until a state is picked by hand
    // (cbBoomTypeChange).
    cbAutoTelescop->setChecked(true);
    form->addWidget(cbAutoTelescop, row++, 0, 1, 2);
    edtAngledAfter = Make<QLineEdit>(page, "edtAngledAfter");
    edtAngledAfter->setEnabled(false);
    line(lblAngledAfter, "lblAngledAfter", edtAngledAfter);
    body->addWidget(cpgCrane);

    Heading(Panel14, QColor(192, 192, 192));
    Heading(Panel39, QColor(192, 192, 192));
    Heading(Panel42, QColor(204, 255, 204));
    Heading(Panel44, QColor(128, 224, 128));
    Heading(Panel46, QColor(255, 200, 128));
    Heading(Panel20, QColor(255, 200, 128));
    for (QLabel* heading : {Panel7, Panel9, Panel10, Panel11, Panel13, Panel12, Panel73})
        Heading(heading, QColor(192, 192, 192));
    // Each picture label shows a Unicode symbol at 1.5 times its font, centred.
    Glyph(imgMainBoomLength, QString(QChar(0x2194)));
    Glyph(imgMainBoomAngle, QString(QChar(0x2220)));
    Glyph(imgExtensionLength, QString(QChar(0x2194)));
    Glyph(imgExtensionAngle, QString(QChar(0x2220)));
    Glyph(imgChassis, QString(QChar(0x21BB)));
    Glyph(imgSuperstructure, QString(QChar(0x21BB)));
    Glyph(imgLoadUpDown, QString(QChar(0x2195)));
    Glyph(Image19, QString(QChar(0x2194)));
    Glyph(imgBoomHeight, QString(QChar(0x2195)));
    Glyph(imgRadius, QString(QChar(0x2194)));
    Glyph(imgLoad, QString(QChar(0x25BC)));
    Glyph(imgPressure, QString(QChar(0x21E9)));

    // The combos hold stored values; they show them as texts with units, tinted when they offer a choice.
    // A text wider than its item is cut with "…"; the open list widens to its widest item and the
    // closed box shows its whole text as tooltip (eventFilter).
    for (QComboBox* combo : ConfigurationCombos()) {
        // Each item is drawn in the canvas font. The stored value is turned into display text,
        // which is cut to the item's width.
        InstallPicturePicker(combo, 16, 0, [this, combo](TCanvas* canvas, int index, const QRect& rect, bool selected) {
            const QFont font = ToQFont(canvas->Font);
            DrawCodeTextItem(canvas, *combo, index, rect, selected, [&](const QString& item) {
                return ElidedItemText(ComboDisplayText(combo, item), font, rect.width());
            });
        });
        // Paint and resize events of the combo reach eventFilter, which refits its tooltip and
        // list width.
        combo->installEventFilter(this);
    }
    // Each configuration combo reports its own pointer, so cbBoomTypeChange can find its cascade
    // level.
    for (QComboBox* combo : ConfigurationCombos())
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { cbBoomTypeChange(combo); });
    // Boom length changes go to the planner directly, not through the cascade.
    connect(cboBoomLength, &QComboBox::currentIndexChanged, this, [this] { cboBoomLengthChange(); });
    connect(cbAutoTelescop, &QCheckBox::clicked, this, [this] { cbAutoTelescopClick(); });
    // Resizes of the 3D page relay out its views (eventFilter).
    TabSheet3D->installEventFilter(this);
    // The views keep every key for themselves; Esc still closes the planner from anywhere in it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QDialog::reject);
    // Both connect to widgets made above, so they must come after all widgets exist.
    ConnectControls();
    ConnectNavigation();

    // Planer stays null until here, and the handlers connected above test it before use. Busy is
    // set before ApplyLanguage and the index changes below, whose handlers redraw only while it is
    // clear.
    Planer = new cPlaner;
    Planer->SetOwner(this);
    Planer->Busy = true;
    ApplyLanguage();
    NotebookMain->setCurrentIndex(0);
    lblCraneManufacturer->setText(QString());
    lblCraneTitle->setText(QString());
    lblCraneRegistrationNumber->setText(QString());
    // Shows Panel73's page of the boom type notebook.
    nbTypen->setCurrentIndex(6);
    pgViews->setCurrentIndex(0);

    // The whole screen also where no window manager maximizes.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // Asks the window manager to maximize on top of the geometry already set.
    setWindowState(Qt::WindowMaximized);
}

TFormPlaner::~TFormPlaner()
{
    // The window hides only after this body: what its views report then must not reach the planner.
    for (TKranView* view : {KranView3DFront, KranView3DFromLeft, KranView3DTop, KranViewRotate})
        view->disconnect(this);
    // Null afterwards, so a handler still reached while the base class tears the window down finds
    // no planner.
    delete Planer;
    Planer = nullptr;
}

// The 26 combos that the cascade fills. Each gets custom item painting, the event filter and the
// cbBoomTypeChange connection. cboBoomLength, cboRadius and cboHydrauKlappWinkel are not among
// them.
QList<QComboBox*> TFormPlaner::ConfigurationCombos() const
{
    return {cbBoomType,           cbAddOn,           cboOperationMode,        cbCounterweight,
            cbCentralCounterweight, cbSuspendCounterweight, cboWorkingArea,  cboOutriggerBase,
            cboTippingLoad,       cbMainBoomLengthExtension, cbBoomExtensionAngle, cbHydMainBoomLength,
            cbMainBoomExtensionLength, cbHyraulicJibAngle, cbStarrHALaenge, cbStarrHAVerlaengerung,
            cbStarrAbgewinkelt,   cbWippHALaenge,    cbWippHAVerlaengerung,   cbWippHAWinkel,
            cbWippWippeWinkel,    cbSpitzlaenge,     cbMontagewinkel,         cboMobilbaukranWinkel,
            cboMobilbaukranAuslegerUK, cboTelescope};
}

// Sets every caption, tab text, unit label and tooltip from LangText. The unit texts come from
// QelMain and stay empty while it is null, so unit labels and suffixes then show nothing. Calling
// it again sets all texts afresh.
void TFormPlaner::ApplyLanguage()
{
    const QString length = QelMain ? QelMain->LengthUnitText() : QString();
    const QString weight = QelMain ? QelMain->WeightUnitText() : QString();
    const QString force = QelMain ? QelMain->ForceUnitText() : QString();

    setWindowTitle(LangText("View"));
    lblWarningTabelle->setText(LangText("WARNWarning"));
    Panel20->setText(LangText("superstructure"));
    pgViews->setTabText(pgViews->indexOf(TabSheet3D), LangText("Planer.rb3Views.Caption"));
    pgViews->setTabText(pgViews->indexOf(TabSheetTraglasttabelle), LangText("Planer.rbChart.Caption"));
    pc3DHelpView->setTabText(pc3DHelpView->indexOf(TabSheetHelpView), LangText("Planer.pnlHelpingview.Caption"));
    pc3DHelpView->setTabText(pc3DHelpView->indexOf(TabSheetRotate), LangText("Planer.rbRotationView.Caption"));
    lblGrad1->setText(LangText("_angle"));
    cpCranedata->setTitle(LangText("cranedata"));
    cbAutoTelescop->setText(LangText("Planer.cbAutoTelescop.Caption"));

    // The leading space keeps each heading's text off the edge of its coloured bar.
    Panel14->setText(" " + LangText("view"));
    Panel39->setText(" " + LangText("mainboom"));
    Panel42->setText(" " + LangText("extension"));
    Panel44->setText(" " + LangText("load"));
    Panel46->setText(" " + LangText("chassis"));

    // The notebook page headings are indented five spaces.
    const QString pageIndent(5, QLatin1Char(' '));
    Panel7->setText(pageIndent + LangText("mainboom"));
    Panel9->setText(pageIndent + LangText("boomextension"));
    Panel10->setText(pageIndent + LangText("hydraulicjibunderload"));
    Panel11->setText(pageIndent + LangText("jib"));
    Panel13->setText(pageIndent + LangText("luffingjib"));
    Panel12->setText(pageIndent + LangText("shortjib"));
    Panel73->setText(pageIndent + LangText("selferectingmobilecranes"));

    lblManufacturer->setText(LangText("manufacturer") + ":");
    lblTitle->setText(LangText("title") + ":");
    lblRegistrationNo->setText(LangText("registrationno") + ":");
    lblBoomType->setText(LangText("boomtype") + ":");
    lblAddOn->setText(LangText("additonal") + ":");
    lblOperationMode->setText(LangText("operatingmode") + ":");
    lblCounterWeight->setText(LangText("counterweight") + ":");
    lblCentralCounterWeight->setText(LangText("centralcounterweight") + ":");
    lblSuspendCounterWeight->setText(LangText("suspendcounterweight") + ":");
    lblWorkingArea->setText(LangText("workingarea") + ":");
    lblOutriggerBase->setText(LangText("outriggerbase") + ":");
    lblTippingLoad->setText(LangText("tippingload") + ":");
    lblAngledAfter->setText(LangText("Planer.lblOffSetAngleOfExtensionTo.Caption") + ":");
    lblBoomLength->setText(LangText("boomlength") + ":");
    lblTelescope->setText(LangText("telescope") + ":");
    // One text serves all four main boom length captions, one on each boom type page that has that
    // line.
    const QString mainBoomLength = LangText("mainboomlength") + ":";
    for (QLabel* label : {StaticText7, StaticText9, StaticText10, StaticText11})
        label->setText(mainBoomLength);
    const QString angled = LangText("angled") + ":";
    for (QLabel* label : {StaticText6, StaticText12, StaticText2})
        label->setText(angled);
    const QString boomExtension = LangText("boomextension") + ":";
    for (QLabel* label : {StaticText5, StaticText3, StaticText4})
        label->setText(boomExtension);
    StaticText8->setText(LangText("Planer.HydraulicOffSetable.Caption") + ":");
    StaticText13->setText(LangText("mainboomangle") + ":");
    StaticText14->setText(LangText("lufferangled") + ":");
    stxtShortJib->setText(LangText("jiblength") + ":");
    Label51->setText(LangText("boomangle") + ":");
    Label52->setText(LangText("mindistanceboombottom") + ":");

    // Each chart button names its chart with the unit in parentheses. With "t" as weight unit, the
    // load chart reads "<caption> (t)".
    ToolButtonViewTraglast->setText(LangText("LoadData.LoadCapacityChart.Caption") + " (" + weight + ")");
    ToolButtonViewStuetzkraft->setText(LangText("LoadData.PressureChart.Caption") + " (" + force + ")");
    lblTo2->setText(LangText("max") + " " + weight);
    lblPressureToken->setText(force);
    for (QLabel* label : {lblM2, lblM3, lblM4, lblM5, lblVerlerM})
        label->setText(length);

    // Each spin button and the picture beside it share one tooltip.
    SetHint(LangText("Planer.JvSpinButtonSuperstructure.Hint"), {JvSpinButtonSuperstructure, imgSuperstructure});
    SetHint(LangText("Planer.JvSpinButtonChassis.Hint"), {JvSpinButtonChassis, imgChassis});
    SetHint(LangText("Planer.JvUpDownLoadCat.Hint"), {JvUpDownLoadCat, Image19});
    SetHint(LangText("Planer.JvSpinButtonLoadUpDown.Hint"), {JvSpinButtonLoadUpDown, imgLoadUpDown});
    SetHint(LangText("Planer.JvSpinButtonExtensionAngle.Hint"), {JvSpinButtonExtensionAngle, imgExtensionAngle});
    SetHint(LangText("Planer.JvSpinButtonExtensionLength.Hint"), {JvSpinButtonExtensionLength, imgExtensionLength});
    SetHint(LangText("Planer.JvSpinButtonMainBoomAngle.Hint"), {JvSpinButtonMainBoomAngle, imgMainBoomAngle});
    SetHint(LangText("Planer.JvSpinButtonMainBoomLength.Hint"), {JvSpinButtonMainBoomLength, imgMainBoomLength});
    SetHint(LangText("Planer.tbZoomAll.Hint"), {tbZoomAll});
    SetHint(LangText("Planer.tbEnlargeGrid.Hint"), {tbRastervergroessern});
    SetHint(LangText("Planer.tbReduceGrid.Hint"), {tbRasterverkleinern});
    SetHint(LangText("Planer.cbAutoTelescop.Hint"), {cbAutoTelescop});
    SetHint(LangText("load"), {imgLoad});
    SetHint(LangText("outriggerpressure"), {imgPressure});
    SetHint(LangText("boomradius"), {imgRadius});
    SetHint(LangText("boomheight"), {imgBoomHeight});
    SetHint(LangText("extensionlength"), {lblInfoExtensionLength});
    SetHint(LangText("extensionangle"), {lblInfoExtensionAngle});
}

void TFormPlaner::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program requested starts the planner. A spontaneous one sent by the window
    // system, such as restoring a minimized window, does not.
    if (!event->spontaneous())
        FormShow();
}

void TFormPlaner::FormShow()
{
    // Starts the planner before the views are laid out, since pnlPlanerResize ends in a redraw.
    Planer->Start(1);
    pnlPlanerResize();
}

void TFormPlaner::pnlPlanerResize()
{
    // Integer halves of the page. An 801 by 601 page gives 400 by 300 quarters and leaves a
    // one-pixel strip at the right and bottom.
    const int w = TabSheet3D->width() / 2;
    const int h = TabSheet3D->height() / 2;
    // Front at top left, from-left at top right, top at bottom left and the help tabs at bottom
    // right.
    KranView3DFront->setGeometry(0, 0, w, h);
    KranView3DFromLeft->setGeometry(w, 0, w, h);
    KranView3DTop->setGeometry(0, h, w, h);
    pc3DHelpView->setGeometry(w, h, w, h);
    RedrawViews();
}

void TFormPlaner::RedrawViews()
{
    // Nothing is drawn while the planner is busy. This covers the whole constructor, whose signals
    // reach this method.
    if (Planer->Busy)
        return;
    const cKran* kran = Planer->Cranes->SelectedKran();
    // No drawing without a selected crane and a valid crane id.
    if (!kran || Planer->Cranes->CraneId() == -1)
        return;
    // The info strip and telescope state are brought up to date before any view is drawn.
    // UpdateTelescopeState works only while its pending flag is set.
    Planer->Cranes->UpdateInfoPanel();
    Planer->UpdateTelescopeState();
    try {
        // Draws the given view type into the view's bitmap at its full size. View types 0, 1 and 2
        // are front, top and from-left, as in ElevationViewType, and 4 is the rotation view.
        auto draw = [this](TKranView* view, int viewType) {
            TBitmap* bitmap = view->Bitmap;
            Planer->DrawView(bitmap->Canvas(), viewType, 0, 0, view->width(), view->height());
        };
        if (pgViews->currentIndex() == 0) {
            if (pc3DHelpView->currentIndex() == 1) {
                draw(KranViewRotate, 4);
                KranViewRotate->Refresh();
            }
            // The top view is drawn before the arrow, so the arrow lies over its picture.
            draw(KranView3DTop, 1);
            if (pc3DHelpView->currentIndex() == 1)
                Planer->DrawViewArrow(KranView3DTop->Bitmap->Canvas(), KranView3DTop->height(),
                                      KranView3DTop->width(), 0, 0);
            KranView3DTop->Refresh();
            draw(KranView3DFront, 0);
            KranView3DFront->Refresh();
            draw(KranView3DFromLeft, 2);
            KranView3DFromLeft->Refresh();
        } else if (pgViews->currentIndex() == 1) {
            // On the chart page the planner only fills the grid, and no view is drawn.
            Planer->FillLoadTableGrid(sgTable);
        }
    } catch (...) {
        // The next redraw starts afresh.
    }
}

// Maps each configuration combo to the level from which FillCascade refills. The main chain runs 1
// to 9, and each boom type page has its own run (10, 20-22, 30-31, 40-43, 50, 61). Level 100 is
// shared by the telescope and the last combo of some pages. Any other widget gives -1, which
// eventFilter uses to leave it alone.
int TFormPlaner::CascadeLevelOf(const QComboBox* combo) const
{
    const std::pair<const QComboBox*, int> levels[] = {
        {cbBoomType, 1},
        {cbAddOn, 2},
        {cboOperationMode, 3},
        {cbCounterweight, 4},
        {cbCentralCounterweight, 5},
        {cbSuspendCounterweight, 6},
        {cboWorkingArea, 7},
        {cboOutriggerBase, 8},
        {cboTippingLoad, 9},
        {cbMainBoomLengthExtension, 10},
        {cbBoomExtensionAngle, 100},
        {cbHydMainBoomLength, 20},
        {cbMainBoomExtensionLength, 21},
        {cbHyraulicJibAngle, 22},
        {cbStarrHALaenge, 30},
        {cbStarrHAVerlaengerung, 31},
        {cbStarrAbgewinkelt, 100},
        {cbWippHALaenge, 40},
        {cbWippHAVerlaengerung, 41},
        {cbWippHAWinkel, 42},
        {cbWippWippeWinkel, 43},
        {cbSpitzlaenge, 50},
        {cbMontagewinkel, 100},
        {cboMobilbaukranWinkel, 61},
        {cboMobilbaukranAuslegerUK, 100},
        {cboTelescope, 100},
    };
    // A linear search over the 26 entries; the first match wins.
    for (const auto& [candidate, level] : levels)
        if (candidate == combo)
            return level;
    return -1;
}

void TFormPlaner::cbBoomTypeChange(QComboBox* sender)
{
    if (sender == cboTelescope) {
        // A telescope state chosen by hand ends the automatic choice; the box's click runs the cascade.
        if (cbAutoTelescop->isChecked()) {
            // setChecked does not emit clicked, so the click handler is called here directly.
            cbAutoTelescop->setChecked(false);
            cbAutoTelescopClick();
        } else {
            Planer->FillCascade(100);
        }
        return;
    }
    // Any other combo refills from its own level, and one outside the table triggers nothing.
    const int level = CascadeLevelOf(sender);
    if (level >= 0)
        Planer->FillCascade(level);
}

// Boom length has a path of its own in the planner rather than a cascade level.
void TFormPlaner::cboBoomLengthChange() { Planer->BoomLengthChanged(); }

void TFormPlaner::cbAutoTelescopClick()
{
    // Refills from the telescope level, unless the planner is busy.
    if (!Planer->Busy)
        Planer->FillCascade(100);
}

// Turns a stored item value into the text a combo shows. Code combos go through their vocabulary
// lookups and telescope states through their caption. Angle, length and weight combos get their
// unit after a space, and any other combo shows the value itself. With "m" as length unit, a
// length combo holding "12.5" shows "12.5 m".
QString TFormPlaner::ComboDisplayText(const QComboBox* combo, const QString& s) const
{
    if (combo == cbBoomType)
        return BoomTypeText(StrToIntDef(s, -1));
    if (combo == cbAddOn)
        return BoomAdditionText(StrToIntDef(s, -1));
    if (combo == cboWorkingArea)
        return WorkingRangeText(StrToIntDef(s, -1));
    if (combo == cboOperationMode)
        return OperatingModeText(s);
    const QString length = QelMain ? QelMain->LengthUnitText() : QString();
    if (combo == cboOutriggerBase) {
        // Codes for work without outriggers are no width and carry no unit.
        const QString text = OutriggerBaseText(s);
        // Values of 0.01 or less, including text that does not parse and so reads as 0, show
        // without a unit.
        return StrToFloatDef(s, 0) > 0.01 ? text + " " + length : text;
    }
    if (combo == cboTelescope)
        return combo->currentIndex() >= 0 ? TelescopeStateCaption(s) : QStringLiteral(" %");
    if (IsOneOf(combo, {cbBoomExtensionAngle, cbHyraulicJibAngle, cbStarrAbgewinkelt, cbWippHAWinkel,
                        cbWippWippeWinkel, cbMontagewinkel, cboMobilbaukranWinkel}))
        return s + " " + LangText("_angle");
    if (IsOneOf(combo, {cbMainBoomLengthExtension, cbHydMainBoomLength, cbMainBoomExtensionLength, cbStarrHALaenge,
                        cbStarrHAVerlaengerung, cbWippHALaenge, cbWippHAVerlaengerung, cbSpitzlaenge,
                        cboMobilbaukranAuslegerUK}))
        return s + " " + length;
    if (IsOneOf(combo, {cbCounterweight, cbCentralCounterweight, cbSuspendCounterweight}))
        return s + " " + (QelMain ? QelMain->WeightUnitText() : QString());
    return s;
}

// The text the closed box shows: the display text cut to its edit field. It is empty for a null
// combo or one without a current item.
QString TFormPlaner::ComboShownText(const QComboBox* combo) const
{
    if (!combo || combo->currentIndex() < 0)
        return {};
    return ElidedItemText(ComboDisplayText(combo, combo->currentText()), ToQFont(PickerFont(*combo)),
                          ClosedComboField(combo).width());
}

void TFormPlaner::FitComboTexts(QComboBox* combo)
{
    // Without a current item the whole text is empty, and so is the tooltip.
    const QString whole = combo->currentIndex() >= 0 ? ComboDisplayText(combo, combo->currentText()) : QString();
    // The tooltip carries the whole text only when the closed box had to cut it.
    const QString hint = ComboShownText(combo) == whole ? QString() : whole;
    // This runs on every paint of the combo, so an unchanged tooltip is left alone.
    if (combo->toolTip() != hint)
        combo->setToolTip(hint);
    const QFontMetrics metrics(ToQFont(PickerFont(*combo)));
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(ComboDisplayText(combo, combo->itemText(i))));
    QAbstractItemView* list = combo->view();
    // Room for a scroll bar only when the list has more items than it shows at once.
    const int scrollBar = combo->count() > combo->maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    // A widest text of 100 pixels, 2-pixel margins, a 1-pixel frame and no scroll bar give a
    // minimum list width of 106 pixels.
    list->setMinimumWidth(widest + 2 * kItemTextMargin + 2 * list->frameWidth() + scrollBar);
}

bool TFormPlaner::eventFilter(QObject* watched, QEvent* event)
{
    // Every event still goes on to QDialog's filter, and its result is returned, so no event is
    // swallowed here.
    if (watched == TabSheet3D && event->type() == QEvent::Resize) {
        pnlPlanerResize();
    } else if (watched == TabSheetRotate && event->type() == QEvent::Resize) {
        TabSheetRotateResize();
    } else if (event->type() == QEvent::Paint || event->type() == QEvent::Resize) {
        // The cascade fills the combos with their signals blocked: a repaint is the one sure sign
        // of a new text.
        auto* combo = qobject_cast<QComboBox*>(watched);
        // Only configuration combos have a cascade level, so any other painted or resized widget
        // is left alone.
        if (combo && CascadeLevelOf(combo) >= 0)
            FitComboTexts(combo);
    }
    return QDialog::eventFilter(watched, event);
}
