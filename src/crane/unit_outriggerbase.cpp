/*
 * Edits a crane's list of outrigger base widths in a modal dialog. EditList builds the dialog,
 * loads the list text into lbOutriggerbase with SetListText, runs it and, only when Tag is 0 after
 * OK, writes ListText back into the caller's string. A typed width is reformatted before
 * spAddClick adds it, and it is refused when FindWidth finds a line with the same text or the same
 * value. A selected line is copied into edtText, which is how spDeleteClick knows what to remove.
 * showEvent sets Tag to -1 on every showing, so only sbOKClick can leave it at 0.
 */
#include "crane/unit_outriggerbase.h"

#include "app/beep.h"
#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/formplacement.h"
#include "app/keypressfilter.h"
#include "app/myutils.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 290;
constexpr int kColumn = 104;

// A width read from a line; NaN for a line that is no number.
double WidthOf(const QString& line) { return StrToFloatDef(line, std::numeric_limits<double>::quiet_NaN()); }

} // namespace

TFormOutriggerbase::TFormOutriggerbase(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormOutriggerbase");
    const TDialogFrame frame = BuildDialogFrame(this, QSize(kWidth, kHeight), kColumn);
    img = frame.img;
    lblTitle = frame.lblTitle;
    const QRect area = frame.Content;

    edtText = new QLineEdit(this);
    edtText->setObjectName("edtText");
    edtText->setGeometry(area.left() + 10, area.top() + 12, 110, 22);
    // Every key typed into edtText passes through edtTextKeyPress, and the edit is further guarded
    // as a signed decimal number.
    TKeyPressFilter::Install(edtText, [this](QObject* sender, QChar& key) { edtTextKeyPress(sender, key); });
    GuardNumberEdit(edtText, TNumberText::SignedDecimal);
    lblm = new QLabel(this);
    lblm->setObjectName("lblm");
    lblm->setGeometry(edtText->geometry().right() + 6, area.top() + 12, 40, 22);
    lbOutriggerbase = new QListWidget(this);
    lbOutriggerbase->setObjectName("lbOutriggerbase");
    lbOutriggerbase->setGeometry(area.left() + 10, area.top() + 42, area.width() - 20, area.height() - 52);
    // A mouse click and a row change by keyboard both copy the line into edtText;
    // lbOutriggerbaseClick checks for a selection, so a current row that is not selected leaves
    // the field as it is.
    connect(lbOutriggerbase, &QListWidget::itemClicked, this, [this] { lbOutriggerbaseClick(); });
    connect(lbOutriggerbase, &QListWidget::currentRowChanged, this, [this] { lbOutriggerbaseClick(); });

    QWidget* column = frame.pnlButtons;
    const TDialogButtons buttons = NewDialogButtons(column);
    spHelp = buttons.Help;
    sbCancel = buttons.Cancel;
    sbOK = buttons.OK;
    spHelp->hide(); // the dialog has no help page of its own to offer
    spAdd = NewSpeedButton(column, "spAdd", TDialogGlyph::Add, 12);
    spDelete = NewSpeedButton(column, "spDelete", TDialogGlyph::Delete, 12 + TDialogFrame::ButtonHeight + 4);
    connect(spAdd, &QToolButton::clicked, this, &TFormOutriggerbase::spAddClick);
    connect(spDelete, &QToolButton::clicked, this, &TFormOutriggerbase::spDeleteClick);
    connect(sbOK, &QToolButton::clicked, this, &TFormOutriggerbase::sbOKClick);
    connect(sbCancel, &QToolButton::clicked, this, &TFormOutriggerbase::sbCancelClick);
    connect(spHelp, &QToolButton::clicked, this, &TFormOutriggerbase::spHelpClick);

    // Must run after every widget exists, since it sets the texts of all labels and buttons.
    ApplyLanguage();
}

bool TFormOutriggerbase::EditList(QString& list)
{
    // A dialog with no owner, destroyed when EditList returns.
    TFormOutriggerbase dialog;
    dialog.SetListText(list);
    dialog.exec();
    // The outcome is read from Tag, not from what exec returns.
    if (dialog.Tag != 0)
        return false;
    list = dialog.ListText();
    return true;
}

