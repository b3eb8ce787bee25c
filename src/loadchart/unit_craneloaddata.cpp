/*
 * A dialog that edits one load chart row of the working SQLite database: its boom configuration
 * combos, a page of geometry edits chosen by the boom type, and four grids for boom lengths,
 * loads, outrigger pressures and telescope states. The constructor builds the widgets and then
 * ApplyLanguage fills the combos and captions from the current text table. LoadChart clears the
 * form with ResetForChart and fills it from a kranlast row and its teleskopzustand and
 * kranlastdaten rows. SaveChart reads everything back, rejects non-numeric values, and rewrites
 * the row and its child rows in one transaction. User edits set Modified, which closing and chart
 * navigation check to offer a save first; a successful save or load clears it.
 */
#include "loadchart/unit_craneloaddata.h"

#include "app/beep.h"
#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/hourglass.h"
#include "app/keypressfilter.h"
#include "app/mainpictures.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "carrier/ckranoutriggerbase.h"
#include "controls/tcolors.h"
#include "controls/tstringgrid.h"
#include "crane/cranetypepickers.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "loadchart/boomtypepictures.h"
#include "loadchart/codecombo.h"
#include "loadchart/loadchartvocabulary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <tuple>

// Set by the constructor and cleared by the destructor only while it still points at that
// instance, so a later dialog's pointer is not cleared by an earlier one being destroyed.
TFormCraneLoadData* FormCraneLoadData = nullptr;

namespace {

// SaveChart writes a load cell as a data row only when its load is above this; a cell holding "0"
// or "0.0005" is left out, even when its pressure cell has a value.
constexpr double kSmallestLoad = 0.001;
// Cell numbers past this come from a damaged file: no chart has so many boom lengths or radii,
// and a grid of that size would not fit in memory.
constexpr int kMaxGridIndex = 10000;

// Display patterns for stored lengths and angles, handed to the conversion helpers in LoadChart
// and to ListNumber.
const char* const kLengthFormat = "0.0##";
const char* const kAngleFormat = "0.0#";

// LoadChart passes most values through this one helper, so a length looks the same in an edit, a
// combo and a grid cell.
QString Shown(const QString& stored, const char* format)
{
    return StorageToDisplayOrText(stored, QLatin1String(format));
}

// The page of a boom type; its number also names the geometry the type stores. -1 for a code
// outside the list.
enum BoomTypePage { kMainBoomPage, kExtensionPage, kHydraulicJibPage, kJibPage, kLuffingJibPage, kShortJibPage,
                    kSelfErectingPage };

// Several codes share one page: 10, 11, 12, 15 and 21 all give kExtensionPage, 30 and 31 give
// kJibPage. LoadChart and SaveChart switch on the result to decide which row fields the page's
// edits read and write, so two codes on one page store the same fields. Any other code, including
// the -1 a non-numeric combo text gives, returns -1 and selects no page.
int BoomTypePageOf(int code)
{
    switch (code) {
    case 0: return kMainBoomPage;
    case 10:
    case 11:
    case 12:
    case 15:
    case 21: return kExtensionPage;
    case 20: return kHydraulicJibPage;
    case 30:
    case 31: return kJibPage;
    case 40: return kLuffingJibPage;
    case 50: return kShortJibPage;
    case 60: return kSelfErectingPage;
    default: return -1;
    }
}

// NaN as the default tells a parse failure apart from every real value, including 0 and negatives;
// "0" is a number here, "abc" is not.
bool IsStorageNumber(const QString& text) { return !std::isnan(StorageToFloatDef(text, std::nan(""))); }

// "10.5,20;12,30" -> the items "10.5;20" and "12;30" in display form.
void FillPairList(QListWidget* list, const QString& stored)
{
    const QChar separator = LocaleDecimalSeparator();
    for (QString item : stored.split(u';', Qt::SkipEmptyParts)) {
        item.replace(u',', u';');
        item.replace(u'.', separator);
        list->addItem(item);
    }
}

// Joins the item texts by newlines and turns the locale separator back into "."; the ";" inside
// pair items is untouched, so "10,5;20" comes back as "10.5;20".
QString ListLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines.join(u'\n').trimmed().replace(LocaleDecimalSeparator(), u'.');
}

// The items back to "10.5,20;12,30".
QString PairListText(const QListWidget* list)
{
    QString text = ListLines(list).replace(u';', u',').trimmed();
    return text.replace(u'\n', u';').trimmed().remove(u'\r');
}

// The short jib angles as one ";" list: items "5" and "10,5" give "5;10.5".
QString AngleListText(const QListWidget* list) { return ListLines(list).replace(u'\n', u';').remove(u'\r'); }

// Every page edit is made here, so all accept only decimal number input through the same key
// filter and guard.
QLineEdit* NewNumberEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    InstallEditNumberKeyFilter(edit, false);
    GuardNumberEdit(edit, TNumberText::Decimal);
    return edit;
}

// NoInsert keeps typed text out of the item list of editable combos; SaveChart reads such text
// through currentText instead.
QComboBox* NewCombo(QWidget* parent, const char* name, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// The height cap keeps the angle lists from pushing the grids down when a page is shown.
QListWidget* NewList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setMaximumHeight(60);
    return list;
}

// The grid's object name must be set here, since the grids are created inside an array initialiser
// in BuildGrids.
TStringGrid* NewGrid(QWidget* parent, const char* name)
{
    auto* grid = new TStringGrid(parent);
    grid->setObjectName(QLatin1String(name));
    return grid;
}

// One value of the chart row: a number in storage form, or nothing to keep the stored value.
struct StoredNumber {
    // Null to keep the stored value, else the storage text; when invalid it holds the rejected
    // text for the error message.
    QVariant value;
    // False only for text that is neither empty nor a number.
    bool valid = true;
};

// An empty edit keeps what is stored rather than failing the whole row.
StoredNumber NumberOf(const QString& display)
{
    const QString text = DisplayToStorage(display).trimmed();
    if (text.isEmpty())
        return {QVariant(), true};
    if (!IsStorageNumber(text))
        return {text, false};
    return {text, true};
}

// The pressure unit entry replaces an earlier one; entries of other keys are kept behind it.
QString WithPressureUnit(const QString& stored, const QString& unit)
{
    QString result = QStringLiteral("otlu=") + unit + u';';
    for (const QString& entry : stored.split(u';', Qt::SkipEmptyParts))
        if (entry.section(u'=', 0, 0) != QLatin1String("otlu"))
            result += entry + u';';
    return result;
}

// Widths and picture size of the geometry pages; every page's picture is scaled to the same 120 by
// 72 box.
constexpr int kEditWidth = 64;
constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 72;
const QColor kPageTitleColour(0, 0, 160);

// A title bar of the pages and the grids: white bold text on blue.
QLabel* NewTitlePanel(QWidget* parent, const char* name)
{
    auto* title = new QLabel(parent);
    title->setObjectName(QLatin1String(name));
    FillBackground(title, kPageTitleColour);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(palette);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    title->setFixedHeight(QFontMetrics(font).height() + 4);
    title->setTextFormat(Qt::PlainText);
    return title;
}

// Tool bar buttons take a standard icon from the style and show their caption beside it, raised
// only under the mouse.
QToolButton* NewToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

// Add and delete buttons of the angle lists use the dialog's own glyphs and are not auto-raised,
// unlike the tool bar buttons.
QToolButton* NewListButton(QWidget* parent, const char* name, TDialogGlyph glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(DialogGlyphPicture(glyph));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QWidget* NewSkyBlueBar(QWidget* parent)
{
    auto* bar = new QWidget(parent);
    FillBackground(bar, kSkyBlue);
    return bar;
}

// Draws the pair lists' items as "12 >> 30".
class TPairItemDelegate : public QStyledItemDelegate {
public:
    // The form must outlive the list, which holds as long as the list is one of the form's
    // children.
    TPairItemDelegate(TFormCraneLoadData* form, QListWidget* list)
        : QStyledItemDelegate(list), form_(form), list_(list)
    {
    }
    // The painter state is saved and restored around the form's call because
    // ListBoxHydWinkelDrawItem changes the pen, and the view reuses the painter for other items.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        form_->ListBoxHydWinkelDrawItem(*painter, list_, index.row(), option.rect,
                                        option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }

private:
    TFormCraneLoadData* form_;
    QListWidget* list_;
};

// A number typed as the user wants it, rewritten in the list's form.
QString ListNumber(const QString& text) { return FormatFloat(QStringLiteral("0.0##"), StrToFloatDef(text, 0)); }

} // namespace

// The global pointer is set before the widgets are built; ApplyLanguage must come after
// BuildControls, since it fills combos and labels that only then exist.
TFormCraneLoadData::TFormCraneLoadData(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormCraneLoadData");
    FormCraneLoadData = this;
    BuildControls();
    ApplyLanguage();
}

// See the global pointer: only this instance's own entry is cleared.
TFormCraneLoadData::~TFormCraneLoadData()
{
    if (FormCraneLoadData == this)
        FormCraneLoadData = nullptr;
}

// The three builders add to the same vertical layout, so their call order is the top-to-bottom
// order of the window.
void TFormCraneLoadData::BuildControls()
{
    resize(790, 617);
    setSizeGripEnabled(true);
    FillBackground(this, Qt::white);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 4);
    top->setSpacing(2);
    BuildHeader(top);
    BuildPages(top);
    BuildGrids(top);
}

