#include "loadchart/unit_craneloaddata.h"

#include "app/clanguage.h"
#include "app/hourglass.h"
#include "app/keypressfilter.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "controls/tstringgrid.h"
#include "carrier/ckranoutriggerbase.h"
#include "db/sqlite_db.h"
#include "loadchart/codecombo.h"
#include "loadchart/loadchartvocabulary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TFormCraneLoadData* FormCraneLoadData = nullptr;

namespace {

constexpr int kTelescopeRows = 10;
constexpr int kTelescopeCodeRow = 8;
constexpr int kChartNumberRow = 9;
constexpr int kTelescopeStates = 7;
constexpr double kSmallestLoad = 0.001;
// Cell numbers past this come from a damaged file: no chart has so many boom lengths or radii,
// and a grid of that size would not fit in memory.
constexpr int kMaxGridIndex = 10000;

const char* const kLengthFormat = "0.0##";
const char* const kAngleFormat = "0.0#";

QString Shown(const QString& stored, const char* format)
{
    return StorageToDisplayOrText(stored, QLatin1String(format));
}

// The page of a boom type; its number also names the geometry the type stores. -1 for a code
// outside the list.
enum BoomTypePage { kMainBoomPage, kExtensionPage, kHydraulicJibPage, kJibPage, kLuffingJibPage, kShortJibPage,
                    kSelfErectingPage };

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

QString AngleListText(const QListWidget* list) { return ListLines(list).replace(u'\n', u';').remove(u'\r'); }

QLineEdit* NewNumberEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    InstallEditNumberKeyFilter(edit, false);
    GuardNumberEdit(edit, TNumberText::Decimal);
    return edit;
}

QComboBox* NewCombo(QWidget* parent, const char* name, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QListWidget* NewList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setMaximumHeight(60);
    return list;
}

TStringGrid* NewGrid(QWidget* parent, const char* name)
{
    auto* grid = new TStringGrid(parent);
    grid->setObjectName(QLatin1String(name));
    return grid;
}

// One value of the chart row: a number in storage form, or nothing to keep the stored value.
struct StoredNumber {
    QVariant value;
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

} // namespace

TFormCraneLoadData::TFormCraneLoadData(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormCraneLoadData");
    FormCraneLoadData = this;
    BuildControls();
    ApplyLanguage();
}

TFormCraneLoadData::~TFormCraneLoadData()
{
    if (FormCraneLoadData == this)
        FormCraneLoadData = nullptr;
}