void TFormOutriggerbase::ApplyLanguage()
{
    setWindowTitle(LangText("outriggerbase"));
    lblTitle->setText(LangText("Outriggerbase.pnlTitle.Caption"));
    SetButtonTexts(spAdd, "btnAdd.Caption", "Outriggerbase.btnAdd.Hint");
    SetButtonTexts(spDelete, "btnDelete.Caption", "Outriggerbase.btnDelete.Hint");
    SetButtonTexts(spHelp, "btnHelp.Caption", "Outriggerbase.spHelp.Hint");
    SetButtonTexts(sbCancel, "btnCancel.Caption", "Outriggerbase.sbCancel.Hint");
    SetButtonTexts(sbOK, "btnOK.Caption", "Outriggerbase.sbOK.Hint");
    // The length unit of the current database setting; empty text while QelMain is absent.
    lblm->setText(QelMain ? QelMain->LengthUnitText() : QString());
}

void TFormOutriggerbase::SetListText(const QString& text)
{
    lbOutriggerbase->clear();
    // Both ';' and line breaks separate widths: "6,2;7.00\n" splits into "6,2", "7.00" and "", and
    // the last, empty part is then dropped.
    QStringList lines = QString(text).replace(';', '\n').split('\n');
    // A text ending in a line break has no empty line after it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lbOutriggerbase->addItems(lines);
}

QString TFormOutriggerbase::ListText() const
{
    QStringList lines;
    for (int i = 0; i < lbOutriggerbase->count(); ++i)
        lines << lbOutriggerbase->item(i)->text();
    // trimmed removes blanks and line breaks at both ends, so no ';' is left at the start or end;
    // lines "6.20" and "7.00" come out as "6.20;7.00".
    QString text = lines.join('\n').trimmed();
    text.remove('\r');
    return text.replace('\n', ';');
}

// Starting each showing at -1 makes a close through the title bar count as Cancel.
void TFormOutriggerbase::FormShow() { Tag = -1; }

void TFormOutriggerbase::edtTextKeyPress(QObject* sender, QChar& key) { EditNumberKeyFilter(sender, key, true); }

void TFormOutriggerbase::lbOutriggerbaseClick()
{
    if (const QListWidgetItem* line = lbOutriggerbase->currentItem(); line && line->isSelected())
        edtText->setText(line->text());
}

void TFormOutriggerbase::spAddClick()
{
    if (edtText->text().isEmpty()) {
        Beep();
        ShowErrorMessage(LangText("Outriggerbase.Empty"));
        return;
    }
    // A text that is no number counts as 0; the formatted text replaces the typed one so that the
    // message and the list show the same form.
    const QString formatted = FormatFloat("0.00", StrToFloatDef(edtText->text(), 0));
    edtText->setText(formatted);
    // A duplicate leaves the formatted text in the field so the user can see what was refused.
    if (FindWidth(formatted) >= 0) {
        Beep();
        ShowErrorMessageArg(LangText("Outriggerbase.AlreadyInList"), formatted);
        return;
    }
    lbOutriggerbase->addItem(formatted);
    edtText->clear();
}

void TFormOutriggerbase::spDeleteClick()
{
    // MatchFixedString compares whole texts without regard to case; only the first match is
    // removed, and the field is cleared even when nothing matched.
    const QList<QListWidgetItem*> found = lbOutriggerbase->findItems(edtText->text(), Qt::MatchFixedString);
    if (!found.isEmpty())
        delete lbOutriggerbase->takeItem(lbOutriggerbase->row(found.first()));
    edtText->clear();
}

void TFormOutriggerbase::sbOKClick()
{
    // Tag is set before the dialog closes, so EditList reads it once exec returns.
    Tag = 0;
    accept();
}

void TFormOutriggerbase::sbCancelClick()
{
    Tag = -1;
    reject();
}

void TFormOutriggerbase::spHelpClick() { ShowDialogHelp("outriggerbase"); }

void TFormOutriggerbase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base class has handled the event, on every showing, not only the first.
    FormShow();
    CentreOnMainWindow(this);
}

// Lines loaded from the crane keep the crane's own writing ("6,2"), so a width typed again counts
// as listed when its value matches, not only its text.
int TFormOutriggerbase::FindWidth(const QString& formatted) const
{
    // NaN is unequal to every value, itself included, so a text that is no number matches a line
    // only by its text.
    const double width = WidthOf(formatted);
    for (int i = 0; i < lbOutriggerbase->count(); ++i) {
        const QString line = lbOutriggerbase->item(i)->text();
        if (line.compare(formatted, Qt::CaseInsensitive) == 0 || WidthOf(line) == width)
            return i;
    }
    return -1;
}