// Builds the tool bar, the chart navigation bar and the grid of nine configuration combos, and
// connects their signals.
void TFormCraneLoadData::BuildHeader(QVBoxLayout* top)
{
    // The tool bar: the title over the title picture, then the commands.
    QWidget* toolBar = NewSkyBlueBar(this);
    auto* tools = new QHBoxLayout(toolBar);
    tools->setContentsMargins(0, 0, 4, 0);
    auto* titleArea = new QWidget(toolBar);
    auto* titleCell = new QGridLayout(titleArea);
    titleCell->setContentsMargins(0, 0, 0, 0);
    // The picture and the title share grid cell 0,0, so the title lies on top of the picture; the
    // Ignored size policy keeps the picture's pixmap size from setting the bar's height.
    auto* picture = new QLabel(titleArea);
    picture->setObjectName("imgTop");
    picture->setPixmap(TitleBackgroundPicture());
    picture->setScaledContents(true);
    picture->setMinimumSize(1, 1);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    TntLabelTop = new QLabel(titleArea);
    TntLabelTop->setObjectName("TntLabelTop");
    TntLabelTop->setTextFormat(Qt::PlainText);
    QFont titleFont = TntLabelTop->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 3);
    TntLabelTop->setFont(titleFont);
    QPalette titlePalette = TntLabelTop->palette();
    titlePalette.setColor(QPalette::WindowText, Qt::white);
    TntLabelTop->setPalette(titlePalette);
    titleCell->addWidget(picture, 0, 0);
    titleCell->addWidget(TntLabelTop, 0, 0);
    titleArea->setMinimumHeight(32);
    tools->addWidget(titleArea, 1);
    tbClose = NewToolButton(toolBar, "tbClose", QStyle::SP_DialogCloseButton);
    tbSave = NewToolButton(toolBar, "tbSave", QStyle::SP_DialogSaveButton);
    btnCheck = NewToolButton(toolBar, "btnCheck", QStyle::SP_DialogApplyButton);
    tbHelp = NewToolButton(toolBar, "tbHelp", QStyle::SP_DialogHelpButton);
    // The help button is created and connected but kept hidden.
    tbHelp->setVisible(false);
    for (QToolButton* button : {tbClose, tbSave, btnCheck, tbHelp})
        tools->addWidget(button);
    top->addWidget(toolBar);
    connect(tbClose, &QToolButton::clicked, this, [this] { tbCloseClick(); });
    connect(tbSave, &QToolButton::clicked, this, [this] { tbSaveClick(); });
    connect(btnCheck, &QToolButton::clicked, this, [this] { btnCheckClick(); });
    connect(tbHelp, &QToolButton::clicked, this, [this] { tbHelpClick(); });

    QWidget* navigation = NewSkyBlueBar(this);
    auto* bar = new QHBoxLayout(navigation);
    bar->setContentsMargins(4, 1, 4, 1);
    // Position and count labels are read back as numbers by the navigation handlers, so they must
    // hold plain integers.
    btTablePreviews = NewToolButton(navigation, "btTablePreviews", QStyle::SP_ArrowLeft);
    btTablePreviews->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbTableNext = NewToolButton(navigation, "tbTableNext", QStyle::SP_ArrowRight);
    tbTableNext->setToolButtonStyle(Qt::ToolButtonIconOnly);
    lblTablePos = new QLabel(navigation);
    lblTablePos->setObjectName("lblTablePos");
    lblTableMax = new QLabel(navigation);
    lblTableMax->setObjectName("lblTableMax");
    lbID = new QLabel(navigation);
    lbID->setObjectName("lbID");
    bar->addWidget(btTablePreviews);
    bar->addWidget(lblTablePos);
    bar->addWidget(new QLabel(QStringLiteral("/"), navigation));
    bar->addWidget(lblTableMax);
    bar->addWidget(tbTableNext);
    bar->addSpacing(20);
    bar->addWidget(new QLabel(QStringLiteral("ID:"), navigation));
    bar->addWidget(lbID);
    bar->addStretch();
    top->addWidget(navigation);
    connect(btTablePreviews, &QToolButton::clicked, this, [this] { btTablePreviewsClick(); });
    connect(tbTableNext, &QToolButton::clicked, this, [this] { tbTableNextClick(); });

    auto* config = new QGridLayout;
    config->setContentsMargins(6, 2, 6, 2);
    config->setVerticalSpacing(2);
    cbBoomType = NewCombo(this, "cbBoomType", false);
    cbAddOn = NewCombo(this, "cbAddOn", false);
    cbOperationMode = NewCombo(this, "cbOperationMode", true);
    cbCounterweight = NewCombo(this, "cbCounterweight", true);
    cboCentralCounterweight = NewCombo(this, "cboCentralCounterweight", true);
    cbSuspendCounterweight = NewCombo(this, "cbSuspendCounterweight", true);
    cbWorkingArea = NewCombo(this, "cbWorkingArea", false);
    cbOutriggerbase = NewCombo(this, "cbOutriggerbase", false);
    cbTippingLoad = NewCombo(this, "cbTippingLoad", true);
    // The order of this table sets the layout: three rows, filled column pair by column pair. The
    // entry at index at goes to row at % 3 and columns (at / 3) * 2 and +1, so entry 4 (central
    // counterweight) lands in row 1, columns 2 and 3.
    const std::pair<QComboBox*, const char*> configRows[] = {
        {cbBoomType, "lblBoomType"},
        {cbAddOn, "lblAddOn"},
        {cbOperationMode, "lblOperationMode"},
        {cbCounterweight, "lblCounterweight"},
        {cboCentralCounterweight, "lblCentralCounterweight"},
        {cbSuspendCounterweight, "lblSuspendCounterweight"},
        {cbWorkingArea, "lblWorkingArea"},
        {cbOutriggerbase, "lblOutriggerbase"},
        {cbTippingLoad, "lblTippingLoad"}};
    int at = 0;
    for (const auto& [combo, label] : configRows) {
        auto* caption = new QLabel(this);
        // ApplyLanguage finds these captions by object name, so the names here must match its
        // caption table.
        caption->setObjectName(QLatin1String(label));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        config->addWidget(caption, at % 3, (at / 3) * 2);
        config->addWidget(combo, at % 3, (at / 3) * 2 + 1);
        config->setColumnStretch((at / 3) * 2 + 1, 1);
        ++at;
    }
    top->addLayout(config);
    // The three counterweight combos accept signed numbers; a negative counterweight can be typed
    // here but not in the page edits.
    for (QComboBox* combo : {cbCounterweight, cboCentralCounterweight, cbSuspendCounterweight})
        if (QLineEdit* edit = combo->lineEdit()) {
            TKeyPressFilter::Install(edit, [this](QObject* sender, QChar& key) { cbCounterweightKeyPress(sender, key); });
            GuardNumberEdit(edit, TNumberText::SignedDecimal);
        }
    // Boom type and outrigger base items are drawn by cbBoomTypeDrawItem, which picks the item
    // text by which combo it is asked for.
    for (QComboBox* picker : {cbBoomType, cbOutriggerbase})
        InstallPicturePicker(picker, QFontMetrics(picker->font()).height() + 2, 0,
                             [this, picker](TCanvas* canvas, int index, const QRect& rect, bool selected) {
                                 cbBoomTypeDrawItem(picker, canvas, index, rect, selected);
                             });
    // Connected to activated, which only a user choice emits; LoadChart sets the index itself and
    // calls cbBoomTypeChange directly to switch the page.
    connect(cbBoomType, &QComboBox::activated, this, [this] { cbBoomTypeChange(); });
    // currentTextChanged also fires on programmatic changes, so loading a chart sets Modified
    // through these; LoadChart clears Modified at its end for that reason.
    for (QComboBox* combo : {cbAddOn, cbOperationMode, cbCounterweight, cboCentralCounterweight, cbSuspendCounterweight,
                             cbWorkingArea, cbOutriggerbase, cbTippingLoad})
        connect(combo, &QComboBox::currentTextChanged, this, [this] { cbWorkingAreaChange(); });
}