void TFormCraneLoadData::BuildControls()
{
    resize(790, 617);
    auto* top = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    tbClose = new QToolButton(this);
    tbClose->setObjectName("tbClose");
    tbSave = new QToolButton(this);
    tbSave->setObjectName("tbSave");
    lblTablePos = new QLabel(this);
    lblTablePos->setObjectName("lblTablePos");
    lblTableMax = new QLabel(this);
    lblTableMax->setObjectName("lblTableMax");
    lbID = new QLabel(this);
    lbID->setObjectName("lbID");
    bar->addWidget(tbClose);
    bar->addWidget(tbSave);
    bar->addStretch();
    bar->addWidget(lblTablePos);
    bar->addWidget(new QLabel(QStringLiteral("/"), this));
    bar->addWidget(lblTableMax);
    bar->addSpacing(20);
    bar->addWidget(new QLabel(QStringLiteral("ID:"), this));
    bar->addWidget(lbID);
    top->addLayout(bar);
    connect(tbClose, &QToolButton::clicked, this, [this] { tbCloseClick(); });
    connect(tbSave, &QToolButton::clicked, this, [this] { tbSaveClick(); });

    auto* config = new QGridLayout;
    cbBoomType = NewCombo(this, "cbBoomType", false);
    cbAddOn = NewCombo(this, "cbAddOn", false);
    cbOperationMode = NewCombo(this, "cbOperationMode", true);
    cbCounterweight = NewCombo(this, "cbCounterweight", true);
    cboCentralCounterweight = NewCombo(this, "cboCentralCounterweight", true);
    cbSuspendCounterweight = NewCombo(this, "cbSuspendCounterweight", true);
    cbWorkingArea = NewCombo(this, "cbWorkingArea", false);
    cbOutriggerbase = NewCombo(this, "cbOutriggerbase", false);
    cbTippingLoad = NewCombo(this, "cbTippingLoad", true);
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
        caption->setObjectName(QLatin1String(label));
        config->addWidget(caption, at % 3, (at / 3) * 2);
        config->addWidget(combo, at % 3, (at / 3) * 2 + 1);
        ++at;
    }
    top->addLayout(config);
    for (QComboBox* combo : {cbCounterweight, cboCentralCounterweight, cbSuspendCounterweight})
        if (combo->lineEdit()) {
            InstallEditNumberKeyFilter(combo->lineEdit(), true);
            GuardNumberEdit(combo->lineEdit(), TNumberText::SignedDecimal);
        }
    InstallCodeTextCombo(cbBoomType, BoomTypeItemText);
    InstallCodeTextCombo(cbOutriggerbase, OutriggerBaseText);
    connect(cbBoomType, &QComboBox::activated, this, [this] { cbBoomTypeChange(); });
    for (QComboBox* combo : {cbAddOn, cbOperationMode, cbCounterweight, cboCentralCounterweight, cbSuspendCounterweight,
                             cbWorkingArea, cbOutriggerbase, cbTippingLoad})
        connect(combo, &QComboBox::currentTextChanged, this, [this] { cbWorkingAreaChange(); });

    nbTypen = new QStackedWidget(this);
    nbTypen->setObjectName("nbTypen");
    auto page = [this](const char* name) {
        auto* widget = new QWidget(nbTypen);
        widget->setObjectName(QLatin1String(name));
        nbTypen->addWidget(widget);
        return new QFormLayout(widget);
    };
    auto row = [this](QFormLayout* form, QWidget* field, const char* labelName) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QLatin1String(labelName));
        form->addRow(caption, field);
    };
    QWidget* pageParent = nbTypen;
    page("pnlMainBoom");
    QFormLayout* form = page("pnlExtension");
    row(form, edtExtensionMainBoomLength = NewNumberEdit(pageParent, "edtExtensionMainBoomLength"), "StaticText7");
    row(form, edtExtensionDegree = NewNumberEdit(pageParent, "edtExtensionDegree"), "StaticText6");
    form = page("Panel9");
    row(form, edtHauptauslegerver2 = NewNumberEdit(pageParent, "edtHauptauslegerver2"), "StaticText9");
    row(form, edtHauptauslegerverHyd2 = NewNumberEdit(pageParent, "edtHauptauslegerverHyd2"), "StaticText5");
    row(form, edtabgewinkelt2 = NewNumberEdit(pageParent, "edtabgewinkelt2"), "StaticText8");
    row(form, edtabgewinkeltbis2 = NewNumberEdit(pageParent, "edtabgewinkeltbis2"), "lblTo2");
    row(form, EditHydAusleger = NewNumberEdit(pageParent, "EditHydAusleger"), "lblHydBoomLength");
    row(form, EditHydAbwinkelnNach = NewNumberEdit(pageParent, "EditHydAbwinkelnNach"), "lblHydOffset");
    form->addRow(ListBoxHydWinkel = NewList(pageParent, "ListBoxHydWinkel"));
    form = page("Panel10");
    row(form, edtHauptauslegerver3 = NewNumberEdit(pageParent, "edtHauptauslegerver3"), "StaticText10");
    row(form, edtHauptauslegerverlaenger3 = NewNumberEdit(pageParent, "edtHauptauslegerverlaenger3"), "StaticText3");
    row(form, edtabgewinkelt3 = NewNumberEdit(pageParent, "edtabgewinkelt3"), "StaticText12");
    row(form, EditStarrALaenge = NewNumberEdit(pageParent, "EditStarrALaenge"), "lblStarrBoomLength");
    row(form, EditStarrWinkelAb = NewNumberEdit(pageParent, "EditStarrWinkelAb"), "lblStarrOffset");
    form->addRow(ListBoxWinkelAbstand = NewList(pageParent, "ListBoxWinkelAbstand"));
    form = page("Panel11");
    row(form, edtHauptauslegerver4 = NewNumberEdit(pageParent, "edtHauptauslegerver4"), "StaticText11");
    row(form, edtHauptauslegerverlanger4 = NewNumberEdit(pageParent, "edtHauptauslegerverlanger4"), "StaticText4");
    row(form, edtabgewinkelt4 = NewNumberEdit(pageParent, "edtabgewinkelt4"), "StaticText13");
    row(form, EditStarrrAbwinkeln = NewNumberEdit(pageParent, "EditStarrrAbwinkeln"), "StaticText14");
    row(form, EditWippeAuslaenge = NewNumberEdit(pageParent, "EditWippeAuslaenge"), "lblWippBoomLength");
    row(form, EditWippAbwinkelnNach = NewNumberEdit(pageParent, "EditWippAbwinkelnNach"), "lblWippOffset");
    form->addRow(ListBoxWippeWinkelNach = NewList(pageParent, "ListBoxWippeWinkelNach"));
    form = page("Panel13");
    row(form, edtSpitzenlaenge = NewNumberEdit(pageParent, "edtSpitzenlaenge"), "stxtShortJib");
    row(form, edtSpitzenwinkel = NewNumberEdit(pageParent, "edtSpitzenwinkel"), "StaticText2");
    form->addRow(ListBoxMontagespitzeWinkel = NewList(pageParent, "ListBoxMontagespitzeWinkel"));
    form = page("Panel12");
    row(form, edtMobilbaukranwinkel = NewNumberEdit(pageParent, "edtMobilbaukranwinkel"), "Label51");
    row(form, edtMobilbaukranUKAusleger = NewNumberEdit(pageParent, "edtMobilbaukranUKAusleger"), "Label52");
    row(form, edtMobilbaukranHakenmin = NewNumberEdit(pageParent, "edtMobilbaukranHakenmin"), "Label53");
    // The pages take what their edits need; the grids get the rest.
    nbTypen->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    top->addWidget(nbTypen);

    sgBoomLength = NewGrid(this, "sgBoomLength");
    sgBoomLength->SetFixedRows(0);
    sgBoomLength->SetRowCount(1);
    sgBoomLength->setMaximumHeight(24);
    sgLoadTable = NewGrid(this, "sgLoadTable");
    sgLoadTable->SetFixedCols(0);
    sgPressureTable = NewGrid(this, "sgPressureTable");
    sgTelescop = NewGrid(this, "sgTelescop");
    sgTelescop->SetRowCount(kTelescopeRows);
    cbbOutriggerLoadUnit = NewCombo(this, "cbbOutriggerLoadUnit", true);
    cbbOutriggerLoadUnit->addItems({QStringLiteral("kN"), QStringLiteral("daN*1000")});
    connect(cbbOutriggerLoadUnit, &QComboBox::currentTextChanged, this, [this] { cbWorkingAreaChange(); });
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable}) {
        InstallGridNumberKeyFilter(grid, false);
        GuardNumberGrid(grid, TNumberText::Decimal);
    }
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop}) {
        grid->SetEditing(true);
        connect(grid, &TStringGrid::SetEditText, this, [this] { Modified = true; });
    }
    top->addWidget(sgBoomLength);
    top->addWidget(sgLoadTable, 3);
    top->addWidget(cbbOutriggerLoadUnit, 0, Qt::AlignLeft);
    top->addWidget(sgPressureTable, 2);
    top->addWidget(sgTelescop, 2);
}

