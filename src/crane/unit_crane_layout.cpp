// The crane editor's controls and their arrangement. Captions, hints and unit texts come from the
// text table later; only the texts that never change are set here.
#include "crane/unit_crane.h"

#include "app/myutils.h"
#include "controls/kranimage.h"
#include "controls/namedwidgets.h"
#include "controls/tcolors.h"
#include "controls/tpanel.h"
#include "controls/tspinbutton.h"
#include "crane/boompagepictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QScrollArea>
#include <QVBoxLayout>

#include <initializer_list>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using K = TEditKeyKind;
using C = TEditChangeKind;

// Master-data row: highlight tag 0, the header store step and no preview redraw. Only the key step
// varies, e.g. Header("edtDataVersion", K::DataVersion) gives {"edtDataVersion", 0, DataVersion,
// Header, false, false}, and a title gets K::None so any text may be typed.
constexpr TCraneEditWiring Header(const char* name, TEditKeyKind key)
{
    return {name, 0, key, C::Header, false, false};
}
// Dimension row: the number key filter, the plain store step and a redraw of the preview, with
// `tag` as the row's highlight number. For example, Dimension("edt0ChassisWidth", 11) yields
// {"edt0ChassisWidth", 11, Number, Dimension, true, false}.
constexpr TCraneEditWiring Dimension(const char* name, int tag)
{
    return {name, tag, K::Number, C::Dimension, true, false};
}
// Boom row: filtered and stored like a dimension, but with tag 0, no redraw and the Boom flag set.
// The last loop of CreateControls gives each such edit its drawing default by that flag.
constexpr TCraneEditWiring Boom(const char* name)
{
    return {name, 0, K::Number, C::Dimension, false, true};
}

// One row per edit, matched to controls only by object name, so each Name must equal the name the
// layout below gives its QLineEdit; the final loop of CreateControls skips a name it cannot find.
// The same measure on different chassis pages shares one tag (edt0 to edt3ChassisLength all use
// 10). edtAxles is the one row with the Axles key and change kinds. The array has static storage,
// so the span that CraneEditWiring returns stays valid for the whole run.
constexpr TCraneEditWiring kEdits[] = {
    // Master data.
    Header("edtTitle", K::None),
    Header("edtSerialNo", K::None),
    Header("edtSource", K::None),
    Header("edtLoadCapacity", K::Number),
    Header("edtMaxMainBoomLength", K::Number),
    Header("edtUUID", K::None),
    Header("edtDataVersion", K::DataVersion),
    // Pivot.
    Dimension("edtRotationCenterFromBack", 3),
    Dimension("edtHeightBoomSlewingPoint", 4),
    Dimension("edtRotationCenterToBoomSlewingPoint", 5),
    // Chassis pages.
    Dimension("edt0ChassisLength", 10),
    Dimension("edt0ChassisWidth", 11),
    Dimension("edt0ChassisHeight", 12),
    Dimension("edt0ChassisBetweenHeight", 13),
    Dimension("edt0ChassisBetweenLength", 14),
    Dimension("edt0GroundClearance", 15),
    Dimension("edt1ChassisLength", 10),
    Dimension("edt1ChassisWidth", 11),
    Dimension("edt1ChassisHeight", 12),
    Dimension("edt1GroundClearance", 15),
    Dimension("edt2ChassisLength", 10),
    Dimension("edt2ChassisWidth", 11),
    Dimension("edt2ChassisHeight", 12),
    Dimension("edt2ChassisBetweenHeight", 13),
    Dimension("edt2GroundClearance", 15),
    Dimension("edt2ChassisLengthFront", 36),
    Dimension("edt2ChassisLengthBack", 37),
    Dimension("edt2ChassisCapDriverWidth", 38),
    Dimension("edt3ChassisLength", 10),
    Dimension("edt3ChassisWidth", 11),
    Dimension("edt3ChassisHeight", 12),
    Dimension("edt3GroundClearance", 15),
    // Wheels and crawler chain.
    {"edtAxles", 1, K::Axles, C::Axles, true, false},
    Dimension("edtWheelWidth", -1),
    Dimension("edtChainHeight", 0),
    Dimension("edtChainBetween", 0),
    Dimension("edtChainWidth", 0),
    Dimension("edtChainLength", 0),
    Dimension("edtChainAxle", 0),
    // The outrigger base list is edited in its own dialog.
    {"edtOutriggerBase", 6, K::None, C::None, false, false},
    // Superstructure bodies.
    Dimension("edt1SuperstructureLengthFront", 20),
    Dimension("edt1SuperstructureLengthBack", 21),
    Dimension("edt1SuperstructureHeight", 22),
    Dimension("edt1SuperstructureLeftToRotationCenter", 25),
    Dimension("edt1SuperstructureCapDriverWidth", 23),
    Dimension("edt1SuperstructureWidth", 24),
    Dimension("edt1RotationRadius", -1),
    Dimension("edt2SuperstructureLength", 39),
    Dimension("edt2SuperstructureHeight", 40),
    Dimension("edt2SuperstructureLeftToRotationCenter", 41),
    Dimension("edt2SuperstructureDepth", 42),
    Dimension("edt2RotationRadius", -1),
    // Composed superstructure.
    Dimension("edtSuperstructureBaseHeight", 0),
    Dimension("edtBasePositionX", 0),
    Dimension("edtBasePositionY", 0),
    Dimension("edtBase1Width", 0),
    Dimension("edtBase1Length", 0),
    Dimension("edtBase1Height", 0),
    Dimension("edtBase2Width", 0),
    Dimension("edtBase2Length", 0),
    Dimension("edtBase2Height", 0),
    Dimension("edtBase2Width2", 0),
    Dimension("edtBase2Length2", 0),
    Dimension("edtBase3Width", 0),
    Dimension("edtBase3Length", 0),
    Dimension("edtBase3Height", 0),
    Dimension("edtCabPositionX", 0),
    Dimension("edtCabPositionY", 0),
    Dimension("edtCabWidth", 0),
    Dimension("edtCab1Length1", 0),
    Dimension("edtCab1Length2", 0),
    Dimension("edtCab1Height1", 0),
    Dimension("edtCab1Height2", 0),
    Dimension("edtSuspensionPositionX", 0),
    Dimension("edtSuspensionPositionY", 0),
    Dimension("edtSuspensionWidth", 0),
    Dimension("edtSuspension1Length1", 0),
    Dimension("edtSuspension1Length2", 0),
    Dimension("edtSuspension1Length3", 0),
    Dimension("edtSuspension1Length4", 0),
    Dimension("edtSuspension1Height1", 0),
    Dimension("edtSuspension1Height2", 0),
    Dimension("edtSuspension1Height3", 0),
    Dimension("edtSuspension2Length1", 0),
    Dimension("edtSuspension2Length2", 0),
    Dimension("edtSuspension2Length3", 0),
    Dimension("edtSuspension2Length4", 0),
    Dimension("edtSuspension2Length5", 0),
    Dimension("edtSuspension2Length6", 0),
    Dimension("edtSuspension2Length7", 0),
    Dimension("edtSuspension2Height1", 0),
    Dimension("edtSuspension2Height2", 0),
    Dimension("edtSuspension2Height3", 0),
    Dimension("edtSuspension2Height4", 0),
    Dimension("edtSuspension2Height5", 0),
    Dimension("edtSuspension3Length1", 0),
    Dimension("edtSuspension3Length2", 0),
    Dimension("edtSuspension3Length3", 0),
    Dimension("edtSuspension3Length4", 0),
    Dimension("edtSuspension3Height1", 0),
    Dimension("edtSuspension3Height2", 0),
    Dimension("edtSuspension3Height3", 0),
    Dimension("edtSuspension3Height4", 0),
    // Outrigger pages.
    Dimension("edtOutrigger1_1", 33),
    Dimension("edtOutrigger1_2", 32),
    Dimension("edtOutrigger1_3", 31),
    Dimension("edtOutrigger1_4", 30),
    Dimension("edtOutrigger2_1", 34),
    Dimension("edtOutrigger2_2", 35),
    Dimension("edtOutrigger2Angle", 0),
    Dimension("edtOutrigger3_1", 0),
    Dimension("edtOutrigger3_2", 0),
    Dimension("edtOutrigger3_3", 0),
    Dimension("edtOutrigger3Angle", 0),
    // Boom: stored, not previewed.
    Boom("edtBoomWidth"),
    Boom("edtPikeWidth"),
    Boom("edtSLPosition"),
    Boom("edtSLLength"),
    Boom("edtLufJibStyle1_Lenth1"),
    Boom("edtLufJibStyle1_Lenth2"),
    Boom("edtLufJibStyle1_Lenth3"),
    Boom("edtLufJibStyle1_Angle1"),
    Boom("edtLufJibStyle1_Angle2"),
    Boom("edtLufJibStyle2_Length1"),
    Boom("edtLufJibStyle2_Length2"),
    Boom("edtLufJibStyle2_Angle1"),
    Boom("edtSelfMobStyle1_Length1"),
    Boom("edtSelfMobStyle1_Length2"),
    Boom("edtSelfMobStyle1_Length3"),
    Boom("edtSelfMobStyle1_Length4"),
    Boom("edtSelfMobStyle1_Length5"),
    Boom("edtSelfMobStyle1_Length6"),
    Boom("edtSelfMobStyle1_Length7"),
    Boom("edtSelfMobStyle1_Length8"),
    Boom("edtSelfMobStyle1_Length9"),
    Boom("edtSelfMobStyle1_Length10"),
    Boom("edtSelfMobStyle1_Angle1"),
    Boom("edtSelfMobStyle2_Length1"),
    Boom("edtSelfMobStyle2_Length2"),
    Boom("edtSelfMobStyle2_Length3"),
    Boom("edtSelfMobStyle2_Length4"),
    Boom("edtSelfMobStyle2_Length5"),
    Boom("edtSelfMobStyle2_Length6"),
    Boom("edtSelfMobStyle2_Length7"),
    Boom("edtSelfMobStyle2_Length8"),
    Boom("edtSelfMobStyle2_Length9"),
    Boom("edtSelfMobStyle2_Length10"),
    Boom("edtSelfMobStyle2_Length11"),
    Boom("edtSelfMobStyle2_Length12"),
    Boom("edtSelfMobStyle2_Length13"),
    Boom("edtSelfMobStyle2_Angle1"),
    Boom("edtSelfMobStyle3_Length1"),
    Boom("edtSelfMobStyle3_Length2"),
    Boom("edtSelfMobStyle3_Length3"),
    Boom("edtSelfMobStyle3_Length4"),
    Boom("edtSelfMobStyle3_Length5"),
    Boom("edtSelfMobStyle3_Length6"),
    Boom("edtSelfMobStyle3_Length7"),
    Boom("edtSelfMobStyle3_Length8"),
    Boom("edtSelfMobStyle3_Angle1"),
};