// Builds the seven geometry pages in page-number order, their angle lists and the sizing rule of
// the stacked widget.
void TFormCraneLoadData::BuildPages(QVBoxLayout* top)
{
    nbTypen = new QStackedWidget(this);
    nbTypen->setObjectName("nbTypen");
    // Where the next caption row of a page goes: the page, its edit grid, the column for its list,
    // and a row counter the row lambda advances.
    struct PageLayout {
        QWidget* page;
        QGridLayout* edits; // caption, edit, unit in rows
        QVBoxLayout* list;  // the angle list of the page, if it has one
        int row = 0;
    };
    // Adds a page to nbTypen, so the call order of this lambda fixes each page's index; the number
    // passed must equal that index, since it also names the page's picture and widget.
    auto page = [this](QLabel*& title, const char* titleName, int number) {
        auto* widget = new QWidget(nbTypen);
        widget->setObjectName(QStringLiteral("TabSheet%1").arg(number));
        nbTypen->addWidget(widget);
        auto* outer = new QVBoxLayout(widget);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(2);
        title = NewTitlePanel(widget, titleName);
        outer->addWidget(title);
        auto* body = new QHBoxLayout;
        body->setContentsMargins(6, 0, 6, 0);
        auto* picture = new QLabel(widget);
        picture->setObjectName(QStringLiteral("imgBoomType%1").arg(number));
        picture->setPixmap(BoomTypePagePicture(number, QSize(kPictureWidth, kPictureHeight)));
        picture->setFixedSize(kPictureWidth, kPictureHeight);
        body->addWidget(picture, 0, Qt::AlignTop);
        auto* edits = new QGridLayout;
        edits->setVerticalSpacing(1);
        body->addLayout(edits);
        body->addSpacing(12);
        auto* list = new QVBoxLayout;
        body->addLayout(list);
        body->addStretch(1);
        outer->addLayout(body);
        outer->addStretch(1);
        return PageLayout{widget, edits, list};
    };
    enum Suffix { kNone, kUnit, kDegree };
    // Each call adds caption, edit and optional unit label in the next grid row. The key filter
    // installed here marks the form modified on any key. Unit and degree labels are collected so
    // ApplyLanguage can set their text without knowing their names.
    auto row = [this](PageLayout& layout, QLineEdit*& edit, const char* editName, const char* labelName,
                      Suffix suffix) {
        QWidget* parent = layout.page;
        auto* caption = new QLabel(parent);
        caption->setObjectName(QLatin1String(labelName));
        edit = NewNumberEdit(parent, editName);
        edit->setFixedWidth(kEditWidth);
        TKeyPressFilter::Install(edit, [this](QObject* sender, QChar& key) {
            edtExtensionMainBoomLengthKeyPress(sender, key);
        });
        layout.edits->addWidget(caption, layout.row, 0);
        layout.edits->addWidget(edit, layout.row, 1);
        if (suffix != kNone) {
            auto* unit = new QLabel(parent);
            unit->setObjectName(QStringLiteral("%1Unit").arg(QLatin1String(editName)));
            layout.edits->addWidget(unit, layout.row, 2);
            (suffix == kUnit ? unitLabels_ : degreeLabels_).push_back(unit);
        }
        ++layout.row;
    };
    // An angle list with its add and delete buttons, under the entry edits of a pair list.
    auto list = [&row](PageLayout& layout, QListWidget*& box, const char* boxName, QToolButton*& add,
                       const char* addName, QToolButton*& remove, const char* removeName,
                       const std::function<void(PageLayout&)>& entryRows) {
        QWidget* parent = layout.page;
        if (entryRows) {
            // Row counting starts again at 0, since this is a separate grid from the page's edit
            // grid.
            PageLayout entry{parent, new QGridLayout, layout.list, 0};
            entry.edits->setVerticalSpacing(1);
            layout.list->addLayout(entry.edits);
            entryRows(entry);
        }
        box = NewList(parent, boxName);
        box->setFixedWidth(150);
        layout.list->addWidget(box);
        auto* buttons = new QHBoxLayout;
        add = NewListButton(parent, addName, TDialogGlyph::Add);
        remove = NewListButton(parent, removeName, TDialogGlyph::Delete);
        buttons->addWidget(add);
        buttons->addWidget(remove);
        buttons->addStretch(1);
        layout.list->addLayout(buttons);
        layout.list->addStretch(1);
    };
    // The main boom page has only its title and picture: it stores no geometry of its own.
    page(pnlMainBoom, "pnlMainBoom", 0);

    PageLayout extension = page(pnlExtension, "pnlExtension", 1);
    row(extension, edtExtensionMainBoomLength, "edtExtensionMainBoomLength", "StaticText7", kUnit);
    row(extension, edtExtensionDegree, "edtExtensionDegree", "StaticText6", kDegree);

    PageLayout hydraulic = page(Panel9, "Panel9", 2);
    row(hydraulic, edtHauptauslegerver2, "edtHauptauslegerver2", "StaticText9", kUnit);
    row(hydraulic, edtHauptauslegerverHyd2, "edtHauptauslegerverHyd2", "StaticText5", kUnit);
    row(hydraulic, edtabgewinkelt2, "edtabgewinkelt2", "StaticText8", kDegree);
    row(hydraulic, edtabgewinkeltbis2, "edtabgewinkeltbis2", "lblTo2", kDegree);
    list(hydraulic, ListBoxHydWinkel, "ListBoxHydWinkel", SpeedButtonHydAdd, "SpeedButtonHydAdd",
         SpeedButtonHydDelete, "SpeedButtonHydDelete", [&](PageLayout& entry) {
             row(entry, EditHydAusleger, "EditHydAusleger", "lblHydBoomLength", kUnit);
             row(entry, EditHydAbwinkelnNach, "EditHydAbwinkelnNach", "lblHydOffset", kDegree);
         });

    PageLayout jib = page(Panel10, "Panel10", 3);
    row(jib, edtHauptauslegerver3, "edtHauptauslegerver3", "StaticText10", kUnit);
    row(jib, edtHauptauslegerverlaenger3, "edtHauptauslegerverlaenger3", "StaticText3", kUnit);
    row(jib, edtabgewinkelt3, "edtabgewinkelt3", "StaticText12", kDegree);
    list(jib, ListBoxWinkelAbstand, "ListBoxWinkelAbstand", sbStarrhinzufuegen, "sbStarrhinzufuegen", sbStarrLoeschen,
         "sbStarrLoeschen", [&](PageLayout& entry) {
             row(entry, EditStarrALaenge, "EditStarrALaenge", "lblStarrBoomLength", kUnit);
             row(entry, EditStarrWinkelAb, "EditStarrWinkelAb", "lblStarrOffset", kDegree);
         });

    PageLayout luffing = page(Panel11, "Panel11", 4);
    row(luffing, edtHauptauslegerver4, "edtHauptauslegerver4", "StaticText11", kUnit);
    row(luffing, edtHauptauslegerverlanger4, "edtHauptauslegerverlanger4", "StaticText4", kUnit);
    row(luffing, edtabgewinkelt4, "edtabgewinkelt4", "StaticText13", kDegree);
    row(luffing, EditStarrrAbwinkeln, "EditStarrrAbwinkeln", "StaticText14", kDegree);
    list(luffing, ListBoxWippeWinkelNach, "ListBoxWippeWinkelNach", sbWippHinzu, "sbWippHinzu", sbWippLoeschen,
         "sbWippLoeschen", [&](PageLayout& entry) {
             row(entry, EditWippeAuslaenge, "EditWippeAuslaenge", "lblWippBoomLength", kUnit);
             row(entry, EditWippAbwinkelnNach, "EditWippAbwinkelnNach", "lblWippOffset", kDegree);
         });

    PageLayout shortJib = page(Panel13, "Panel13", 5);
    row(shortJib, edtSpitzenlaenge, "edtSpitzenlaenge", "stxtShortJib", kUnit);
    row(shortJib, edtSpitzenwinkel, "edtSpitzenwinkel", "StaticText2", kDegree);
    // No entry rows: the short jib angle is typed in edtSpitzenwinkel above, which add, click and
    // delete all work through.
    list(shortJib, ListBoxMontagespitzeWinkel, "ListBoxMontagespitzeWinkel", spMonatgespitzeGradHinzufuegen,
         "spMonatgespitzeGradHinzufuegen", spMontagespitzeGradLoeschen, "spMontagespitzeGradLoeschen", {});

    PageLayout selfErecting = page(Panel12, "Panel12", 6);
    row(selfErecting, edtMobilbaukranwinkel, "edtMobilbaukranwinkel", "Label51", kNone);
    row(selfErecting, edtMobilbaukranUKAusleger, "edtMobilbaukranUKAusleger", "Label52", kUnit);
    row(selfErecting, edtMobilbaukranHakenmin, "edtMobilbaukranHakenmin", "Label53", kUnit);

    // Only the three pair lists draw "length >> angle"; the short jib list holds single angles and
    // keeps the default drawing.
    for (QListWidget* pairs : {ListBoxHydWinkel, ListBoxWinkelAbstand, ListBoxWippeWinkelNach})
        pairs->setItemDelegate(new TPairItemDelegate(this, pairs));
    connect(spMonatgespitzeGradHinzufuegen, &QToolButton::clicked, this, [this] { spMonatgespitzeGradHinzufuegenClick(); });
    connect(spMontagespitzeGradLoeschen, &QToolButton::clicked, this, [this] { spMontagespitzeGradLoeschenClick(); });
    connect(ListBoxMontagespitzeWinkel, &QListWidget::itemClicked, this, [this] { ListBoxMontagespitzeWinkelClick(); });
    connect(SpeedButtonHydAdd, &QToolButton::clicked, this, [this] { SpeedButtonHydAddClick(); });
    connect(sbStarrhinzufuegen, &QToolButton::clicked, this, [this] { sbStarrhinzufuegenClick(); });
    connect(sbWippHinzu, &QToolButton::clicked, this, [this] { sbWippHinzuClick(); });
    connect(SpeedButtonHydDelete, &QToolButton::clicked, this, [this] { SpeedButtonHydDeleteClick(); });
    connect(sbStarrLoeschen, &QToolButton::clicked, this, [this] { sbStarrLoeschenClick(); });
    connect(sbWippLoeschen, &QToolButton::clicked, this, [this] { sbWippLoeschenClick(); });

    // The page shown takes what its edits need; the grids get the rest.
    nbTypen->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // A stacked widget normally sizes itself to its largest page. Ignoring every page but the
    // current one makes it take only the shown page's height, leaving the rest to the grids.
    const auto fitPage = [this](int current) {
        for (int i = 0; i < nbTypen->count(); ++i)
            nbTypen->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                              i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        nbTypen->updateGeometry();
    };
    connect(nbTypen, &QStackedWidget::currentChanged, this, fitPage);
    // Called once at build time as well, since currentChanged does not fire for the page that is
    // current from the start.
    fitPage(nbTypen->currentIndex());
    top->addWidget(nbTypen);
}

