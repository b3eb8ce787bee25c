/*
 * Lays out a fixed-size dialog of seven captioned combo rows, fills its fixed lists on first show,
 * and on OK checks the entries and inserts one kranlast row built from them. The constructor
 * places the rows top to bottom, gives the boom-type and outrigger-base combos a drawn item list,
 * and filters keys on the counterweight edit. showEvent runs FormShow only once, and FormShow
 * leaves cbOperationmode and cbOutriggerbase as the opener filled them. sbOKClick trims the
 * free-text fields, reports every missing required field in one message, then checks CraneId
 * before writing; the dialog is accepted only after a successful insert.
 */
#include "loadchart/unit_craneloaddatanew.h"

#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/keypressfilter.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "carrier/ckranoutriggerbase.h"
#include "controls/tcanvas.h"
#include "crane/cranetypepickers.h"
#include "db/sqlite_db.h"
#include "loadchart/codecombo.h"
#include "loadchart/loadchartvocabulary.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace {

// Dialog size and layout metrics in pixels; kColumn goes to BuildDialogFrame and kItemHeight is
// the item height of the drawn lists.
constexpr int kWidth = 540;
constexpr int kHeight = 290;
constexpr int kColumn = 100;
constexpr int kCaptionWidth = 140;
constexpr int kComboWidth = 240;
constexpr int kRowHeight = 30;
constexpr int kItemHeight = 18;

// Refilling an editable combo would drop what the user or the opener put in its edit field.
void FillKeepingText(QComboBox* combo, const std::function<void(QComboBox*)>& fill)
{
    // The text is read before filling because the fill may change or clear the edit field.
    const QString text = combo->currentText();
    fill(combo);
    // Clearing the selection keeps any list item from showing, then the saved text is put back
    // even when no item matches it.
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

} // namespace

TFormCraneLoadDataNew::TFormCraneLoadDataNew(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormCraneLoadDataNew");
    const TDialogFrame frame = BuildDialogFrame(this, QSize(kWidth, kHeight), kColumn);
    img = frame.img;
    lblTitle = frame.lblTitle;

    // Captions start 4 pixels inside the content area; the combos start after the caption column
    // plus an 8-pixel gap.
    const int left = frame.Content.left() + 4;
    const int comboLeft = left + kCaptionWidth + 8;
    int top = frame.Content.top() + 12;
    // The lambda captures top by reference, so each call places its row 30 pixels below the last:
    // the first row at Content.top()+12, the seventh at +192. NoInsert keeps typed text in the
    // edit field without adding it to the list.
    const auto row = [&](QLabel*& caption, const char* captionName, QComboBox*& combo, const char* comboName,
                         bool editable) {
        caption = NewPlainLabel(this, captionName, QRect(left, top, kCaptionWidth, 22));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        combo = new QComboBox(this);
        combo->setObjectName(comboName);
        combo->setEditable(editable);
        if (editable)
            combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setGeometry(comboLeft, top, kComboWidth, 22);
        top += kRowHeight;
    };
    row(stBoomType, "stBoomType", cbBoomType, "cbBoomType", false);
    row(stAddOn, "stAddOn", cbAddOn, "cbAddOn", false);
    row(stOperationmode, "stOperationmode", cbOperationmode, "cbOperationmode", true);
    row(stCounterweight, "stCounterweight", cbCounterweight, "cbCounterweight", true);
    // Reads cbCounterweight's y, so it must follow that row's call; it shows the weight unit
    // beside the counterweight.
    lbl_to1 = NewPlainLabel(this, "lbl_to1", QRect(comboLeft + kComboWidth + 6, cbCounterweight->y(), 40, 22));
    lbl_to1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row(stWorkingarea, "stWorkingarea", cbWorkingarea, "cbWorkingarea", false);
    row(stOutriggerbase, "stOutriggerbase", cbOutriggerbase, "cbOutriggerbase", false);
    row(stTippingload, "stTippingload", cbTippingload, "cbTippingload", true);

    // Both combos share one drawing method, which picks its item text by which combo it is given;
    // the height then grows to the picker's minimum height when that exceeds 22.
    for (QComboBox* picker : {cbBoomType, cbOutriggerbase}) {
        InstallPicturePicker(picker, kItemHeight, kComboWidth,
                             [this, picker](TCanvas* canvas, int index, const QRect& rect, bool selected) {
                                 cbBoomTypeDrawItem(picker, canvas, index, rect, selected);
                             });
        picker->setGeometry(comboLeft, picker->y(), kComboWidth, std::max(22, picker->minimumHeight()));
    }

    QLineEdit* counterweight = cbCounterweight->lineEdit();
    TKeyPressFilter::Install(counterweight,
                             [this](QObject* sender, QChar& key) { cbCounterweightKeyPress(sender, key); });
    // The key filter and the number guard both act on the counterweight's edit field, which keeps
    // it to signed decimal text.
    GuardNumberEdit(counterweight, TNumberText::SignedDecimal);

    QWidget* column = frame.pnlButtons;
    const TDialogButtons buttons = NewDialogButtons(column);
    spHelp = buttons.Help;
    sbCancel = buttons.Cancel;
    sbOK = buttons.OK;
    // The help button stays hidden, but its click is still connected.
    spHelp->hide();
    connect(spHelp, &QToolButton::clicked, this, &TFormCraneLoadDataNew::spHelpClick);
    connect(sbCancel, &QToolButton::clicked, this, &TFormCraneLoadDataNew::sbCancelClick);
    connect(sbOK, &QToolButton::clicked, this, &TFormCraneLoadDataNew::sbOKClick);

    ApplyLanguage();
}