// Default fixed width in pixels for number edits. Callers pass 0 for text edits that should take
// whatever width their layout gives them.
constexpr int kEditWidth = 64;

// A null name leaves the label without an object name, as for tags, the degree sign and other
// fixed texts; such labels keep the text given here.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A `width` of 0 or below leaves the width free, so that edtTitle, edtSource and edtUUID grow
// across the grid cells they span.
QLineEdit* NewEdit(QWidget* parent, const char* name, int width = kEditWidth)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The edits carry what the crane record holds, of any length, back to it at every edit; Qt's
    // default limit of 32,767 characters would cut a long outrigger base list or title.
    edit->setMaxLength(std::numeric_limits<int>::max());
    // Only a positive width fixes the edit. edtAxles passes 32 for its short count, and the number
    // fields take the default 64.
    if (width > 0)
        edit->setFixedWidth(width);
    return edit;
}

// The items are placeholders "0" to items-1; only their count matters here, since it fixes how
// many choices the picker offers. For example, NewCombo(..., "cboChassisType", 4) gives indexes 0
// to 3.
QComboBox* NewCombo(QWidget* parent, const char* name, int items)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < items; ++i)
        combo->addItem(QString::number(i));
    return combo;
}

// Notebook pages and other containers that are never looked up are made with a null name and keep
// an empty object name.
QWidget* NewPage(QWidget* parent, const char* name)
{
    auto* page = new QWidget(parent);
    if (name)
        page->setObjectName(QString::fromLatin1(name));
    return page;
}

// A QStackedWidget shows one page at a time. Its page indexes follow the order of the addWidget
// calls below, so the first page added is index 0.
QStackedWidget* NewNotebook(QWidget* parent, const char* name)
{
    auto* book = new QStackedWidget(parent);
    book->setObjectName(QString::fromLatin1(name));
    return book;
}

// Tabs that do not fit the width get scroll arrows instead of forcing the page control, and so the
// form, wider.
QTabWidget* NewPageControl(QWidget* parent, const char* name)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(QString::fromLatin1(name));
    tabs->setUsesScrollButtons(true);
    return tabs;
}

// A tab sheet whose caption the text table sets later; until then its name stands in the tab.
QWidget* AddSheet(QTabWidget* tabs, const char* name)
{
    // The sheet is appended, so a page control's tab indexes follow the order of AddSheet calls.
    // For example, pgKrandaten gets the view sheet at 0, measurements at 1, load data at 2 and
    // hooks at 3.
    QWidget* sheet = NewPage(tabs, name);
    tabs->addTab(sheet, QString::fromLatin1(name));
    return sheet;
}

// One edit with what stands around it: a named caption label (text from the text table) or a fixed
// tag, the edit, and a named unit label (text from the text table) or a fixed unit.
struct Field {
    // Object name of a caption label whose text the text table sets; null when there is none.
    const char* caption = nullptr;
    // Fixed short caption text such as "L" or "W1", used only when caption is null.
    const char* tag = nullptr;
    // Object name of the edit. A null edit makes the whole field a gap that still takes its grid
    // slot.
    const char* edit = nullptr;
    // Object name of a unit label filled later by the text table; it wins over fixedUnit.
    const char* unit = nullptr;
    // Fixed unit text, shown only when unit is null.
    const char* fixedUnit = nullptr;
};

// A field whose caption and unit are named labels, e.g. Named("StaticText5", "edt0ChassisLength",
// "Label5").
Field Named(const char* caption, const char* edit, const char* unit = nullptr)
{
    return {caption, nullptr, edit, unit, nullptr};
}
// A field with a fixed short caption in place of a named one. The unit stays optional, e.g.
// Tagged("X", x) has none.
Field Tagged(const char* tag, const char* edit, const char* unit = nullptr)
{
    return {nullptr, tag, edit, unit, nullptr};
}

// Lays the fields out row by row in `columns` groups of caption, edit and unit; returns the grid
// so that callers can add below it.
QGridLayout* AddFields(QWidget* parent, QGridLayout* grid, int firstRow, std::span<const Field> fields, int columns)
{
    // Slot number across all fields, gaps included; it alone decides where a field goes.
    int index = 0;
    for (const Field& field : fields) {
        // Each slot takes four grid columns: caption, edit, unit and a spacer. With columns = 2
        // and firstRow = 1, slot 4 lands on row 1 + 4 / 2 = 3 at column (4 % 2) * 4 = 0, which is
        // where edtChainBetween ("G") sits on the chain page.
        const int row = firstRow + index / columns;
        const int column = (index % columns) * 4;
        // Counted before the gap check, so a gap moves the following fields along just like a real
        // field. It is also why the spacer test below asks whether this slot was the last of its
        // row: with two columns, slot 0 leaves index 1 and gets a spacer, while slot 1 leaves
        // index 2 and gets none.
        ++index;
        if (!field.edit)
            continue; // a gap
        // Created before its caption so that the caption can be made its buddy.
        QLineEdit* edit = NewEdit(parent, field.edit);
        QLabel* caption = nullptr;
        if (field.caption)
            caption = NewLabel(parent, field.caption);
        else if (field.tag)
            caption = NewLabel(parent, nullptr, QString::fromUtf8(field.tag));
        if (caption) {
            // As buddy, the caption's mnemonic moves the focus to the edit.
            caption->setBuddy(edit);
            grid->addWidget(caption, row, column);
        }
        grid->addWidget(edit, row, column + 1);
        // A named unit wins over a fixed one; a field with neither leaves column + 2 empty.
        if (field.unit)
            grid->addWidget(NewLabel(parent, field.unit), row, column + 2);
        else if (field.fixedUnit)
            grid->addWidget(NewLabel(parent, nullptr, QString::fromUtf8(field.fixedUnit)), row, column + 2);
        // A small gap between the groups of one row.
        if (index % columns != 0)
            grid->setColumnMinimumWidth(column + 3, 12);
    }
    // The grid's row count now follows from the last slot, so callers can read rowCount() to put a
    // stretch row below the fields.
    return grid;
}