// Builds the four grids, the pane holding the load and pressure grids, the title panels between
// them, and wires edit, selection, drawing and menu handlers.
void TFormCraneLoadData::BuildGrids(QVBoxLayout* top)
{
    // The members are assigned inside the initialiser, so the array and the members name the same
    // four grids.
    TStringGrid* const grids[] = {sgBoomLength = NewGrid(this, "sgBoomLength"), sgLoadTable = NewGrid(this, "sgLoadTable"),
                                  sgPressureTable = NewGrid(this, "sgPressureTable"),
                                  sgTelescop = NewGrid(this, "sgTelescop")};
    QFont cellFont = font();
    cellFont.setPixelSize(11); // a text that fits the 16-pixel rows
    for (TStringGrid* grid : grids)
        grid->setFont(cellFont);
    // The boom-length grid is a single row of data cells without a fixed header row.
    sgBoomLength->SetFixedRows(0);
    sgBoomLength->SetRowCount(1);
    sgLoadTable->SetFixedCols(0);
    sgTelescop->SetRowCount(kTelescopeRows);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The boom-length grid follows the other grids' columns through the selection.
    sgBoomLength->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Exactly one row tall, and five rows plus a horizontal scroll bar for the telescope grid, so
    // both keep their height when the window grows.
    sgBoomLength->setFixedHeight(sgBoomLength->DefaultRowHeight() + 2 * sgBoomLength->frameWidth() + 1);
    sgTelescop->setFixedHeight(5 * sgTelescop->DefaultRowHeight() + 2 * sgTelescop->frameWidth() + scrollBar + 1);

    Panel4 = NewTitlePanel(this, "Panel4");
    top->addWidget(Panel4);
    top->addWidget(sgBoomLength);

    // The load and pressure grids are placed by FormResize.
    gridPane_ = new QWidget(this);
    gridPane_->setObjectName("pnlTables");
    // The pane is the only part of the layout with stretch 1, so it takes the window's extra
    // height.
    gridPane_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Panel6 = NewTitlePanel(gridPane_, "Panel6");
    sgLoadTable->setParent(gridPane_);
    pressureBar_ = new QWidget(gridPane_);
    auto* pressureBar = new QHBoxLayout(pressureBar_);
    pressureBar->setContentsMargins(0, 0, 0, 0);
    pressureBar->setSpacing(0);
    pnlOutiggerLoad = NewTitlePanel(pressureBar_, "pnlOutiggerLoad");
    cbbOutriggerLoadUnit = NewCombo(pressureBar_, "cbbOutriggerLoadUnit", true);
    // The two offered pressure units; LoadChart adds any other unit it finds stored so that it can
    // be shown and saved again.
    cbbOutriggerLoadUnit->addItems({QStringLiteral("kN"), QStringLiteral("daN*1000")});
    cbbOutriggerLoadUnit->setFixedWidth(110);
    pressureBar->addWidget(pnlOutiggerLoad, 1);
    pressureBar->addWidget(cbbOutriggerLoadUnit);
    pressureBar_->setFixedHeight(cbbOutriggerLoadUnit->sizeHint().height());
    sgPressureTable->setParent(gridPane_);
    top->addWidget(gridPane_, 1);
    // The pane has no layout of its own; this form's event filter receives its events so the grids
    // inside can be placed.
    gridPane_->installEventFilter(this);
    connect(cbbOutriggerLoadUnit, &QComboBox::currentTextChanged, this, [this] { cbWorkingAreaChange(); });

    Panel3 = NewTitlePanel(this, "Panel3");
    top->addWidget(Panel3);
    top->addWidget(sgTelescop);

    // The telescope grid is left out here: it holds codes and state texts, not only decimals, and
    // gets its own key filter and guard.
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable}) {
        TKeyPressFilter::Install(grid, [this](QObject* sender, QChar& key) { sgBoomLengthKeyPress(sender, key); });
        GuardNumberGrid(grid, TNumberText::Decimal);
    }
    TKeyPressFilter::Install(sgTelescop, [this](QObject* sender, QChar& key) { sgTelescopKeyPress(sender, key); });
    GuardTelescopeCells();
    using EditHandler = void (TFormCraneLoadData::*)(TStringGrid*, int, int, const QString&);
    const std::pair<TStringGrid*, EditHandler> edited[] = {
        {sgBoomLength, &TFormCraneLoadData::sgBoomLengthSetEditText},
        {sgLoadTable, &TFormCraneLoadData::sgLoadTableSetEditText}};
    // Only the boom-length and load grids react to edited text; the pressure and telescope grids
    // have no SetEditText handler.
    for (const auto& [grid, handler] : edited)
        connect(grid, &TStringGrid::SetEditText, this,
                [this, grid, handler](int col, int row, const QString& text) { (this->*handler)(grid, col, row, text); });
    // Selection, leaving and double clicks of all four grids go to one handler each, which
    // receives the grid it came from.
    for (TStringGrid* grid : grids) {
        grid->SetEditing(true);
        connect(grid, &TStringGrid::CellSelected, this,
                [this, grid](int col, int row) { sgLoadTableSelectCell(grid, col, row); });
        connect(grid, &TStringGrid::Exit, this, [this, grid] { sgBoomLengthExit(grid); });
        connect(grid, &TStringGrid::DblClick, this, [this, grid] { sgBoomLengthDblClick(grid); });
    }
    using DrawHandler = bool (TFormCraneLoadData::*)(QPainter&, int, int, const QRect&, bool);
    const std::pair<TStringGrid*, DrawHandler> drawn[] = {
        {sgBoomLength, &TFormCraneLoadData::sgBoomLengthDrawCell},
        {sgLoadTable, &TFormCraneLoadData::sgLoadTableDrawCell},
        {sgPressureTable, &TFormCraneLoadData::sgPressureTableDrawCell},
        {sgTelescop, &TFormCraneLoadData::sgTelescopDrawCell}};
    // Each grid gets its own drawing method; the lambda captures the member pointer, not the grid.
    for (const auto& [grid, handler] : drawn)
        grid->SetDrawCell([this, handler](QPainter& painter, int col, int row, const QRect& rect, bool selected) {
            return (this->*handler)(painter, col, row, rect, selected);
        });

    // Column commands belong to the boom-length grid and the row command to the load grid; their
    // captions are set by ApplyLanguage.
    pmBoomLength = new QMenu(this);
    popSpalteeinfuegen = pmBoomLength->addAction(QString(), this, [this] { popSpalteeinfuegenClick(); });
    popSpalteeinfuegen->setObjectName("popSpalteeinfuegen");
    Spaltelschen1 = pmBoomLength->addAction(QString(), this, [this] { Spaltelschen1Click(); });
    Spaltelschen1->setObjectName("Spaltelschen1");
    pmLoadTable = new QMenu(this);
    Zeileeinfgem1 = pmLoadTable->addAction(QString(), this, [this] { Zeileeinfgem1Click(); });
    Zeileeinfgem1->setObjectName("Zeileeinfgem1");
    sgBoomLength->SetPopupMenu(pmBoomLength);
    sgLoadTable->SetPopupMenu(pmLoadTable);
}