void TFormCraneLoadDataNew::ApplyLanguage()
{
    setWindowTitle(LangText("NewLoadData.Caption"));
    lblTitle->setText(windowTitle());
    // The unit label stays empty while QelMain is null.
    lbl_to1->setText(QelMain ? QelMain->WeightUnitText() : QString());
    stBoomType->setText(LangText("boomtype") + ":");
    stAddOn->setText(LangText("additonal") + ":");
    stOperationmode->setText(LangText("operatingmode") + ":");
    stCounterweight->setText(LangText("counterweight") + ":");
    stWorkingarea->setText(LangText("workingarea") + ":");
    stOutriggerbase->setText(LangText("outriggerbase") + ":");
    stTippingload->setText(LangText("tippingload") + ":");
    spHelp->setText(LangText("btnHelp.Caption"));
    sbCancel->setText(LangText("btnCancel.Caption"));
    sbOK->setText(LangText("btnOK.Caption"));
}

void TFormCraneLoadDataNew::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // shown_ makes FormShow run on the first show only, so hiding and showing again keeps the
    // user's choices.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TFormCraneLoadDataNew::FormShow()
{
    // Nothing is chosen where the user must choose, so that a forgotten choice is asked for.
    FillBoomTypeCombo(cbBoomType);
    cbBoomType->setCurrentIndex(-1);
    FillBoomAdditionCombo(cbAddOn);
    cbAddOn->setCurrentIndex(0); // the blank item: no addition
    FillWorkingRangeCombo(cbWorkingarea);
    cbWorkingarea->setCurrentIndex(-1);
    // The opener may have put a tipping load in the edit field before showing; it survives the
    // refill.
    FillKeepingText(cbTippingload, FillTippingLoadCombo);
}