// Constructing the layout with `parent` installs it as that widget's layout, so NewGrid is called
// once per widget, and the callers then fill the grid it returns.
QGridLayout* NewGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    return grid;
}

// A page that holds only fields, kept to the top left.
QGridLayout* AddFields(QWidget* parent, QGridLayout* grid, int firstRow, std::initializer_list<Field> fields,
                       int columns)
{
    // The list's backing array lives until the caller's full expression ends, so a span over it
    // stays valid for this call; AddFields keeps no reference afterwards.
    return AddFields(parent, grid, firstRow, std::span<const Field>(fields.begin(), fields.size()), columns);
}

QWidget* FieldPage(QWidget* parent, const char* name, std::span<const Field> fields, int columns)
{
    // The grid becomes the page's layout and holds the fields from row 0.
    QWidget* page = NewPage(parent, name);
    QGridLayout* grid = AddFields(page, NewGrid(page), 0, fields, columns);
    // A stretch row below the last field row and a stretch column after the last group (column
    // columns * 4, e.g. 8 for two columns) take the spare room, so the fields stay packed at the
    // top left whatever the page size.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(columns * 4, 1);
    return page;
}

QWidget* FieldPage(QWidget* parent, const char* name, std::initializer_list<Field> fields, int columns)
{
    // Same as the span overload, for a braced list written in place.
    return FieldPage(parent, name, std::span<const Field>(fields.begin(), fields.size()), columns);
}

// A blank page without a name, used as page 0 of several notebooks, where no fields are shown.
QWidget* EmptyPage(QWidget* parent) { return NewPage(parent, nullptr); }

// Text-only buttons at least 60 pixels wide. When no text is passed, the caption is left to the
// text table.
QToolButton* NewToolButton(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(60);
    return button;
}

// The item lists: flat rows without root decoration, at most one selected row (the item commands
// act on the selected row), focus shown across the whole row, and clickable header sections, so
// that column clicks can be reported.
QTreeWidget* NewList(QWidget* parent, const char* name, int columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionsClickable(true);
    // Columns as wide as their titles and contents, so that no title is cut off in any language.
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes whatever width the others leave.
    list->header()->setStretchLastSection(true);
    return list;
}

// A list with its command buttons in a row above it; the buttons are created by the caller.
template <class Button>
QWidget* ListPage(QWidget* page, QTreeWidget* list, std::initializer_list<Button*> buttons)
{
    // The layout is installed on `page` itself, so the page must not have one yet. The list gets
    // stretch 1 and so all the height the button row leaves.
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    for (Button* button : buttons)
        bar->addWidget(button);
    // The stretch after the buttons keeps them at the left.
    bar->addStretch(1);
    column->addLayout(bar);
    column->addWidget(list, 1);
    return page;
}

QFrame* NewBevel(QWidget* parent, const char* name, int width)
{
    // A sunken horizontal line of fixed width and 8 pixels height. The width is the length it
    // draws, e.g. 72 for the gauge and 117 for the overall width on the chain page.
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setFixedSize(width, 8);
    return bevel;
}

// A panel caption in the style of the composed superstructure's position panels.
QLabel* CaptionPanel(QWidget* parent, const char* name)
{
    // A raised panel frame at least 110 pixels wide, so each caption of a position panel keeps a
    // common minimum width.
    QLabel* label = NewLabel(parent, name);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setMinimumWidth(110);
    return label;
}

QLabel* NewPicture(QWidget* parent, const char* name)
{
    // A fixed 96 by 72 pixel box with a plain border; the label only frames the picture shown in
    // it.
    QLabel* picture = NewLabel(parent, name);
    picture->setFixedSize(96, 72);
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    return picture;
}

} // namespace

// The whole table as a span; its size is the row count of kEdits, deduced from the array type.
std::span<const TCraneEditWiring> CraneEditWiring()
{
    return kEdits;
}