// Can run again after a language switch: it refills the combos and sets every caption from the
// current text table.
void TFormCraneLoadData::ApplyLanguage()
{
    // Without a text table the window keeps its captions.
    if (!QelMain || !QelMain->Language)
        return;
    // Refilling and then clearing the selection leaves these five combos with nothing chosen, so a
    // chart must be loaded again to show its values in them.
    FillBoomTypeCombo(cbBoomType);
    FillBoomAdditionCombo(cbAddOn);
    FillOperatingModeCombo(cbOperationMode);
    FillWorkingRangeCombo(cbWorkingArea);
    FillTippingLoadCombo(cbTippingLoad);
    for (QComboBox* combo : {cbBoomType, cbAddOn, cbOperationMode, cbWorkingArea, cbTippingLoad})
        combo->setCurrentIndex(-1);

    const QString blanks = QStringLiteral("  ");
    setWindowTitle(LangText("loadcharts"));
    TntLabelTop->setText(blanks + LangText("loadcharts") + blanks);
    // Caption key and tooltip key for each tool bar button.
    const std::tuple<QToolButton*, const char*, const char*> buttons[] = {
        {btnCheck, "LoadData.tbCheck.Caption", "LoadData.tbCheck.Hint"},
        {tbClose, "btnClose.Caption", "LoadData.tbClose.Hint"},
        {tbSave, "btnSave.Caption", "LoadData.tbSave.Hint"},
        {tbHelp, "btnHelp.Caption", "LoadData.tbHelp.Hint"}};
    for (const auto& [button, caption, hint] : buttons) {
        button->setText(LangText(caption));
        button->setToolTip(LangText(hint));
    }
    const std::pair<QComboBox*, const char*> hints[] = {{cbBoomType, "LoadData.cbBoomType.Hint"},
                                                        {cbAddOn, "LoadData.cbAddOn.Hint"},
                                                        {cbCounterweight, "LoadData.cbCounterweight.Hint"},
                                                        {cbWorkingArea, "LoadData.cboWorkingArea.Hint"},
                                                        {cbOutriggerbase, "LoadData.cboOutriggerbase.Hint"},
                                                        {cbTippingLoad, "LoadData.cboTippingLoad.Hint"}};
    for (const auto& [combo, hintKey] : hints)
        combo->setToolTip(LangText(hintKey));

    // Object names of captions and their text keys; a name that no child carries is skipped, and
    // each found caption gets a ":" after its text.
    const std::pair<const char*, const char*> captions[] = {
        {"lblBoomType", "boomtype"},
        {"lblAddOn", "additonal"},
        {"lblOperationMode", "operatingmode"},
        {"lblCounterweight", "counterweight"},
        {"lblCentralCounterweight", "centralcounterweight"},
        {"lblSuspendCounterweight", "suspendcounterweight"},
        {"lblWorkingArea", "workingarea"},
        {"lblOutriggerbase", "outriggerbase"},
        {"lblTippingLoad", "tippingload"},
        {"StaticText7", "mainboomlength"},
        {"StaticText9", "mainboomlength"},
        {"StaticText10", "mainboomlength"},
        {"StaticText11", "mainboomlength"},
        {"StaticText6", "angled"},
        {"StaticText12", "angled"},
        {"StaticText2", "angled"},
        {"StaticText5", "boomextension"},
        {"StaticText3", "boomextension"},
        {"StaticText4", "mainboomextension"},
        {"StaticText8", "LoadData.HydAngle.Caption"},
        {"StaticText13", "mainboomangle"},
        {"StaticText14", "lufferangled"},
        {"stxtShortJib", "jiblength"},
        {"Label51", "boomangle"},
        {"Label52", "LoadData.minUKBoom.Caption"},
        {"Label53", "LoadData.minHookDistance.Caption"},
        {"lblHydBoomLength", "boomlength"},
        {"lblStarrBoomLength", "boomlength"},
        {"lblWippBoomLength", "boomlength"},
        {"lblHydOffset", "offsetto"},
        {"lblStarrOffset", "offsetto"},
        {"lblWippOffset", "offsetto"}};
    for (const auto& [name, key] : captions)
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setText(LangText(QLatin1String(key)) + u':');
    // The "to" between the two hydraulic angles has no colon, so it is set apart from the table.
    if (auto* label = findChild<QLabel*>(QStringLiteral("lblTo2")))
        label->setText(LangText("to"));

    // Page titles; the extension and jib titles are set again by cbBoomTypeChange when the boom
    // type picks a variant.
    const std::pair<QLabel*, const char*> titles[] = {
        {pnlMainBoom, "mainboom"}, {pnlExtension, "boomextension"}, {Panel9, "hydraulicjibunderload"},
        {Panel10, "jib"},          {Panel11, "luffingjib"},         {Panel13, "shortjib"},
        {Panel12, "selferectingmobilecranes"}};
    for (const auto& [title, key] : titles)
        title->setText(blanks + LangText(key));
    const QString degree = LangText("degree");
    for (QLabel* label : degreeLabels_)
        label->setText(degree);
    // The length unit comes from the main window, so unit labels follow its unit setting at the
    // time of this call.
    const QString lengthUnit = QelMain->LengthUnitText();
    for (QLabel* label : unitLabels_)
        label->setText(lengthUnit);
    for (QToolButton* add : {SpeedButtonHydAdd, sbStarrhinzufuegen, sbWippHinzu, spMonatgespitzeGradHinzufuegen})
        add->setText(LangText("btnAdd.Caption"));
    for (QToolButton* remove : {SpeedButtonHydDelete, sbStarrLoeschen, sbWippLoeschen, spMontagespitzeGradLoeschen})
        remove->setText(LangText("btnDelete.Caption"));
    // The grid titles carry their unit in brackets, for example "  <caption> (m)" when the length
    // unit text is "m".
    Panel4->setText(blanks + LangText("LoadData.JibInOut.Caption") + QStringLiteral(" (") + lengthUnit + u')');
    Panel6->setText(blanks + LangText("LoadData.LoadCapacityChart.Caption") + QStringLiteral(" (") +
                    QelMain->WeightUnitText() + u')');
    pnlOutiggerLoad->setText(blanks + LangText("LoadData.PressureChart.Caption"));
    Panel3->setText(blanks + LangText("LoadData.Telescope.Caption"));
    popSpalteeinfuegen->setText(LangText("LoadData.popAddColumn.Caption"));
    Spaltelschen1->setText(LangText("LoadData.DeleteColumn.Caption"));
    Zeileeinfgem1->setText(LangText("LoadData.InsertLine.Caption"));
}

// The combo items are code texts, so the code is the current text as a number; a text that is not
// a number gives -1.
void TFormCraneLoadData::cbBoomTypeChange()
{
    const QString blanks = QStringLiteral("  ");
    const int code = StrToIntDef(cbBoomType->currentText(), -1);
    // Codes sharing a page differ only by its title: 21 shows the hydraulic extension title on the
    // extension page, 31 the hydraulic jib title on the jib page.
    switch (code) {
    case 10:
    case 11:
    case 12:
    case 15: pnlExtension->setText(blanks + LangText("boomextension")); break;
    case 21: pnlExtension->setText(blanks + LangText("Hydraulicboomextension")); break;
    case 30: Panel10->setText(blanks + LangText("jib")); break;
    case 31: Panel10->setText(blanks + LangText("jibhydraulic")); break;
    default: break;
    }
    // An unknown code leaves the page shown before.
    const int page = BoomTypePageOf(code);
    if (page >= 0)
        nbTypen->setCurrentIndex(page);
    Modified = true;
}

void TFormCraneLoadData::cbWorkingAreaChange() { Modified = true; }

// Shared by the three counterweight combos; signed input lets a minus sign through.
void TFormCraneLoadData::cbCounterweightKeyPress(QObject* sender, QChar& key) { SignedNumberComboKeyFilter(sender, key); }

// Serves every edit made by BuildPages' row lambda; Modified is set on each key, even one the
// filter refuses.
void TFormCraneLoadData::edtExtensionMainBoomLengthKeyPress(QObject* sender, QChar& key)
{
    EditNumberKeyFilter(sender, key, false);
    Modified = true;
}

void TFormCraneLoadData::cbBoomTypeDrawItem(QComboBox* combo, TCanvas* canvas, int index, const QRect& rect,
                                            bool selected)
{
    // The combo is captured at connection time, so a null here would mean the picker was given
    // none.
    if (!combo)
        return;
    // The boom type combo shows each code with its text, the outrigger base combo each base with
    // its own text.
    DrawCodeTextItem(canvas, *combo, index, rect, selected,
                     combo == cbBoomType ? TCodeText(BoomTypeItemText) : TCodeText(OutriggerBaseText));
}