void TFormCraneLoadData::ApplyLanguage()
{
    // Without a text table the window keeps its captions.
    if (!QelMain || !QelMain->Language)
        return;
    FillBoomTypeCombo(cbBoomType);
    FillBoomAdditionCombo(cbAddOn);
    FillOperatingModeCombo(cbOperationMode);
    FillWorkingRangeCombo(cbWorkingArea);
    FillTippingLoadCombo(cbTippingLoad);
    for (QComboBox* combo : {cbBoomType, cbAddOn, cbOperationMode, cbWorkingArea, cbTippingLoad})
        combo->setCurrentIndex(-1);
    setWindowTitle(LangText("loadcharts"));
    tbClose->setText(LangText("btnClose.Caption"));
    tbSave->setText(LangText("btnSave.Caption"));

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
    if (auto* label = findChild<QLabel*>(QStringLiteral("lblTo2")))
        label->setText(LangText("to"));
}

void TFormCraneLoadData::cbBoomTypeChange()
{
    const int page = BoomTypePageOf(StrToIntDef(cbBoomType->currentText(), -1));
    if (page >= 0)
        nbTypen->setCurrentIndex(page);
    Modified = true;
}

void TFormCraneLoadData::cbWorkingAreaChange() { Modified = true; }

void TFormCraneLoadData::tbCloseClick() { close(); }

bool TFormCraneLoadData::AskSaveChanges()
{
    if (AskQuestion(LangText("msg.KranLoadDataChange"), false) != mrYes)
        return true;
    tbSaveClick();
    return !Modified;
}