void TFormCrane::CreateControls()
{
    setObjectName("FormCrane");
    setWindowTitle("Crane");
    // Arial at 8 points, set on the form so that every child inherits it unless it sets its own.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    setFont(font);
    FillBackground(this, Qt::white);
    // Starting size only. The header sits above and the pages scroll below it, so a smaller window
    // still reaches every control.
    resize(1000, 680);

    // The header stays at the top; the pages below it need more room than a small screen has, so
    // they scroll rather than being cut off.
    auto* outer = new QVBoxLayout(this);
    // No bottom margin, so the scroll area reaches the form's lower edge.
    outer->setContentsMargins(4, 4, 4, 0);
    outer->setSpacing(4);

    // Header.
    Panel6 = new QFrame(this);
    // Header grid: labels in columns 0 and 4, the left controls across columns 1 to 2 and the
    // right ones in 5 to 9. Columns 3 and 7 are kept at least 16 pixels wide as gaps, and column 1
    // stretches twice as much as column 9.
    Panel6->setObjectName("Panel6");
    Panel6->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    {
        QGridLayout* grid = NewGrid(Panel6);
        grid->addWidget(NewLabel(Panel6, "StaticText1"), 0, 0);
        auto* manufacturer = new QHBoxLayout;
        cboManufacturer = new QComboBox(Panel6);
        cboManufacturer->setObjectName("cboManufacturer");
        cboManufacturer->setMinimumWidth(200);
        // Sized from a minimum content length rather than from its items, so that long
        // manufacturer names do not widen the header.
        cboManufacturer->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        btnManufacturerEdit = NewButton(Panel6, "btnManufacturerEdit", "...");
        btnManufacturerEdit->setFixedWidth(28);
        manufacturer->addWidget(cboManufacturer, 1);
        manufacturer->addWidget(btnManufacturerEdit);
        grid->addLayout(manufacturer, 0, 1, 1, 2);

        grid->addWidget(NewLabel(Panel6, "StaticText2"), 1, 0);
        // With width 0 the title edit follows columns 1 and 2 and grows with column 1's stretch.
        edtTitle = NewEdit(Panel6, "edtTitle", 0);
        grid->addWidget(edtTitle, 1, 1, 1, 2);
        grid->addWidget(NewLabel(Panel6, "lblSerienNr"), 2, 0);
        edtSerialNo = NewEdit(Panel6, "edtSerialNo", 0);
        grid->addWidget(edtSerialNo, 2, 1, 1, 2);

        grid->addWidget(NewLabel(Panel6, "Label25"), 0, 4);
        cboSourceType = new QComboBox(Panel6);
        cboSourceType->setObjectName("cboSourceType");
        cboSourceType->setMinimumWidth(160);
        // Spans columns 5 to 9, the whole right side; the source edit below does the same.
        grid->addWidget(cboSourceType, 0, 5, 1, 5);
        grid->addWidget(NewLabel(Panel6, "Label20"), 1, 4);
        edtSource = NewEdit(Panel6, "edtSource", 0);
        grid->addWidget(edtSource, 1, 5, 1, 5);
        grid->addWidget(NewLabel(Panel6, "StaticText4"), 2, 4);
        // Short number edits keep the default width of 64 with their unit label in column 6.
        edtLoadCapacity = NewEdit(Panel6, "edtLoadCapacity");
        grid->addWidget(edtLoadCapacity, 2, 5);
        grid->addWidget(NewLabel(Panel6, "Label9"), 2, 6);
        grid->addWidget(NewLabel(Panel6, "StaticText10"), 3, 4);
        edtMaxMainBoomLength = NewEdit(Panel6, "edtMaxMainBoomLength");
        grid->addWidget(edtMaxMainBoomLength, 3, 5);
        grid->addWidget(NewLabel(Panel6, "Label10"), 3, 6);

        grid->addWidget(NewLabel(Panel6, "TntLabel1", "UUID:"), 3, 0);
        auto* uuid = new QHBoxLayout;
        edtUUID = NewEdit(Panel6, "edtUUID", 0);
        // Read-only: nobody can type into it. The Create new UUID button beside it is the control
        // meant for a new value.
        edtUUID->setReadOnly(true);
        edtUUID->setMinimumWidth(150);
        btnCreateNewUUID = NewButton(Panel6, "btnCreateNewUUID", "Create new UUID");
        uuid->addWidget(edtUUID, 1);
        uuid->addWidget(btnCreateNewUUID);
        grid->addLayout(uuid, 3, 1, 1, 2);

        // Beside the two short number edits, so that the header, which does not scroll, fits a
        // narrow window.
        grid->addWidget(NewLabel(Panel6, "TntLabel2", "Data-Version:"), 2, 8);
        edtDataVersion = NewEdit(Panel6, "edtDataVersion");
        grid->addWidget(edtDataVersion, 2, 9);
        grid->addWidget(NewLabel(Panel6, "Label12", "ID:"), 3, 8);
        lblKranID = NewLabel(Panel6, "lblKranID", "0");
        grid->addWidget(lblKranID, 3, 9);

        grid->setColumnMinimumWidth(3, 16);
        grid->setColumnMinimumWidth(7, 16);
        grid->setColumnStretch(1, 2);
        grid->setColumnStretch(9, 1);
    }
    outer->addWidget(Panel6);

    // The pages sit in a scroll area with widgetResizable, so the content widget takes the
    // viewport's size when there is room, and scroll bars appear only once the window is smaller
    // than the content's minimum size.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("sbxForm");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Stretch 1: the scroll area takes all the height below the header.
    outer->addWidget(scroll, 1);
    auto* content = new QWidget(scroll);
    content->setObjectName("pnlForm");
    scroll->setWidget(content);
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(0, 0, 0, 4);
    form->setSpacing(0);

    // Holds the four main tabs and takes the content column's stretch.
    pgKrandaten = NewPageControl(content, "pgKrandaten");
    form->addWidget(pgKrandaten, 1);

    // Tab 1: the type pickers.
    TabSheetView = AddSheet(pgKrandaten, "TabSheetView");
    {
        QGridLayout* grid = NewGrid(TabSheetView);
        grid->setVerticalSpacing(8);
        // One row per type picker: caption label name, combo name, number of placeholder items and
        // the member that receives the combo; e.g. the outrigger base picker gets five items, 0 to
        // 4.
        const struct {
            const char* label;
            const char* combo;
            int items;
            QComboBox** target;
        } pickers[] = {{"lblCraneType", "cboCraneType", 3, &cboCraneType},
                       {"lblChassisType", "cboChassisType", 4, &cboChassisType},
                       {"lblSuperstructureType", "cboSuperstructureType", 4, &cboSuperstructureType},
                       {"lblOutriggerType", "cboOutriggerBaseType", 5, &cboOutriggerBaseType}};
        int row = 0;
        for (const auto& picker : pickers) {
            grid->addWidget(NewLabel(TabSheetView, picker.label), row, 0);
            *picker.target = NewCombo(TabSheetView, picker.combo, picker.items);
            (*picker.target)->setMinimumWidth(320);
            grid->addWidget(*picker.target, row, 1);
            ++row;
        }
        // After the loop, row is 4, the first empty row, and it takes the spare height.
        grid->setRowStretch(row, 1);
        grid->setColumnStretch(2, 1);
    }

    // Tab 2: measurements.
    TabSheetMeasurements = AddSheet(pgKrandaten, "TabSheetMeasurements");
    {
        // The measurements sheet: a top row with pivot fields, view angles and colours, then the
        // dimension page control in the middle, then the three views at the bottom.
        auto* column = new QVBoxLayout(TabSheetMeasurements);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(4);

        auto* top = new QHBoxLayout;
        auto* pivot = new QGridLayout;
        pivot->setHorizontalSpacing(4);
        pivot->setVerticalSpacing(3);
        // Three pivot fields in one column, in a grid of their own held by the top row. These
        // edits get their members only from the name lookup at the end of this method.
        AddFields(TabSheetMeasurements, pivot, 0,
                  {Named("stRotationCenterFromBack", "edtRotationCenterFromBack", "Label2"),
                   Named("stHeightBoomSlewingPoint", "edtHeightBoomSlewingPoint", "Label3"),
                   Named("stRotationCenterToBoomSlewingPoint", "edtRotationCenterToBoomSlewingPoint", "Label4")},
                  1);
        top->addLayout(pivot);
        top->addSpacing(24);

        auto* angles = new QGridLayout;
        angles->setHorizontalSpacing(4);
        angles->addWidget(NewLabel(TabSheetMeasurements, "lblChassisAngle"), 0, 0);
        // Each label's text is the angle itself, starting at "0". The pointing-hand cursor marks
        // the label as clickable.
        lblAngleChassis = NewLabel(TabSheetMeasurements, "lblAngleChassis", "0");
        lblAngleSuperstructure = NewLabel(TabSheetMeasurements, "lblAngleSuperstructure", "0");
        for (QLabel* angle : {lblAngleChassis, lblAngleSuperstructure}) {
            angle->setMinimumWidth(40);
            // Right-aligned within at least 40 pixels, so that the degree sign beside it does not
            // move as the angle's digit count changes.
            angle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            angle->setCursor(Qt::PointingHandCursor);
        }
        angles->addWidget(lblAngleChassis, 0, 1);
        angles->addWidget(NewLabel(TabSheetMeasurements, nullptr, "\u00B0"), 0, 2);
        // A spin button beside each angle, in column 3.
        SpinChassis = new TSpinButton(TabSheetMeasurements);
        SpinChassis->setObjectName("SpinChassis");
        angles->addWidget(SpinChassis, 0, 3);
        angles->addWidget(NewLabel(TabSheetMeasurements, "lblSuperstructureAngle"), 1, 0);
        angles->addWidget(lblAngleSuperstructure, 1, 1);
        angles->addWidget(NewLabel(TabSheetMeasurements, nullptr, "\u00B0"), 1, 2);
        SpinSuperstructure = new TSpinButton(TabSheetMeasurements);
        SpinSuperstructure->setObjectName("SpinSuperstructure");
        angles->addWidget(SpinSuperstructure, 1, 3);
        angles->setRowStretch(2, 1);
        top->addLayout(angles);
        top->addSpacing(24);

        auto* colors = new QGridLayout;
        colors->setHorizontalSpacing(4);
        colors->addWidget(NewLabel(TabSheetMeasurements, "stChassisColor"), 0, 0);
        // Two colour swatches of 40 by 20 pixels, one for the chassis and one for the
        // superstructure.
        pnlChassisColor = new TPanel(TabSheetMeasurements);
        pnlChassisColor->setObjectName("pnlChassisColor");
        colors->addWidget(pnlChassisColor, 0, 1);
        colors->addWidget(NewLabel(TabSheetMeasurements, "stSuperstructureColor"), 1, 0);
        pnlSuperstructureColor = new TPanel(TabSheetMeasurements);
        pnlSuperstructureColor->setObjectName("pnlSuperstructureColor");
        colors->addWidget(pnlSuperstructureColor, 1, 1);
        for (TPanel* panel : {pnlChassisColor, pnlSuperstructureColor})
            panel->setFixedSize(40, 20);
        colors->setRowStretch(2, 1);
        top->addLayout(colors);
        top->addStretch(1);
        column->addLayout(top);

        // The dimension page control: tsChassis, tsSuperstructure, tsOutrigger and tsBoom at tab
        // indexes 0 to 3 in that order. It takes the column's stretch, while the views below keep
        // their fixed size.
        pcAbmessungen = NewPageControl(TabSheetMeasurements, "pcAbmessungen");
        column->addWidget(pcAbmessungen, 1);

        // The preview's scale and origins are reckoned from the views' sizes, so the views keep them
        // whatever room the window gives.
        auto* views = new QHBoxLayout;
        views->setSpacing(4);
        // Each view gets a fixed size and Tab-only focus: Qt::TabFocus lets it join the tab chain
        // set at the end, but a click does not focus it.
        const auto newView = [this](const char* name, int width) {
            auto* view = new TKranView(TabSheetMeasurements);
            view->setObjectName(QString::fromLatin1(name));
            view->setFixedSize(width, 181);
            view->setFocusPolicy(Qt::TabFocus);
            return view;
        };
        // Front 263 by 181, side 205 by 181 and top 263 by 181 pixels.
        kvFrontView = newView("kvFrontView", 263);
        kvSideView = newView("kvSideView", 205);
        kvTopView = newView("kvTopView", 263);
        // Each view sits in a thin frame, so that an empty (white) view still shows its extent.
        for (TKranView* view : {kvFrontView, kvSideView, kvTopView}) {
            auto* frame = new QFrame(TabSheetMeasurements);
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            // The Mid palette role draws the frame line in a grey that stands out against the
            // white view.
            frame->setForegroundRole(QPalette::Mid);
            auto* inside = new QVBoxLayout(frame);
            inside->setContentsMargins(1, 1, 1, 1);
            inside->addWidget(view);
            views->addWidget(frame);
        }
        // The stretch keeps the three views at the left edge.
        views->addStretch(1);
        column->addLayout(views);
    }

    // Chassis sheet: chassis pages, wheels or chain, outrigger base list.
    tsChassis = AddSheet(pcAbmessungen, "tsChassis");
    {
        // The chassis pages on the left (stretch 3); on the right, wheels or chain over the
        // outrigger base line (stretch 2).
        auto* row = new QHBoxLayout(tsChassis);
        row->setContentsMargins(0, 0, 0, 0);
        nbChassis = NewNotebook(tsChassis, "nbChassis");
        // Chassis pages 0 to 3, whose edits carry the prefixes edt0 to edt3. Fields are listed row
        // by row in two columns, so on this first page length, width and height run down the left,
        // and between height, between length and ground clearance down the right.
        nbChassis->addWidget(FieldPage(nbChassis, nullptr,
                                       {Named("StaticText5", "edt0ChassisLength", "Label5"),
                                        Named("StaticText14", "edt0ChassisBetweenHeight", "Label11"),
                                        Named("StaticText6", "edt0ChassisWidth", "Label6"),
                                        Named("StaticText17", "edt0ChassisBetweenLength", "Label14"),
                                        Named("StaticText11", "edt0ChassisHeight", "Label8"),
                                        Named("StaticText16", "edt0GroundClearance", "Label15")},
                                       2));
        nbChassis->addWidget(FieldPage(nbChassis, nullptr,
                                       {Named("StaticText23", "edt1ChassisLength", "Label16"),
                                        Named("StaticText25", "edt1ChassisHeight", "Label18"),
                                        Named("StaticText24", "edt1ChassisWidth", "Label17"),
                                        Named("StaticText26", "edt1GroundClearance", "Label19")},
                                       2));
        nbChassis->addWidget(FieldPage(nbChassis, nullptr,
                                       {Named("StaticText29", "edt2ChassisLength", "Label21"),
                                        Named("stLaengevorne", "edt2ChassisLengthFront", "lbl_m1"),
                                        Named("StaticText28", "edt2ChassisWidth", "Label22"),
                                        Named("stLaengeHinten", "edt2ChassisLengthBack", "lbl_m2"),
                                        Named("StaticText27", "edt2ChassisHeight", "Label23"),
                                        Named("lblFuehrerhaustiefe", "edt2ChassisCapDriverWidth", "TntLabel3"),
                                        Named("StaticText30", "edt2ChassisBetweenHeight", "Label24"),
                                        Named("StaticText31", "edt2GroundClearance", "Label26")},
                                       2));
        nbChassis->addWidget(FieldPage(nbChassis, nullptr,
                                       {Named("StaticText33", "edt3ChassisLength", "Label27"),
                                        Named("StaticText39", "edt3ChassisHeight", "Label29"),
                                        Named("StaticText37", "edt3ChassisWidth", "Label28"),
                                        Named("StaticText41", "edt3GroundClearance", "Label30")},
                                       2));
        row->addWidget(nbChassis, 3);

        auto* right = new QVBoxLayout;
        nbWheel = NewNotebook(tsChassis, "nbWheel");
        {
            QWidget* wheels = NewPage(nbWheel, nullptr);
            QGridLayout* grid = NewGrid(wheels);
            auto* axlesCaption = NewLabel(wheels, "stRadachsen");
            // A narrow 32-pixel edit for the axle count, with the caption as its buddy.
            edtAxles = NewEdit(wheels, "edtAxles", 32);
            axlesCaption->setBuddy(edtAxles);
            grid->addWidget(axlesCaption, 0, 0);
            grid->addWidget(edtAxles, 0, 1);
            // A one-cell grid without headers, with 32-pixel columns and 22-pixel rows; the Axles
            // change step of the axle edit sizes it.
            stgAxles = new QTableWidget(1, 1, wheels);
            stgAxles->setObjectName("stgAxles");
            stgAxles->horizontalHeader()->hide();
            stgAxles->verticalHeader()->hide();
            stgAxles->horizontalHeader()->setDefaultSectionSize(32);
            stgAxles->horizontalHeader()->setMinimumSectionSize(8);
            stgAxles->verticalHeader()->setDefaultSectionSize(22);
            stgAxles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            stgAxles->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            // The height fits one 22-pixel row, the frame on both sides and the horizontal scroll
            // bar, so columns that do not fit scroll sideways while the row stays visible; the
            // vertical bar is always off.
            stgAxles->setFixedHeight(22 + 2 * stgAxles->frameWidth() +
                                     stgAxles->horizontalScrollBar()->sizeHint().height());
            // At most 37 pixels wide, one 32-pixel column and five more; the Expanding policy lets
            // it grow up to that.
            stgAxles->setMaximumWidth(32 + 1 + 4);
            stgAxles->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            grid->addWidget(stgAxles, 0, 2);
            // The grid's unit label in column 3, aligned to the top of the row.
            grid->addWidget(NewLabel(wheels, "TntLabel4"), 0, 3, Qt::AlignTop);
            // Wheel width in row 1: with one column, AddFields puts caption, edit and unit in
            // columns 0 to 2, under the axle caption, the axle edit and the grid.
            AddFields(wheels, grid, 1, {Named("stRadDurchmesser", "edtWheelWidth", "Label31")}, 1);
            // Column 2 stretches so that the axle grid may widen to its maximum, and row 2 takes
            // the spare height.
            grid->setColumnStretch(2, 1);
            grid->setRowStretch(2, 1);
            nbWheel->addWidget(wheels);
        }
        {
            // The chain page: the checkbox across eight columns in row 0, then five tagged fields
            // in two columns: L and W in row 1, A and H in row 2, and G alone in row 3.
            QWidget* chain = NewPage(nbWheel, nullptr);
            QGridLayout* grid = NewGrid(chain);
            chkChainUseOutriggerbase = new QCheckBox(chain);
            chkChainUseOutriggerbase->setObjectName("chkChainUseOutriggerbase");
            grid->addWidget(chkChainUseOutriggerbase, 0, 0, 1, 8);
            AddFields(chain, grid, 1,
                      {Tagged("L", "edtChainLength", "Label37"), Tagged("W", "edtChainWidth", "Label34"),
                       Tagged("A", "edtChainAxle", "Label38"), Tagged("H", "edtChainHeight", "Label33"),
                       Tagged("G", "edtChainBetween", "Label60")},
                      2);
            // The gauge between the tracks, and the overall width it is part of.
            Bevel24 = NewBevel(chain, "Bevel24", 72);
            Bevel25 = NewBevel(chain, "Bevel25", 117);
            // Bevel24 sits in row 3, columns 5 to 7, beside G; Bevel25 in row 4, columns 1 to 3,
            // below the fields.
            grid->addWidget(Bevel24, 3, 5, 1, 3, Qt::AlignLeft);
            grid->addWidget(Bevel25, 4, 1, 1, 3, Qt::AlignLeft);
            // Column 8 and row 5, beyond the last used cells, take the spare room so that
            // everything stays top-left.
            grid->setColumnStretch(8, 1);
            grid->setRowStretch(5, 1);
            nbWheel->addWidget(chain);
        }
        right->addWidget(nbWheel, 1);

        // One line below the wheels: caption, the read-only base list, its unit and the "..."
        // button. The list is edited in its own dialog, never typed in here.
        pnlOutriggerLength = NewPage(tsChassis, "pnlOutriggerLength");
        {
            auto* line = new QHBoxLayout(pnlOutriggerLength);
            line->setContentsMargins(6, 2, 6, 4);
            auto* caption = NewLabel(pnlOutriggerLength, "StaticText15");
            edtOutriggerBase = NewEdit(pnlOutriggerLength, "edtOutriggerBase", 0);
            edtOutriggerBase->setReadOnly(true);
            // At least 140 pixels wide, and it takes the line's stretch.
            edtOutriggerBase->setMinimumWidth(140);
            caption->setBuddy(edtOutriggerBase);
            btnEditOutriggerbase = NewButton(pnlOutriggerLength, "btnEditOutriggerbase", "...");
            btnEditOutriggerbase->setFixedWidth(28);
            line->addWidget(caption);
            line->addWidget(edtOutriggerBase, 1);
            line->addWidget(NewLabel(pnlOutriggerLength, "Label32"));
            line->addWidget(btnEditOutriggerbase);
        }
        right->addWidget(pnlOutriggerLength);
        row->addLayout(right, 2);
    }

    // Superstructure sheet.
    tsSuperstructure = AddSheet(pcAbmessungen, "tsSuperstructure");
    {
        // Superstructure pages 0 to 3: blank, the edt1 body, the edt2 body and the composed set
        // with its own tabs.
        auto* box = new QVBoxLayout(tsSuperstructure);
        box->setContentsMargins(0, 0, 0, 0);
        nbSuperstructure = NewNotebook(tsSuperstructure, "nbSuperstructure");
        nbSuperstructure->addWidget(EmptyPage(nbSuperstructure));
        {
            QWidget* body = NewPage(nbSuperstructure, nullptr);
            QGridLayout* grid = NewGrid(body);
            AddFields(body, grid, 0,
                      {Named("StaticText18", "edt1SuperstructureLengthFront", "Label39"),
                       Named("StaticText20", "edt1SuperstructureHeight", "Label41"),
                       Named("StaticText19", "edt1SuperstructureLengthBack", "Label40"),
                       Named("StaticText22", "edt1SuperstructureWidth", "Label43"),
                       Named("StaticText21", "edt1SuperstructureCapDriverWidth", "Label42")},
                      2);
            // The first five fields fill rows 0 to 2 (slot 4 is row 2, column 0), so this heading
            // spans row 3 and the two rotation-centre fields follow in row 4.
            grid->addWidget(NewLabel(body, "lblDrehmitte"), 3, 0, 1, 3);
            AddFields(body, grid, 4,
                      {Named("lblLinksDrehmitte", "edt1SuperstructureLeftToRotationCenter", "Label45"),
                       Named("lblDrehradius", "edt1RotationRadius", "Label46")},
                      2);
            // The same stretches FieldPage sets for two columns: the row after the last field row
            // (5) and column 8.
            grid->setRowStretch(5, 1);
            grid->setColumnStretch(8, 1);
            nbSuperstructure->addWidget(body);
        }
        nbSuperstructure->addWidget(FieldPage(nbSuperstructure, nullptr,
                                              {Named("StaticText36", "edt2SuperstructureLength", "Label47"),
                                               Named("StaticText40", "edt2SuperstructureDepth", "Label50"),
                                               Named("StaticText38", "edt2SuperstructureHeight", "Label48"),
                                               Named("Label44", "edt2SuperstructureLeftToRotationCenter", "Label49"),
                                               Named("Label52", "edt2RotationRadius", "Label51")},
                                              2));
        {
            // The composed set: a tab control with base height, base, cab, suspension and
            // counterweight sheets.
            QWidget* set = NewPage(nbSuperstructure, nullptr);
            auto* setBox = new QVBoxLayout(set);
            setBox->setContentsMargins(2, 2, 2, 2);
            pgSuperstructureSet = NewPageControl(set, "pgSuperstructureSet");
            setBox->addWidget(pgSuperstructureSet);

            QWidget* baseHeight = AddSheet(pgSuperstructureSet, "tsBaseHeight");
            {
                QGridLayout* grid = NewGrid(baseHeight);
                // A field with neither a caption name nor a tag: only the edit and its unit.
                AddFields(baseHeight, grid, 0, {Named(nullptr, "edtSuperstructureBaseHeight", "Label53")}, 1);
                grid->setRowStretch(1, 1);
                grid->setColumnStretch(4, 1);
            }

            // A building-set sheet: style picker, position panel and the style's notebook side by side.
            const auto styleSheet = [](QWidget* sheet, QLabel* styleLabel, QComboBox* style, QWidget* extra,
                                       QWidget* position, QStackedWidget* book) {
                auto* row = new QHBoxLayout(sheet);
                row->setContentsMargins(4, 4, 4, 4);
                auto* left = new QGridLayout;
                left->setVerticalSpacing(3);
                left->addWidget(styleLabel, 0, 0);
                style->setMinimumWidth(90);
                left->addWidget(style, 0, 1);
                if (extra)
                    left->addWidget(extra, 1, 0, 1, 2);
                left->setRowStretch(2, 1);
                row->addLayout(left);
                row->addWidget(position, 0, Qt::AlignTop);
                row->addWidget(book, 1);
            };
            // A position panel: its caption in row 0, X and Y in rows 1 and 2, and, when
            // widthCaption is given, a second caption in row 3 with a bare width edit in row 4,
            // column 1, lined up under the X and Y edits.
            const auto positionPanel = [](QWidget* parent, const char* name, const char* caption, const char* x,
                                          const char* y, const char* widthCaption, const char* width) {
                QWidget* panel = NewPage(parent, name);
                QGridLayout* grid = NewGrid(panel);
                grid->setContentsMargins(0, 0, 0, 0);
                grid->addWidget(CaptionPanel(panel, caption), 0, 0, 1, 3);
                AddFields(panel, grid, 1, {Tagged("X", x), Tagged("Y", y)}, 1);
                if (widthCaption) {
                    grid->addWidget(CaptionPanel(panel, widthCaption), 3, 0, 1, 3);
                    grid->addWidget(NewEdit(panel, width), 4, 1);
                }
                return panel;
            };

            QWidget* base = AddSheet(pgSuperstructureSet, "tsBase");
            // Four base styles, and below them four notebook pages (blank, then three bodies), as
            // many pages as items.
            cboBuildingSetBaseStyle = NewCombo(base, "cboBuildingSetBaseStyle", 4);
            pnlBasePos = positionPanel(base, "pnlBasePos", "pnlBasePosition", "edtBasePositionX", "edtBasePositionY",
                                       nullptr, nullptr);
            nbBuildingSetBase = NewNotebook(base, "nbBuildingSetBase");
            nbBuildingSetBase->addWidget(EmptyPage(nbBuildingSetBase));
            nbBuildingSetBase->addWidget(FieldPage(
                nbBuildingSetBase, nullptr,
                {Tagged("W", "edtBase1Width"), Tagged("L", "edtBase1Length"), Tagged("H", "edtBase1Height")}, 2));
            nbBuildingSetBase->addWidget(FieldPage(nbBuildingSetBase, nullptr,
                                                   {Tagged("W1", "edtBase2Width"), Tagged("L1", "edtBase2Length"),
                                                    Tagged("W2", "edtBase2Width2"), Tagged("L2", "edtBase2Length2"),
                                                    Tagged("H", "edtBase2Height")},
                                                   2));
            nbBuildingSetBase->addWidget(FieldPage(
                nbBuildingSetBase, nullptr,
                {Tagged("W", "edtBase3Width"), Tagged("L", "edtBase3Length"), Tagged("H", "edtBase3Height")}, 2));
            styleSheet(base, NewLabel(base, "lblBuildingSetBaseStyle"), cboBuildingSetBaseStyle, nullptr, pnlBasePos,
                       nbBuildingSetBase);

            QWidget* cab = AddSheet(pgSuperstructureSet, "tsCab");
            // Two cab styles and two cab pages, blank and one body.
            cboBuildingSetCabStyle = NewCombo(cab, "cboBuildingSetCabStyle", 2);
            // The template chooser under the cab style: its label over the template combo and the
            // button beside it.
            QWidget* cabTemplate = NewPage(cab, nullptr);
            {
                auto* grid = new QGridLayout(cabTemplate);
                grid->setContentsMargins(0, 6, 0, 0);
                grid->addWidget(NewLabel(cabTemplate, "lblSSTemplate"), 0, 0, 1, 2);
                cboCapTemplate = new QComboBox(cabTemplate);
                cboCapTemplate->setObjectName("cboCapTemplate");
                cboCapTemplate->setMinimumWidth(100);
                sbUseCabTemplate = NewToolButton(cabTemplate, "sbUseCabTemplate");
                sbUseCabTemplate->setMinimumWidth(40);
                grid->addWidget(cboCapTemplate, 1, 0);
                grid->addWidget(sbUseCabTemplate, 1, 1);
            }
            pnlCapPos = positionPanel(cab, "pnlCapPos", "pnlCabPosition", "edtCabPositionX", "edtCabPositionY",
                                      "pnlCabWidth", "edtCabWidth");
            nbBuildingSetCab = NewNotebook(cab, "nbBuildingSetCab");
            nbBuildingSetCab->addWidget(EmptyPage(nbBuildingSetCab));
            nbBuildingSetCab->addWidget(FieldPage(nbBuildingSetCab, nullptr,
                                                  {Tagged("L1", "edtCab1Length1"), Tagged("H1", "edtCab1Height1"),
                                                   Tagged("L2", "edtCab1Length2"), Tagged("H2", "edtCab1Height2")},
                                                  2));
            styleSheet(cab, NewLabel(cab, "lblCabStyle"), cboBuildingSetCabStyle, cabTemplate, pnlCapPos,
                       nbBuildingSetCab);

            QWidget* suspension = AddSheet(pgSuperstructureSet, "tsSuspension");
            // Four suspension styles and four pages, blank and three bodies.
            cboSuspensionStyle = NewCombo(suspension, "cboSuspensionStyle", 4);
            pnlSuspensionPos = positionPanel(suspension, "pnlSuspensionPos", "pnlSuspensionPosition",
                                             "edtSuspensionPositionX", "edtSuspensionPositionY", "pnlSuspensionWidth",
                                             "edtSuspensionWidth");
            nbBuildingSetSuspension = NewNotebook(suspension, "nbBuildingSetSuspension");
            nbBuildingSetSuspension->addWidget(EmptyPage(nbBuildingSetSuspension));
            nbBuildingSetSuspension->addWidget(
                FieldPage(nbBuildingSetSuspension, nullptr,
                          {Tagged("L1", "edtSuspension1Length1"), Tagged("H1", "edtSuspension1Height1"),
                           Tagged("L2", "edtSuspension1Length2"), Tagged("H2", "edtSuspension1Height2"),
                           Tagged("L3", "edtSuspension1Length3"), Tagged("H3", "edtSuspension1Height3"),
                           Tagged("L4", "edtSuspension1Length4")},
                          2));
            // Three columns with gaps. Field() at slots 10, 12 and 13 keeps H4 (slot 11, row 3,
            // column 8) and H5 (slot 14, row 4, column 8) in the third column under H1 to H3,
            // while L4 at slot 9 ends the first column in row 3.
            nbBuildingSetSuspension->addWidget(
                FieldPage(nbBuildingSetSuspension, nullptr,
                          {Tagged("L1", "edtSuspension2Length1"), Tagged("L5", "edtSuspension2Length5"),
                           Tagged("H1", "edtSuspension2Height1"), Tagged("L2", "edtSuspension2Length2"),
                           Tagged("L6", "edtSuspension2Length6"), Tagged("H2", "edtSuspension2Height2"),
                           Tagged("L3", "edtSuspension2Length3"), Tagged("L7", "edtSuspension2Length7"),
                           Tagged("H3", "edtSuspension2Height3"), Tagged("L4", "edtSuspension2Length4"), Field(),
                           Tagged("H4", "edtSuspension2Height4"), Field(), Field(), Tagged("H5", "edtSuspension2Height5")},
                          3));
            nbBuildingSetSuspension->addWidget(
                FieldPage(nbBuildingSetSuspension, nullptr,
                          {Tagged("L1", "edtSuspension3Length1"), Tagged("H1", "edtSuspension3Height1"),
                           Tagged("L2", "edtSuspension3Length2"), Tagged("H2", "edtSuspension3Height2"),
                           Tagged("L3", "edtSuspension3Length3"), Tagged("H3", "edtSuspension3Height3"),
                           Tagged("L4", "edtSuspension3Length4"), Tagged("H4", "edtSuspension3Height4")},
                          2));
            styleSheet(suspension, NewLabel(suspension, "lblSuspensionStyle"), cboSuspensionStyle, nullptr,
                       pnlSuspensionPos, nbBuildingSetSuspension);

            // The counterweight list with three columns; column 0 is hidden further down.
            QWidget* counterweight = AddSheet(pgSuperstructureSet, "tsCounterweight");
            lvCounterweight = NewList(counterweight, "lvCounterweight", 3);
            tbCounterweightNew = NewToolButton(counterweight, "tbCounterweightNew");
            tbCounterweightEdit = NewToolButton(counterweight, "tbCounterweightEdit");
            tbCounterweightDelete = NewToolButton(counterweight, "tbCounterweightDelete");
            tbCounterweightCopy = NewToolButton(counterweight, "tbCounterweightCopy");
            ListPage(counterweight, lvCounterweight,
                     {tbCounterweightNew, tbCounterweightEdit, tbCounterweightDelete, tbCounterweightCopy});

            // The set page is added last, so it is page 3 of nbSuperstructure.
            nbSuperstructure->addWidget(set);
        }
        box->addWidget(nbSuperstructure);
    }

    // Outrigger sheet.
    tsOutrigger = AddSheet(pcAbmessungen, "tsOutrigger");
    {
        auto* box = new QVBoxLayout(tsOutrigger);
        box->setContentsMargins(0, 0, 0, 0);
        // Outrigger pages: blank, four numbered fields, and two pages with a picture.
        nbOutrigger = NewNotebook(tsOutrigger, "nbOutrigger");
        nbOutrigger->addWidget(EmptyPage(nbOutrigger));
        // Listed 1, 3, 2, 4 row by row in two columns, so 1 sits over 2 on the left and 3 over 4
        // on the right.
        nbOutrigger->addWidget(FieldPage(nbOutrigger, nullptr,
                                         {Tagged("1", "edtOutrigger1_1", "Label54"),
                                          Tagged("3", "edtOutrigger1_3", "Label56"),
                                          Tagged("2", "edtOutrigger1_2", "Label55"),
                                          Tagged("4", "edtOutrigger1_4", "Label57")},
                                         2));
        // A page with a fixed picture on the left, stored into its member through `picture`, and
        // its fields in one column to the right. A stretch row under the fields and a trailing
        // stretch keep them packed top-left.
        const auto picturePage = [this](QLabel** picture, const char* pictureName,
                                        const std::initializer_list<Field>& fields) {
            QWidget* page = NewPage(nbOutrigger, nullptr);
            auto* row = new QHBoxLayout(page);
            row->setContentsMargins(6, 6, 6, 6);
            *picture = NewPicture(page, pictureName);
            row->addWidget(*picture, 0, Qt::AlignTop);
            auto* grid = new QGridLayout;
            grid->setHorizontalSpacing(4);
            grid->setVerticalSpacing(3);
            AddFields(page, grid, 0, fields, 1);
            grid->setRowStretch(grid->rowCount(), 1);
            row->addLayout(grid);
            row->addStretch(1);
            return page;
        };
        // Two numbered lengths and a named angle field beside the first picture.
        nbOutrigger->addWidget(picturePage(&imgSternabstuetzung, "imgSternabstuetzung",
                                           {Tagged("1", "edtOutrigger2_1", "Label58"),
                                            Tagged("2", "edtOutrigger2_2", "Label59"),
                                            Named("Label35", "edtOutrigger2Angle", "Label36")}));
        nbOutrigger->addWidget(picturePage(&imgOutrigger3, "imgOutrigger3",
                                           {Tagged("1", "edtOutrigger3_1"), Tagged("2", "edtOutrigger3_2"),
                                            Tagged("3", "edtOutrigger3_3"),
                                            Named("Label61", "edtOutrigger3Angle", "labaGrad")}));
        box->addWidget(nbOutrigger);
    }

    // Boom sheet.
    tsBoom = AddSheet(pcAbmessungen, "tsBoom");
    {
        auto* box = new QVBoxLayout(tsBoom);
        box->setContentsMargins(0, 0, 0, 0);
        // Boom tabs in order: common, add-on, luffing jib, self-erecting, lattice and suspended
        // counterweight.
        pgcBoom = NewPageControl(tsBoom, "pgcBoom");
        box->addWidget(pgcBoom);

        tsCommon = AddSheet(pgcBoom, "tsCommon");
        {
            auto* row = new QHBoxLayout(tsCommon);
            // A group with the two display widths, edtBoomWidth and edtPikeWidth, without unit
            // labels.
            auto* group = new QGroupBox(tsCommon);
            group->setObjectName("grpDisplayWidths");
            QGridLayout* grid = NewGrid(group);
            AddFields(group, grid, 0,
                      {Named("lblDisplayWidthMainBoom", "edtBoomWidth"),
                       Named("lblDisplayWidthShortJib", "edtPikeWidth")},
                      1);
            row->addWidget(group, 0, Qt::AlignTop | Qt::AlignLeft);
            row->addStretch(1);
        }
        // The boom's drawing values sit on pictures of the parts they measure.
        tsAddOn = AddSheet(pgcBoom, "tsAddOn");
        {
            auto* row = new QHBoxLayout(tsAddOn);
            row->setContentsMargins(4, 0, 4, 0);
            row->addWidget(NewBoomPicturePage(tsAddOn, TBoomPicture::SuperliftMast), 0, Qt::AlignTop);
            row->addStretch(1);
        }
        // A style sheet of the boom: the style list beside its notebook of pictures, so that the
        // pictures keep the sheet's whole height.
        const auto boomStyleSheet = [](QWidget* sheet, QLabel* label, QComboBox* style, QStackedWidget* book) {
            auto* row = new QHBoxLayout(sheet);
            row->setContentsMargins(4, 0, 4, 0);
            auto* column = new QVBoxLayout;
            column->addWidget(label);
            style->setMinimumWidth(60);
            column->addWidget(style);
            column->addStretch(1);
            row->addLayout(column);
            // Every style notebook takes the size of the first luffing-jib picture, so both style
            // sheets keep one size whichever picture is shown.
            book->setFixedSize(BoomPictureSize(TBoomPicture::LuffingJib0));
            row->addWidget(book, 0, Qt::AlignTop);
            row->addStretch(1);
        };
        tsLuffingJib = AddSheet(pgcBoom, "tsLuffingJib");
        // Three luffing-jib styles, each with a picture page and no blank page; the self-erecting
        // picker has four items, the first matching a blank page.
        cbbLuffingJibType = NewCombo(tsLuffingJib, "cbbLuffingJibType", 3);
        nbLuffingJib = NewNotebook(tsLuffingJib, "nbLuffingJib");
        for (const TBoomPicture picture :
             {TBoomPicture::LuffingJib0, TBoomPicture::LuffingJib1, TBoomPicture::LuffingJib2})
            nbLuffingJib->addWidget(NewBoomPicturePage(nbLuffingJib, picture));
        boomStyleSheet(tsLuffingJib, NewLabel(tsLuffingJib, "lblLuffingJibStyle"), cbbLuffingJibType, nbLuffingJib);

        tsSelferrectionMobileCrane = AddSheet(pgcBoom, "tsSelferrectionMobileCrane");
        cbbSelferectingMobileCranes = NewCombo(tsSelferrectionMobileCrane, "cbbSelferectingMobileCranes", 4);
        nbcbbSelferectingMobileCranes = NewNotebook(tsSelferrectionMobileCrane, "nbcbbSelferectingMobileCranes");
        nbcbbSelferectingMobileCranes->addWidget(EmptyPage(nbcbbSelferectingMobileCranes));
        for (const TBoomPicture picture :
             {TBoomPicture::SelfErecting1, TBoomPicture::SelfErecting2, TBoomPicture::SelfErecting3})
            nbcbbSelferectingMobileCranes->addWidget(NewBoomPicturePage(nbcbbSelferectingMobileCranes, picture));
        // A fixed caption, "Style", for the self-erecting picker.
        boomStyleSheet(tsSelferrectionMobileCrane, NewLabel(tsSelferrectionMobileCrane, "lbl4", "Style"),
                       cbbSelferectingMobileCranes, nbcbbSelferectingMobileCranes);

        tsLatticeCrane = AddSheet(pgcBoom, "tsLatticeCrane");
        // The lattice and suspended-counterweight lists have two columns, so once column 0 is
        // hidden only one shows.
        lvLatticeCrane = NewList(tsLatticeCrane, "lvLatticeCrane", 2);
        btnLCNew = NewButton(tsLatticeCrane, "btnLCNew");
        btnLCEdit = NewButton(tsLatticeCrane, "btnLCEdit");
        btnLCDelete = NewButton(tsLatticeCrane, "btnLCDelete");
        btnLCCopy = NewButton(tsLatticeCrane, "btnLCCopy");
        ListPage(tsLatticeCrane, lvLatticeCrane, {btnLCNew, btnLCEdit, btnLCDelete, btnLCCopy});

        tsSuspendCounterweight = AddSheet(pgcBoom, "tsSuspendCounterweight");
        lvSuspendCounterweight = NewList(tsSuspendCounterweight, "lvSuspendCounterweight", 2);
        btnSCWNew = NewButton(tsSuspendCounterweight, "btnSCWNew");
        btnSCWEdit = NewButton(tsSuspendCounterweight, "btnSCWEdit");
        btnSCWDelete = NewButton(tsSuspendCounterweight, "btnSCWDelete");
        btnSCWCopy = NewButton(tsSuspendCounterweight, "btnSCWCopy");
        ListPage(tsSuspendCounterweight, lvSuspendCounterweight, {btnSCWNew, btnSCWEdit, btnSCWDelete, btnSCWCopy});
    }
    // The item lists' captions are the items' indexes for the commands, nothing to show.
    for (QTreeWidget* list : {lvCounterweight, lvLatticeCrane, lvSuspendCounterweight})
        list->setColumnHidden(0, true);

    // Tabs 3 and 4: load charts and hook blocks.
    TabSheetCraneLoadData = AddSheet(pgKrandaten, "TabSheetCraneLoadData");
    // The load data list with ten columns and, below, the hook list with six; both have only New,
    // Edit and Delete, no Copy.
    lvLoad = NewList(TabSheetCraneLoadData, "lvLoad", 10);
    tbNewLoadData = NewToolButton(TabSheetCraneLoadData, "tbNewLoadData");
    tbEditLoadData = NewToolButton(TabSheetCraneLoadData, "tbEditLoadData");
    tbDeleteLoadData = NewToolButton(TabSheetCraneLoadData, "tbDeleteLoadData");
    ListPage(TabSheetCraneLoadData, lvLoad, {tbNewLoadData, tbEditLoadData, tbDeleteLoadData});

    TabSheetHook = AddSheet(pgKrandaten, "TabSheetHook");
    lvHook = NewList(TabSheetHook, "lvHook", 6);
    tbNewHook = NewToolButton(TabSheetHook, "tbNewHook");
    tbEditHook = NewToolButton(TabSheetHook, "tbEditHook");
    tbDeleteHook = NewToolButton(TabSheetHook, "tbDeleteHook");
    ListPage(TabSheetHook, lvHook, {tbNewHook, tbEditHook, tbDeleteHook});

    // The views follow the measurement controls in the tab chain, the dimension pages included.
    QWidget* last = pcAbmessungen;
    for (QWidget* next = last->nextInFocusChain(); next != pcAbmessungen; next = next->nextInFocusChain())
        if (pcAbmessungen->isAncestorOf(next))
            last = next;
    // setTabOrder moves the front view to right after that widget, then chains side and top after
    // it, so Tab leaves the dimension pages for the views.
    QWidget::setTabOrder(last, kvFrontView);
    QWidget::setTabOrder(kvFrontView, kvSideView);
    QWidget::setTabOrder(kvSideView, kvTopView);

    // The members that are reached by name elsewhere too.
    const auto find = [this](auto*& member, const char* name) {
        member = findChild<std::remove_reference_t<decltype(*member)>*>(QString::fromLatin1(name));
    };
    // These six edits and labels are created inside AddFields, which returns no pointers, so they
    // are fetched by name. findChild searches all descendants and yields nullptr when nothing
    // matches.
    find(edtRotationCenterFromBack, "edtRotationCenterFromBack");
    find(edtHeightBoomSlewingPoint, "edtHeightBoomSlewingPoint");
    find(edtRotationCenterToBoomSlewingPoint, "edtRotationCenterToBoomSlewingPoint");
    find(edtWheelWidth, "edtWheelWidth");
    find(edtChainBetween, "edtChainBetween");
    // Label60 is the unit label of the gauge field G on the chain page.
    find(Label60, "Label60");

    // Boom edits start with their drawing defaults in the user's number format.
    for (const TCraneEditWiring& wiring : CraneEditWiring())
        if (wiring.Boom)
            if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(wiring.Name)))
                edit->setText(FormatFloat("0.0", qstrcmp(wiring.Name, "edtPikeWidth") == 0 ? 0.5 : 0.7));
}