void TFormCraneLoadData::ListBoxHydWinkelDrawItem(QPainter& painter, QListWidget* list, int index, const QRect& rect,
                                                  bool selected)
{
    // The delegate may ask for a row the list no longer has; such calls draw nothing.
    if (!list || index < 0 || index >= list->count())
        return;
    const QPalette& colours = list->palette();
    painter.fillRect(rect, selected ? colours.highlight() : colours.base());
    painter.setPen(selected ? colours.highlightedText().color() : colours.text().color());
    QString text = list->item(index)->text();
    // Only the drawn text changes: an item "12;30" is shown as "12 >> 30" while its stored text
    // keeps the ";" that ListLines and PairListText expect.
    text.replace(u';', QStringLiteral(" >> "));
    painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void TFormCraneLoadData::tbCloseClick() { close(); }

void TFormCraneLoadData::tbHelpClick() { ShowDialogHelp("craneloaddata"); }

// Returns whether the caller may go on. Declining the save question allows it at once; accepting
// runs the save and allows it only if Modified was cleared, so a failed or refused save keeps the
// user on the current chart.
bool TFormCraneLoadData::AskSaveChanges()
{
    if (AskQuestion(LangText("msg.KranLoadDataChange"), false) != mrYes)
        return true;
    tbSaveClick();
    return !Modified;
}

// Escape, the window's close box and tbCloseClick's close() all reach this, since QDialog handles
// closing through reject(); returning without calling the base keeps the dialog open.
void TFormCraneLoadData::reject()
{
    if (Modified && !AskSaveChanges())
        return;
    QDialog::reject();
}

// Positions count from 1 in the crane form's load list, whose column 0 holds the chart id. Out of
// range, the form is left as it was and false is returned; otherwise the position label is set
// before the load.
bool TFormCraneLoadData::LoadChartAt(int position)
{
    QTreeWidget* list = CraneForm ? CraneForm->lvLoad : nullptr;
    if (!list || position < 1 || position > list->topLevelItemCount())
        return false;
    lblTablePos->setText(QString::number(position));
    return LoadChart(StrToIntDef(list->topLevelItem(position - 1)->text(0), -1));
}

// Position 3 loads position 2; position 1, or a label that is not a number, loads position 1
// again.
void TFormCraneLoadData::btTablePreviewsClick()
{
    if (!CraneForm || (Modified && !AskSaveChanges()))
        return;
    const int position = StrToIntDef(lblTablePos->text(), -1);
    LoadChartAt(position >= 2 ? position - 1 : 1);
}

// The position is capped at the count: at 5 of 5 chart 5 is reloaded. A count label that is not a
// number caps it at -1, which LoadChartAt refuses.
void TFormCraneLoadData::tbTableNextClick()
{
    if (!CraneForm || (Modified && !AskSaveChanges()))
        return;
    const int position = StrToIntDef(lblTablePos->text(), -1);
    LoadChartAt(std::min(position + 1, StrToIntDef(lblTableMax->text(), -1)));
}

// The angle is normalised with ListNumber and written back to the edit first, so "5" and an equal
// value typed differently match in the duplicate check, which compares whole texts without case.
void TFormCraneLoadData::spMonatgespitzeGradHinzufuegenClick()
{
    if (edtSpitzenwinkel->text().isEmpty()) {
        Beep();
        return;
    }
    const QString angle = ListNumber(edtSpitzenwinkel->text());
    edtSpitzenwinkel->setText(angle);
    // A duplicate leaves the edit filled so the user sees what was refused.
    if (!ListBoxMontagespitzeWinkel->findItems(angle, Qt::MatchFixedString).isEmpty()) {
        Beep();
        ShowErrorMessageArg(LangText("msg.ShortJibAngleExist"), angle);
        return;
    }
    ListBoxMontagespitzeWinkel->addItem(angle);
    edtSpitzenwinkel->clear();
    Modified = true;
}

// Copies the clicked angle into the edit; the delete button uses that text to find the item to
// remove.
void TFormCraneLoadData::ListBoxMontagespitzeWinkelClick()
{
    if (QListWidgetItem* item = ListBoxMontagespitzeWinkel->currentItem())
        edtSpitzenwinkel->setText(item->text());
}

// Only a current item that is also selected allows a delete.
void TFormCraneLoadData::spMontagespitzeGradLoeschenClick()
{
    QListWidgetItem* selected = ListBoxMontagespitzeWinkel->currentItem();
    if (!selected || !selected->isSelected())
        return;
    if (selected->text().isEmpty()) {
        delete selected;
    } else {
        const QList<QListWidgetItem*> equal = ListBoxMontagespitzeWinkel->findItems(edtSpitzenwinkel->text(), Qt::MatchFixedString);
        if (!equal.isEmpty())
            delete equal.first();
        edtSpitzenwinkel->clear();
    }
    Modified = true;
}

// Both texts are normalised with ListNumber and joined as "length;angle", so lengths "12" and
// angles "30" give the item "12;30" in the form FillPairList writes. An equal item is refused with
// an error and the edits keep their text; on success they are cleared for the next pair.
void TFormCraneLoadData::AddPair(QListWidget* list, QLineEdit* length, QLineEdit* angle)
{
    if (length->text().isEmpty() || angle->text().isEmpty()) {
        Beep();
        return;
    }
    length->setText(ListNumber(length->text()));
    angle->setText(ListNumber(angle->text()));
    const QString entry = length->text() + u';' + angle->text();
    if (!list->findItems(entry, Qt::MatchFixedString).isEmpty()) {
        Beep();
        ShowErrorMessageArg(LangText("msg.AngleExist"), entry);
        return;
    }
    list->addItem(entry);
    length->clear();
    angle->clear();
    Modified = true;
}

// Removes the current item only when it is selected; Modified is set in either case.
void TFormCraneLoadData::DeleteSelected(QListWidget* list)
{
    QListWidgetItem* selected = list->currentItem();
    if (selected && selected->isSelected())
        delete selected;
    Modified = true;
}

// The three pair lists each pass their own list and entry edits to the shared add and delete code.
void TFormCraneLoadData::SpeedButtonHydAddClick() { AddPair(ListBoxHydWinkel, EditHydAusleger, EditHydAbwinkelnNach); }
void TFormCraneLoadData::sbStarrhinzufuegenClick() { AddPair(ListBoxWinkelAbstand, EditStarrALaenge, EditStarrWinkelAb); }
void TFormCraneLoadData::sbWippHinzuClick() { AddPair(ListBoxWippeWinkelNach, EditWippeAuslaenge, EditWippAbwinkelnNach); }
void TFormCraneLoadData::SpeedButtonHydDeleteClick() { DeleteSelected(ListBoxHydWinkel); }
void TFormCraneLoadData::sbStarrLoeschenClick() { DeleteSelected(ListBoxWinkelAbstand); }
void TFormCraneLoadData::sbWippLoeschenClick() { DeleteSelected(ListBoxWippeWinkelNach); }

// A chart is not saved without an outrigger base chosen from the list: an index below 0 shows
// which field to fill and writes nothing. Modified is cleared only when SaveChart succeeds.
void TFormCraneLoadData::tbSaveClick()
{
    if (cbOutriggerbase->currentIndex() < 0) {
        ShowErrorMessage(LangText("msg.EditFills") + u'\n' + LangText("outriggerbase"));
        return;
    }
    sqlite_db* db = WorkingDatabase();
    if (db && SaveChart(*db))
        Modified = false;
}

// Returns the form to an empty chart: grids with two columns, load and pressure grids with two
// rows, the telescope grid with its row captions, page edits at "0", pair entry edits and all
// angle lists empty.
void TFormCraneLoadData::ResetForChart()
{
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop}) {
        grid->ClearCells();
        grid->SetColCount(2);
    }
    sgLoadTable->SetRowCount(2);
    sgPressureTable->SetRowCount(2);
    // Rows 1 to kTelescopeStates are captioned with these numerals, so kTelescopeStates may not
    // exceed seven.
    static const char* const kStateLabels[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    for (int r = 0; r < kTelescopeStates; ++r)
        sgTelescop->SetCells(0, r + 1, QLatin1String(kStateLabels[r]));
    sgTelescop->SetCells(0, kTelescopeCodeRow, LangText("telescopenumber"));
    sgTelescop->SetCells(0, kChartNumberRow, LangText("chartnumber"));

    for (QLineEdit* edit : {edtExtensionMainBoomLength, edtExtensionDegree, edtHauptauslegerver2, edtabgewinkelt2,
                            edtabgewinkeltbis2, edtHauptauslegerverHyd2, edtHauptauslegerver3,
                            edtHauptauslegerverlaenger3, edtabgewinkelt3, edtHauptauslegerver4,
                            edtHauptauslegerverlanger4, edtabgewinkelt4, edtSpitzenlaenge, edtSpitzenwinkel})
        edit->setText(QStringLiteral("0"));
    for (QLineEdit* edit : {EditStarrALaenge, EditStarrWinkelAb, EditWippeAuslaenge, EditWippAbwinkelnNach})
        edit->clear();
    for (QListWidget* list : {ListBoxHydWinkel, ListBoxWinkelAbstand, ListBoxWippeWinkelNach, ListBoxMontagespitzeWinkel})
        list->clear();
}