void TFormCraneLoadData::reject()
{
    if (Modified && !AskSaveChanges())
        return;
    QDialog::reject();
}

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

void TFormCraneLoadData::ResetForChart()
{
    for (TStringGrid* grid : {sgBoomLength, sgLoadTable, sgPressureTable, sgTelescop}) {
        grid->ClearCells();
        grid->SetColCount(2);
    }
    sgLoadTable->SetRowCount(2);
    sgPressureTable->SetRowCount(2);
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
    if (found) {
        const sqlite_fields& chart = charts.front();
        auto field = [&chart](const char* name) { return FieldText(chart, name); };
        lbID->setText(QString::number(id));
        cbBoomType->setCurrentIndex(cbBoomType->findText(field("auslegertyp").trimmed()));
        cbBoomTypeChange();
        cbAddOn->setCurrentIndex(BoomAdditionPosition(StrToIntDef(field("auslegerzusatz"), -1)));
        cbOperationMode->setCurrentText(OperatingModeText(field("betriebsart")));
        cbCounterweight->setCurrentText(Shown(field("ballast"), kLengthFormat));
        cboCentralCounterweight->setCurrentText(Shown(field("zentralballast"), kLengthFormat));
        cbSuspendCounterweight->setCurrentText(Shown(field("schwebeballast"), kLengthFormat));
        const int range = StrToIntDef(field("arbeitsbereich"), 0);
        cbWorkingArea->setCurrentIndex(range >= 0 && range < cbWorkingArea->count() ? range : -1);

        bool unitFound = false;
        for (const QString& entry : field("sonstiges").split(u';')) {
            const qsizetype equals = entry.indexOf(u'=');
            if (equals < 0 || entry.left(equals) != QLatin1String("otlu"))
                continue;
            const QString unit = entry.mid(equals + 1);
            int index = cbbOutriggerLoadUnit->findText(unit, Qt::MatchFixedString);
            if (index < 0) {
                cbbOutriggerLoadUnit->addItem(unit);
                index = cbbOutriggerLoadUnit->count() - 1;
            }
            cbbOutriggerLoadUnit->setCurrentIndex(index);
            unitFound = true;
        }
        if (!unitFound)
            cbbOutriggerLoadUnit->setCurrentIndex(0);

        const QString base = field("abstuetzbasis");
        const double baseValue = StorageToFloatDef(base, 0.0);
        const QString code = Shown(base, "0");
        cbOutriggerbase->setCurrentIndex(cbOutriggerbase->findText(
            baseValue < 0 && StrToFloatDef(code, 0) < 0 ? code : Shown(base, "0.00#")));
        cbTippingLoad->setCurrentText(field("kipplast"));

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
            QStringList parts = states.text(4).split(u';');
            if (!parts.isEmpty() && parts.last().isEmpty())
                parts.removeLast();
            // Parts beyond the seventh stay with the seventh, so that a save writes them back.
            if (parts.size() > kTelescopeStates)
                parts[kTelescopeStates - 1] = parts.mid(kTelescopeStates - 1).join(u';');
            for (int r = 0; r < std::min<int>(int(parts.size()), kTelescopeStates); ++r)
                sgTelescop->SetCells(c, r + 1, parts[r]);
        }

        sqlite_statement data(*db, QStringLiteral("SELECT cellx, celly, traglast, stuetzkraft, ausladung "
                                                  "FROM kranlastdaten WHERE idkranlast=?;"));
        data.bind({id});
        while (data.next()) {
            const int c = StrToIntDef(data.text(0), 0);
            const int r = StrToIntDef(data.text(1), 0);
            if (c < 0 || r < 1 || c > kMaxGridIndex || r > kMaxGridIndex)
                continue;
            lastRow = std::max(lastRow, r);
            if (c == 0) {
                const QString radius = Shown(data.text(4), kLengthFormat);
                sgLoadTable->SetCells(0, r, radius);
                sgPressureTable->SetCells(0, r, radius);
            } else {
                // A column without a boom-length row is still shown, so the next save keeps it.
                lastColumn = std::max(lastColumn, c);
                sgLoadTable->SetCells(c, r, Shown(data.text(2), kLengthFormat));
                sgPressureTable->SetCells(c, r, Shown(data.text(3), kLengthFormat));
            }
        }
        // A spare boom-length column and a spare load row at the end.
        if (lastColumn > 0) {
            sgBoomLength->SetColCount(lastColumn + 2);
            for (TStringGrid* grid : {sgLoadTable, sgPressureTable, sgTelescop})
                grid->SetColCount(lastColumn + 1);
        }
        if (lastRow > 0) {
            sgLoadTable->SetRowCount(lastRow + 2);
            sgPressureTable->SetRowCount(lastRow + 1);
        }
    }
    for (TStringGrid* grid : {sgLoadTable, sgPressureTable, sgTelescop})
        grid->SetEditing(sgBoomLength->Editing());
    for (TStringGrid* grid : grids)
        grid->EndUpdate();
    Modified = false;
    return found;
}