void TFormCraneLoadDataNew::sbOKClick()
{
    // The trimmed text is written back, so a field of blanks counts as empty below and is stored
    // without surrounding blanks.
    cbCounterweight->setEditText(cbCounterweight->currentText().trimmed());
    cbTippingload->setEditText(cbTippingload->currentText().trimmed());

    // Operating mode, add-on and tipping load are not required; each missing required field is
    // added on its own line.
    QString missing;
    if (cbBoomType->currentIndex() < 0)
        missing += "\n" + LangText("boomtype");
    if (cbCounterweight->currentText().isEmpty())
        missing += "\n" + LangText("counterweight");
    if (cbWorkingarea->currentIndex() < 0)
        missing += "\n" + LangText("workingarea");
    if (cbOutriggerbase->currentIndex() < 0)
        missing += "\n" + LangText("outriggerbase");
    if (!missing.isEmpty()) {
        QApplication::beep();
        ShowErrorMessage(LangText("msg.EditFills") + " " + missing);
        return;
    }

    // Text that does not parse becomes 0: "abc" shows as "0.0", "12.50" as "12.5", "12" as "12.0".
    // The reformatting happens even when the crane id check then fails.
    cbCounterweight->setEditText(FormatFloat("0.0##", StrToFloatDef(cbCounterweight->currentText(), 0)));
    // CraneId starts at -1, so the opener must set it to 1 or more.
    if (CraneId < 1) {
        QApplication::beep();
        ShowErrorMessage(LangText("msg.KranIDWrong"));
        return;
    }

    // A negative addition code is stored as 0.
    const int addition = BoomAdditionCodeAt(cbAddOn->currentIndex());
    // The order follows the eight placeholders: idkran, auslegertyp, auslegerzusatz, betriebsart,
    // ballast, arbeitsbereich, abstuetzbasis, kipplast. The boom type is parsed from the item text
    // (-1 when not an integer), and the working area is stored as its list index.
    const QVariantList values{CraneId,
                              StrToIntDef(cbBoomType->currentText(), -1),
                              addition < 0 ? 0 : addition,
                              OperatingModeCode(cbOperationmode->currentText()),
                              DisplayToStorage(cbCounterweight->currentText()),
                              cbWorkingarea->currentIndex(),
                              // The list shows the bases as the user writes numbers; the row keeps ".".
                              DisplayToStorage(cbOutriggerbase->currentText()),
                              cbTippingload->currentText()};
    // With no database the insert counts as failed, and the message has no database detail.
    sqlite_db* db = WorkingDatabase();
    const bool inserted =
        db && db->exec("INSERT INTO kranlast (id,idkran,auslegertyp,auslegerzusatz,betriebsart,ballast,"
                       "zentralballast,schwebeballast,arbeitsbereich,abstuetzbasis,kipplast,hauptauslegerlaenge,"
                       "abgewinkelt,abgewinkeltbis,verlaengerung,auslegerhoehe,minhaken,zusatzspitzenlaenge,"
                       "zusatzspitzenwinkel,montagespitzenwinkel,winkelabstand,zusatz,sonstiges) "
                       "VALUES(NULL,?,?,?,?,?,0,0,?,?,?,0,0,0,0,0,0,0,0,'','','','');",
                       values);
    // On failure the dialog stays open with the user's entries.
    if (!inserted) {
        ShowErrorMessage(LangText("msg.LoadChartNotAdded") + "\n" + (db ? db->lastError() : QString()));
        return;
    }
    accept();
}

void TFormCraneLoadDataNew::sbCancelClick() { reject(); }

void TFormCraneLoadDataNew::spHelpClick() { ShowDialogHelp("craneloaddatanew"); }

void TFormCraneLoadDataNew::cbCounterweightKeyPress(QObject* sender, QChar& key)
{
    SignedNumberComboKeyFilter(sender, key);
}

void TFormCraneLoadDataNew::cbBoomTypeDrawItem(QComboBox* combo, TCanvas* canvas, int index, const QRect& rect,
                                               bool selected)
{
    // Nothing is drawn without a combo or a canvas.
    if (!combo || !canvas)
        return;
    // The dialog's own font (12 pixels), not the canvas default.
    canvas->Font.Name = combo->font().family();
    canvas->Font.Size = 9;
    // cbBoomType items use BoomTypeItemText; any other combo given here uses OutriggerBaseText.
    DrawCodeTextItem(canvas, *combo, index, rect, selected,
                     combo == cbBoomType ? TCodeText(BoomTypeItemText) : TCodeText(OutriggerBaseText));
}