// Returns whether a chart with this id was found. The form is reset first, so an unknown id leaves
// an empty form. The grids are held in update mode from start to end, and Modified is false
// afterwards either way.
bool TFormCraneLoadData::LoadChart(int id)
{
    TStringGrid* const grids[] = {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop};
    for (TStringGrid* grid : grids)
        grid->BeginUpdate();
    ResetForChart();
    sqlite_db* db = WorkingDatabase();
    const sqlite_result charts =
        db ? db->query(QStringLiteral("SELECT * FROM kranlast WHERE id=?;"), {id}) : sqlite_result();
    const bool found = !charts.empty();
    // charts is only non-empty when db was non-null and the query ran, so db can be used without a
    // check inside this branch.
    if (found) {
        const sqlite_fields& chart = charts.front();
        auto field = [&chart](const char* name) { return FieldText(chart, name); };
        lbID->setText(QString::number(id));
        // The boom type item is found by its code text; cbBoomTypeChange is called by hand because
        // setting the index emits no activated signal, and the page and title must match before
        // the geometry fields are placed.
        cbBoomType->setCurrentIndex(cbBoomType->findText(field("auslegertyp").trimmed()));
        cbBoomTypeChange();
        // The combo position of an addition differs from its code, so the code is mapped; an
        // unknown code gives -1 and shows nothing.
        cbAddOn->setCurrentIndex(BoomAdditionPosition(StrToIntDef(field("auslegerzusatz"), -1)));
        cbOperationMode->setCurrentText(OperatingModeText(field("betriebsart")));
        cbCounterweight->setCurrentText(Shown(field("ballast"), kLengthFormat));
        cboCentralCounterweight->setCurrentText(Shown(field("zentralballast"), kLengthFormat));
        cbSuspendCounterweight->setCurrentText(Shown(field("schwebeballast"), kLengthFormat));
        // The working range is stored as the combo position itself: with three items a stored 2
        // selects the third, a stored 5 selects nothing, and a text that is not a number selects
        // the first.
        const int range = StrToIntDef(field("arbeitsbereich"), 0);
        cbWorkingArea->setCurrentIndex(range >= 0 && range < cbWorkingArea->count() ? range : -1);

        bool unitFound = false;
        // Entries are "key=value" pairs separated by ";"; only "otlu" entries count, and with
        // several the last one wins.
        for (const QString& entry : field("sonstiges").split(u';')) {
            const qsizetype equals = entry.indexOf(u'=');
            if (equals < 0 || entry.left(equals) != QLatin1String("otlu"))
                continue;
            const QString unit = entry.mid(equals + 1);
            int index = cbbOutriggerLoadUnit->findText(unit, Qt::MatchFixedString);
            // A unit not among the offered items is added, so it shows and is saved back
            // unchanged.
            if (index < 0) {
                cbbOutriggerLoadUnit->addItem(unit);
                index = cbbOutriggerLoadUnit->count() - 1;
            }
            cbbOutriggerLoadUnit->setCurrentIndex(index);
            unitFound = true;
        }
        // Without a stored unit the first item, "kN", is chosen.
        if (!unitFound)
            cbbOutriggerLoadUnit->setCurrentIndex(0);

        // Negative bases are codes listed as whole numbers, positive ones are dimensions with up
        // to three decimals. "-2" is looked up as "-2"; a negative value that rounds to zero as a
        // whole number is looked up in decimal form instead. An item that is not found leaves the
        // combo empty, and tbSaveClick then refuses to save.
        const QString base = field("abstuetzbasis");
        const double baseValue = StorageToFloatDef(base, 0.0);
        const QString code = Shown(base, "0");
        cbOutriggerbase->setCurrentIndex(cbOutriggerbase->findText(
            baseValue < 0 && StrToFloatDef(code, 0) < 0 ? code : Shown(base, "0.00#")));
        cbTippingLoad->setCurrentText(field("kipplast"));

        // The same row fields fill different edits depending on the page: hauptauslegerlaenge and
        // abgewinkelt are shared by most pages, verlaengerung and winkelabstand by the three jib
        // pages.
        const QString length = field("hauptauslegerlaenge");
        const QString angled = field("abgewinkelt");
        switch (BoomTypePageOf(StrToIntDef(cbBoomType->currentText(), 0))) {
        case kExtensionPage:
            edtExtensionMainBoomLength->setText(Shown(length, kLengthFormat));
            edtExtensionDegree->setText(Shown(angled, kAngleFormat));
            break;
        case kHydraulicJibPage:
            edtHauptauslegerver2->setText(Shown(length, kLengthFormat));
            edtabgewinkelt2->setText(Shown(angled, kAngleFormat));
            edtabgewinkeltbis2->setText(Shown(field("abgewinkeltbis"), kAngleFormat));
            edtHauptauslegerverHyd2->setText(Shown(field("verlaengerung"), kLengthFormat));
            FillPairList(ListBoxHydWinkel, field("winkelabstand"));
            break;
        case kJibPage:
            edtHauptauslegerver3->setText(Shown(length, kLengthFormat));
            edtabgewinkelt3->setText(Shown(angled, kAngleFormat));
            edtHauptauslegerverlaenger3->setText(Shown(field("verlaengerung"), kLengthFormat));
            FillPairList(ListBoxWinkelAbstand, field("winkelabstand"));
            break;
        case kLuffingJibPage:
            edtHauptauslegerver4->setText(Shown(length, kLengthFormat));
            edtabgewinkelt4->setText(Shown(angled, kAngleFormat));
            edtHauptauslegerverlanger4->setText(Shown(field("verlaengerung"), kLengthFormat));
            FillPairList(ListBoxWippeWinkelNach, field("winkelabstand"));
            EditStarrrAbwinkeln->setText(Shown(field("abgewinkeltbis"), kAngleFormat));
            break;
        case kShortJibPage:
            edtSpitzenlaenge->setText(Shown(length, kLengthFormat));
            for (QString angle : field("montagespitzenwinkel").split(u';', Qt::SkipEmptyParts))
                ListBoxMontagespitzeWinkel->addItem(angle.replace(u'.', LocaleDecimalSeparator()));
            break;
        // The self-erecting page reads its angle with the length pattern, not the angle pattern.
        case kSelfErectingPage:
            edtMobilbaukranUKAusleger->setText(Shown(field("auslegerhoehe"), kLengthFormat));
            edtMobilbaukranwinkel->setText(Shown(angled, kLengthFormat));
            edtMobilbaukranHakenmin->setText(Shown(field("minhaken"), kLengthFormat));
            break;
        default: break;
        }

        // The grids are sized once at the end: growing them row by row costs more than filling them.
        int lastColumn = 0;
        int lastRow = 0;
        sqlite_statement states(*db, QStringLiteral("SELECT cellx, auslegerlaenge, teleskopnr, tabellennr, zustand "
                                                    "FROM teleskopzustand WHERE idkranlast=?;"));
        states.bind({id});
        // Each telescope row gives one column: its boom length heads that column in all four
        // grids, and its code, chart number and states fill the telescope grid. Column numbers
        // below 1 or past kMaxGridIndex are skipped.
        while (states.next()) {
            const int c = StrToIntDef(states.text(0), 0);
            if (c < 1 || c > kMaxGridIndex)
                continue;
            lastColumn = std::max(lastColumn, c);
            const QString boomLength = Shown(states.text(1), kLengthFormat);
            for (TStringGrid* grid : grids)
                grid->SetCells(c, 0, boomLength);
            sgTelescop->SetCells(c, kTelescopeCodeRow, states.text(2));
            sgTelescop->SetCells(c, kChartNumberRow, states.text(3));
            // The stored state text is split by TelescopeStates; row r + 1 gets state r, so
            // "0;50;100;;;;" fills rows 1 to 3 and leaves the rest empty.
            const QStringList parts = TelescopeStates(states.text(4));
            for (int r = 0; r < int(parts.size()); ++r)
                sgTelescop->SetCells(c, r + 1, parts[r]);
        }

        // In row order: a column that lost its telescope row (a file written elsewhere) is headed by the
        // boom length of its first cell, so that it is shown and a save keeps its rows at that length.
        sqlite_statement data(*db, QStringLiteral("SELECT cellx, celly, traglast, stuetzkraft, ausladung, "
                                                  "auslegerlaenge FROM kranlastdaten WHERE idkranlast=? "
                                                  "ORDER BY celly;"));
        data.bind({id});
        while (data.next()) {
            const int c = StrToIntDef(data.text(0), 0);
            const int r = StrToIntDef(data.text(1), 0);
            // Column 0 holds the radii, so it is allowed here unlike in the telescope rows; row 0
            // is the boom-length heading and is never read from data.
            if (c < 0 || r < 1 || c > kMaxGridIndex || r > kMaxGridIndex)
                continue;
            lastRow = std::max(lastRow, r);
            // A radius row fills column 0 of both the load and the pressure grid, so the two grids
            // share their radii.
            if (c == 0) {
                const QString radius = Shown(data.text(4), kLengthFormat);
                sgLoadTable->SetCells(0, r, radius);
                sgPressureTable->SetCells(0, r, radius);
            } else {
                // A column without a boom-length row is still shown, so the next save keeps it.
                lastColumn = std::max(lastColumn, c);
                sgLoadTable->SetCells(c, r, Shown(data.text(2), kLengthFormat));
                sgPressureTable->SetCells(c, r, Shown(data.text(3), kLengthFormat));
                // Only the first cell of such a column sets its heading; later rows of that column
                // find it filled.
                if (sgBoomLength->Cells(c, 0).isEmpty()) {
                    const QString boomLength = Shown(data.text(5), kLengthFormat);
                    for (TStringGrid* grid : grids)
                        grid->SetCells(c, 0, boomLength);
                }
            }
        }
        // A spare boom-length column and a spare load row at the end.
        if (lastColumn > 0) {
            sgBoomLength->SetColCount(lastColumn + 2);
            for (TStringGrid* grid : {sgLoadTable, sgPressureTable, sgTelescop})
                grid->SetColCount(lastColumn + 1);
        }
        // With rows 1 to 10 filled, the load grid gets 12 rows with a spare one, the pressure grid
        // 11.
        if (lastRow > 0) {
            sgLoadTable->SetRowCount(lastRow + 2);
            sgPressureTable->SetRowCount(lastRow + 1);
        }
    }
    // The other grids take the editing state of the boom-length grid, so all four are editable or
    // read-only together.
    for (TStringGrid* grid : {sgLoadTable, sgPressureTable, sgTelescop})
        grid->SetEditing(sgBoomLength->Editing());
    for (TStringGrid* grid : grids)
        grid->EndUpdate();
    // Cleared last, after the combo changes above have set it through their change signals.
    Modified = false;
    return found;
}