bool TFormCraneLoadData::SaveChart(sqlite_db& db)
{
    HourglassCursor hourglass;
    bool idOk = false;
    const int id = lbID->text().trimmed().toInt(&idOk);
    if (!idOk) {
        ShowErrorMessage(LangText("msg.LoadChartNotSaved"));
        return false;
    }
    const int boomType = StrToIntDef(cbBoomType->currentText(), -1);

    QString invalid;
    auto number = [&invalid](const QString& display) {
        const StoredNumber stored = NumberOf(display);
        if (!stored.valid && invalid.isEmpty())
            invalid = display.trimmed();
        return stored.value;
    };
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
    const QVariant base = number(cbOutriggerbase->currentText());

    // Telescope rows, one per column with a boom length.
    struct TelescopeRow {
        int column;
        QVariant boomLength;
        QString chart, code, states;
    };
    std::vector<TelescopeRow> telescopes;
    for (int c = 1; c < sgTelescop->ColCount(); ++c) {
        const QString boomLength = sgBoomLength->Cells(c, 0).trimmed();
        if (boomLength.isEmpty())
            continue;
        QStringList states;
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
    for (int r = 1; r <= sgLoadTable->RowCount() - 2; ++r)
        if (!sgLoadTable->Cells(0, r).trimmed().isEmpty())
            rows.push_back({0, r, zero, zero, zero, number(sgLoadTable->Cells(0, r))});
    for (int c = 1; c < sgLoadTable->ColCount(); ++c)
        for (int r = 1; r < sgLoadTable->RowCount(); ++r) {
            if (sgLoadTable->Cells(c, r).trimmed().isEmpty() && sgPressureTable->Cells(c, r).trimmed().isEmpty())
                continue;
            const std::pair<TStringGrid*, std::pair<int, int>> completed[] = {
                {sgLoadTable, {c, r}}, {sgPressureTable, {c, r}}, {sgLoadTable, {c, 0}}, {sgLoadTable, {0, r}}};
            for (const auto& [grid, cell] : completed)
                if (grid->Cells(cell.first, cell.second).trimmed().isEmpty())
                    grid->SetCells(cell.first, cell.second, QStringLiteral("0"));
            if (StrToFloatDef(sgLoadTable->Cells(c, r), 0) > kSmallestLoad)
                rows.push_back({c, r, number(sgLoadTable->Cells(c, r)), number(sgPressureTable->Cells(c, r)),
                                number(sgLoadTable->Cells(c, 0)), number(sgLoadTable->Cells(0, r))});
        }

    if (!invalid.isEmpty()) {
        ShowErrorMessageArg(LangText("msg.LoadChartNotANumber"), invalid);
        return false;
    }

    sqlite_transaction transaction(db);
    bool ok = transaction.active();
    bool found = false;
    const sqlite_result stored =
        db.query(QStringLiteral("SELECT sonstiges FROM kranlast WHERE id=?;"), {id}, &found);
    const QString others = stored.empty() ? QString() : FieldText(stored.front(), "sonstiges");
    ok = ok && found;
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
    ok = ok && db.exec(QStringLiteral("DELETE FROM teleskopzustand WHERE idkranlast=?;"), {id});
    if (ok) {
        sqlite_statement insert(db, QStringLiteral("INSERT INTO teleskopzustand (idkranlast, cellx, auslegerlaenge, "
                                                   "tabellennr, teleskopnr, zustand, sonstiges) "
                                                   "VALUES(?,?,?,?,?,?,'');"));
        for (const TelescopeRow& row : telescopes)
            ok = ok && insert.exec({id, row.column, row.boomLength, row.chart, row.code, row.states});
    }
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
        ShowErrorMessage(LangText("msg.LoadChartNotSaved") + u'\n' + db.lastError());
        return false;
    }
    return true;
}