// Returns true only when every value is a number and every statement and the commit succeed.
// Values are collected and checked before any write, so a bad value leaves the database untouched.
bool TFormCraneLoadData::SaveChart(sqlite_db& db)
{
    // The busy cursor lasts until the method returns, on every path.
    HourglassCursor hourglass;
    bool idOk = false;
    // A form that loaded no chart has no numeric id to save to.
    const int id = lbID->text().trimmed().toInt(&idOk);
    if (!idOk) {
        ShowErrorMessage(LangText("msg.LoadChartNotSaved"));
        return false;
    }
    const int boomType = StrToIntDef(cbBoomType->currentText(), -1);

    QString invalid;
    // Turns each value into its storage form and keeps the first text that is not a number, so the
    // error names the first bad value in the order they are read.
    auto number = [&invalid](const QString& display) {
        const StoredNumber stored = NumberOf(display);
        if (!stored.valid && invalid.isEmpty())
            invalid = display.trimmed();
        return stored.value;
    };
    // Fields the current page does not use are written as "0", not kept: saving a jib chart writes
    // 0 to auslegerhoehe and minhaken. An empty edit on the current page instead gives a null
    // value and keeps the stored field.
    const QVariant zero = QStringLiteral("0");
    QVariant length = zero, angled = zero, angledTo = zero, extension = zero, height = zero, hook = zero;
    QString angles, pairs;
    switch (BoomTypePageOf(boomType)) {
    case kExtensionPage:
        length = number(edtExtensionMainBoomLength->text());
        angled = number(edtExtensionDegree->text());
        break;
    case kHydraulicJibPage:
        length = number(edtHauptauslegerver2->text());
        angled = number(edtabgewinkelt2->text());
        angledTo = number(edtabgewinkeltbis2->text());
        extension = number(edtHauptauslegerverHyd2->text());
        pairs = PairListText(ListBoxHydWinkel);
        break;
    case kJibPage:
        length = number(edtHauptauslegerver3->text());
        angled = number(edtabgewinkelt3->text());
        extension = number(edtHauptauslegerverlaenger3->text());
        pairs = PairListText(ListBoxWinkelAbstand);
        break;
    case kLuffingJibPage:
        length = number(edtHauptauslegerver4->text());
        angled = number(edtabgewinkelt4->text());
        angledTo = number(EditStarrrAbwinkeln->text());
        extension = number(edtHauptauslegerverlanger4->text());
        pairs = PairListText(ListBoxWippeWinkelNach);
        break;
    case kShortJibPage:
        length = number(edtSpitzenlaenge->text());
        angles = AngleListText(ListBoxMontagespitzeWinkel);
        break;
    case kSelfErectingPage:
        angled = number(edtMobilbaukranwinkel->text());
        height = number(edtMobilbaukranUKAusleger->text());
        hook = number(edtMobilbaukranHakenmin->text());
        break;
    default: break;
    }
    const QVariant counterweight = number(cbCounterweight->currentText());
    const QVariant central = number(cboCentralCounterweight->currentText());
    const QVariant suspended = number(cbSuspendCounterweight->currentText());
    // The outrigger base is written as the shown text's number, so a code item "-2" stores -2.
    const QVariant base = number(cbOutriggerbase->currentText());

    // Telescope rows, one per column with a boom length.
    struct TelescopeRow {
        int column;
        QVariant boomLength;
        QString chart, code, states;
    };
    std::vector<TelescopeRow> telescopes;
    // One telescope row per column whose boom-length heading is not empty; columns without a
    // length are dropped with their states.
    for (int c = 1; c < sgTelescop->ColCount(); ++c) {
        const QString boomLength = sgBoomLength->Cells(c, 0).trimmed();
        if (boomLength.isEmpty())
            continue;
        QStringList states;
        // Seven states, three filled, join to "0;50;100;;;;", the form LoadChart splits again.
        for (int r = 1; r <= kTelescopeStates; ++r)
            states << sgTelescop->Cells(c, r);
        telescopes.push_back({c, number(boomLength), sgTelescop->Cells(c, kChartNumberRow),
                              sgTelescop->Cells(c, kTelescopeCodeRow), states.join(u';')});
    }

    // Radius rows come before the cells are completed: a radius filled in as "0" below gets none.
    struct DataRow {
        int column, row;
        QVariant load, pressure, boomLength, radius;
    };
    std::vector<DataRow> rows;
    // The last row is left out: in a loaded chart it is the spare row of the load grid.
    for (int r = 1; r <= sgLoadTable->RowCount() - 2; ++r)
        if (!sgLoadTable->Cells(0, r).trimmed().isEmpty())
            rows.push_back({0, r, zero, zero, zero, number(sgLoadTable->Cells(0, r))});
    for (int c = 1; c < sgLoadTable->ColCount(); ++c)
        for (int r = 1; r < sgLoadTable->RowCount(); ++r) {
            // A cell with a load or a pressure completes itself: each empty one of its load, its
            // pressure, its column's boom-length heading and its row's radius is set to "0" in the
            // grid, so the user sees what was saved.
            if (sgLoadTable->Cells(c, r).trimmed().isEmpty() && sgPressureTable->Cells(c, r).trimmed().isEmpty())
                continue;
            const std::pair<TStringGrid*, std::pair<int, int>> completed[] = {
                {sgLoadTable, {c, r}}, {sgPressureTable, {c, r}}, {sgLoadTable, {c, 0}}, {sgLoadTable, {0, r}}};
            for (const auto& [grid, cell] : completed)
                if (grid->Cells(cell.first, cell.second).trimmed().isEmpty())
                    grid->SetCells(cell.first, cell.second, QStringLiteral("0"));
            // A pressure-only cell gets load "0" and is therefore not written, though the grid now
            // shows it; a load of "12.5" with no pressure is written with pressure "0".
            if (StrToFloatDef(sgLoadTable->Cells(c, r), 0) > kSmallestLoad)
                rows.push_back({c, r, number(sgLoadTable->Cells(c, r)), number(sgPressureTable->Cells(c, r)),
                                number(sgLoadTable->Cells(c, 0)), number(sgLoadTable->Cells(0, r))});
        }

    // The message shows the first rejected text, after all of it was collected, so nothing has
    // been written yet.
    if (!invalid.isEmpty()) {
        ShowErrorMessageArg(LangText("msg.LoadChartNotANumber"), invalid);
        return false;
    }

    // Every step below runs only while ok holds, so the first failure skips the rest and the
    // commit is never reached.
    sqlite_transaction transaction(db);
    bool ok = transaction.active();
    bool found = false;
    const sqlite_result stored =
        db.query(QStringLiteral("SELECT sonstiges FROM kranlast WHERE id=?;"), {id}, &found);
    const QString others = stored.empty() ? QString() : FieldText(stored.front(), "sonstiges");
    ok = ok && found;
    // A null boom type keeps the stored one; it is null only when the combo text is not a number
    // and no item is chosen.
    const QVariant boomTypeValue = boomType < 0 && cbBoomType->currentIndex() < 0
                                       ? QVariant()
                                       : QVariant(cbBoomType->currentText().trimmed());
    // A value left empty keeps what is stored.
    ok = ok && db.exec(QStringLiteral(
                           "UPDATE kranlast SET auslegertyp=COALESCE(?1,auslegertyp),auslegerzusatz=?2,betriebsart=?3,"
                           "ballast=COALESCE(?4,ballast),zentralballast=COALESCE(?5,zentralballast),"
                           "schwebeballast=COALESCE(?6,schwebeballast),arbeitsbereich=?7,"
                           "abstuetzbasis=COALESCE(?8,abstuetzbasis),kipplast=?9,"
                           "hauptauslegerlaenge=COALESCE(?10,hauptauslegerlaenge),"
                           "abgewinkelt=COALESCE(?11,abgewinkelt),abgewinkeltbis=COALESCE(?12,abgewinkeltbis),"
                           "verlaengerung=COALESCE(?13,verlaengerung),auslegerhoehe=COALESCE(?14,auslegerhoehe),"
                           "minhaken=COALESCE(?15,minhaken),zusatzspitzenlaenge=0,zusatzspitzenwinkel=0,"
                           "montagespitzenwinkel=?16,winkelabstand=?17,zusatz='',sonstiges=?18 WHERE id=?19;"),
                       {boomTypeValue, BoomAdditionCodeAt(cbAddOn->currentIndex()),
                        OperatingModeCode(cbOperationMode->currentText()), counterweight, central, suspended,
                        cbWorkingArea->currentIndex(), base, cbTippingLoad->currentText(), length, angled, angledTo,
                        extension, height, hook, angles, pairs, WithPressureUnit(others, cbbOutriggerLoadUnit->currentText()), id});
    // Child rows are replaced, not updated: all telescope rows of the chart are deleted and those
    // collected above inserted again.
    ok = ok && db.exec(QStringLiteral("DELETE FROM teleskopzustand WHERE idkranlast=?;"), {id});
    if (ok) {
        sqlite_statement insert(db, QStringLiteral("INSERT INTO teleskopzustand (idkranlast, cellx, auslegerlaenge, "
                                                   "tabellennr, teleskopnr, zustand, sonstiges) "
                                                   "VALUES(?,?,?,?,?,?,'');"));
        for (const TelescopeRow& row : telescopes)
            ok = ok && insert.exec({id, row.column, row.boomLength, row.chart, row.code, row.states});
    }
    // Load rows are replaced the same way, radius rows first, then the cell rows in column order.
    ok = ok && db.exec(QStringLiteral("DELETE FROM kranlastdaten WHERE idkranlast=?;"), {id});
    if (ok) {
        sqlite_statement insert(db, QStringLiteral("INSERT INTO kranlastdaten (idkranlast, cellx, celly, traglast, "
                                                   "stuetzkraft, auslegerlaenge, ausladung, sonstiges) "
                                                   "VALUES(?,?,?,?,?,?,?,' ');"));
        for (const DataRow& row : rows)
            ok = ok && insert.exec({id, row.column, row.row, row.load, row.pressure, row.boomLength, row.radius});
    }
    ok = ok && transaction.commit();
    if (!ok) {
        // The database's last error is shown below the text so the cause of a failed step is
        // visible.
        ShowErrorMessage(LangText("msg.LoadChartNotSaved") + u'\n' + db.lastError());
        return false;
    }
    return true;
}
