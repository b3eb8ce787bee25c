/*
 * Lists the rows of table hersteller and lets the user add, rename or delete them, on two pages of
 * one QStackedWidget. Page 0 holds the list and its buttons, and page 1 holds a single name edit
 * with OK and Cancel. sbNewClick and sbEditClick set EditMode (and, for a rename, EditId) and
 * switch to page 1. sbOKClick reads those to choose between INSERT and UPDATE, then refills the
 * list and returns to page 0. Every show starts on page 0 with a freshly read list, and a
 * manufacturer that a kran row still refers to cannot be deleted.
 */
#include "crane/unit_manufacturer.h"

#include "app/beep.h"
#include "app/clanguage.h"
#include "app/dialogframe.h"
#include "app/formplacement.h"
#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "controls/listviewsort.h"
#include "db/sqlite_db.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 320;
constexpr int kColumn = 104;
constexpr int kNameLength = 30; // what a name may hold as typed

} // namespace

TFormManufacturer::TFormManufacturer(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormManufacturer");
    const TDialogFrame frame = BuildDialogFrame(this, QSize(kWidth, kHeight), kColumn);
    img = frame.img;
    lblTitle = frame.lblTitle;

    // The pages reach over the content and the button column, each with its own buttons; they paint
    // no background, so the frame's margins and column show through.
    const QRect pages(frame.Content.topLeft(), QPoint(kWidth - 1, kHeight - 1));
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName("Notebook1");
    Notebook1->setGeometry(pages);
    // listRight is the button column's x in the pages' coordinates, so lists and edits end where
    // the column starts, and each page's button area covers the frame's column.
    const int listRight = frame.pnlButtons->x() - pages.left();
    const QRect columnArea(listRight, 0, kColumn, pages.height());
    // Buttons anchored at the bottom end 8 pixels above the pages' lower edge.
    const int columnBottom = columnArea.height() - 8;
    // List heights use the content's height rather than the pages', so the list stays within the
    // content area.
    const int contentHeight = frame.Content.height();

    auto* overview = new QWidget;
    overview->setObjectName("pgOverview");
    lvManufacturer = new QTreeWidget(overview);
    lvManufacturer->setObjectName("lvManufacturer");
    lvManufacturer->setGeometry(10, 12, listRight - 20, contentHeight - 22);
    lvManufacturer->setColumnCount(2);
    lvManufacturer->setRootIsDecorated(false);
    lvManufacturer->setSelectionMode(QAbstractItemView::SingleSelection);
    lvManufacturer->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvManufacturer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without lowering the header's minimum section size, the width of 1 set below would be raised
    // to that minimum. Fixed mode with no stretch keeps both widths exactly as set.
    lvManufacturer->header()->setMinimumSectionSize(1);
    lvManufacturer->header()->setSectionResizeMode(QHeaderView::Fixed);
    lvManufacturer->header()->setStretchLastSection(false);
    lvManufacturer->setColumnWidth(0, 1); // the id is there for the commands, not for the eye
    lvManufacturer->setColumnWidth(1, 220);
    // A double-click acts like the Edit button.
    connect(lvManufacturer, &QTreeWidget::itemDoubleClicked, this, [this] { sbEditClick(); });
    QWidget* listButtons = NewButtonArea(overview, columnArea, "pnlListButtons");
    spHelp = NewSpeedButton(listButtons, "spHelp", TDialogGlyph::Help, 8);
    spHelp->hide(); // the list page offers no help; the edit page does
    // The top buttons are stacked one button height plus 4 pixels apart.
    constexpr int step = TDialogFrame::ButtonHeight + 4;
    sbNew = NewSpeedButton(listButtons, "sbNew", TDialogGlyph::New, 12);
    sbEdit = NewSpeedButton(listButtons, "sbEdit", TDialogGlyph::Edit, 12 + step);
    sbDelete = NewSpeedButton(listButtons, "sbDelete", TDialogGlyph::Delete, 12 + 2 * step);
    // Close sits at the foot of the column, its lower edge at columnBottom.
    sbClose = NewSpeedButton(listButtons, "sbClose", TDialogGlyph::Close, columnBottom - TDialogFrame::ButtonHeight);
    Notebook1->addWidget(overview);

    auto* editPage = new QWidget;
    editPage->setObjectName("pgEdit");
    lblManufacturer = new QLabel(editPage);
    lblManufacturer->setObjectName("lblManufacturer");
    lblManufacturer->setGeometry(10, 14, listRight - 20, 18);
    edtManufacturer = new QLineEdit(editPage);
    edtManufacturer->setObjectName("edtManufacturer");
    edtManufacturer->setMaxLength(kNameLength);
    edtManufacturer->setGeometry(10, 34, listRight - 20, 22);
    QWidget* editButtons = NewButtonArea(editPage, columnArea, "pnlEditButtons");
    spHelpManu = NewSpeedButton(editButtons, "spHelpManu", TDialogGlyph::Help, 12);
    // Cancel sits just above OK with 4 pixels between them, both at the foot of the column.
    sbCancel = NewSpeedButton(editButtons, "sbCancel", TDialogGlyph::Cancel, columnBottom - 2 * TDialogFrame::ButtonHeight - 4);
    sbOK = NewSpeedButton(editButtons, "sbOK", TDialogGlyph::OK, columnBottom - TDialogFrame::ButtonHeight);
    Notebook1->addWidget(editPage);

    connect(sbNew, &QToolButton::clicked, this, &TFormManufacturer::sbNewClick);
    connect(sbEdit, &QToolButton::clicked, this, &TFormManufacturer::sbEditClick);
    connect(sbDelete, &QToolButton::clicked, this, &TFormManufacturer::sbDeleteClick);
    connect(sbClose, &QToolButton::clicked, this, &TFormManufacturer::sbCloseClick);
    connect(spHelp, &QToolButton::clicked, this, &TFormManufacturer::spHelpClick);
    connect(sbOK, &QToolButton::clicked, this, &TFormManufacturer::sbOKClick);
    connect(sbCancel, &QToolButton::clicked, this, &TFormManufacturer::sbCancelClick);
    connect(spHelpManu, &QToolButton::clicked, this, &TFormManufacturer::spHelpManuClick);

    ApplyLanguage();
}

void TFormManufacturer::ApplyLanguage()
{
    setWindowTitle(LangText("manufacturer"));
    lblTitle->setText(windowTitle());
    SetButtonTexts(spHelp, "btnHelp.Caption", "Manufacturer.spHelp.Hint");
    SetButtonTexts(spHelpManu, "btnHelp.Caption", "Manufacturer.spHelp.Hint");
    SetButtonTexts(sbClose, "btnClose.Caption", "Manufacturer.sbClose.Hint");
    SetButtonTexts(sbNew, "btnNew.Caption", "Manufacturer.sbNew.Hint");
    SetButtonTexts(sbEdit, "btnEdit.Caption", "Manufacturer.sbEdit.Hint");
    SetButtonTexts(sbDelete, "btnDelete.Caption", "Manufacturer.sbDelete.Hint");
    SetButtonTexts(sbCancel, "btnCancel.Caption", "Manufacturer.sbCancel.Hint");
    SetButtonTexts(sbOK, "btnOK.Caption", "Manufacturer.sbOK.Hint");
    lvManufacturer->setHeaderLabels({QStringLiteral("ID"), LangText("manufacturer")});
    lblManufacturer->setText(LangText("manufacturer"));
}

void TFormManufacturer::FillList()
{
    sqlite_db* db = WorkingDatabase();
    // Updates are paused so the tree repaints once after all rows are added. Without a database
    // the list is left empty.
    lvManufacturer->setUpdatesEnabled(false);
    lvManufacturer->clear();
    if (db) {
        // Rows come sorted by name; column 0 holds the id that edit and delete read back.
        for (const sqlite_fields& row : db->query("SELECT id, name FROM hersteller ORDER BY name;")) {
            auto* item = new QTreeWidgetItem(lvManufacturer);
            item->setText(0, FieldText(row, "id"));
            item->setText(1, FieldText(row, "name"));
        }
    }
    lvManufacturer->setUpdatesEnabled(true);
}

void TFormManufacturer::FormShow()
{
    // Every show begins on the list page, even if the dialog was last closed from the edit page.
    Notebook1->setCurrentIndex(0);
    FillList();
}

void TFormManufacturer::sbNewClick()
{
    EditMode = emNew;
    // The limit is reset because a rename may have widened it.
    edtManufacturer->setMaxLength(kNameLength);
    edtManufacturer->clear();
    Notebook1->setCurrentIndex(1);
    edtManufacturer->setFocus();
}

void TFormManufacturer::sbEditClick()
{
    const QTreeWidgetItem* row = SelectedItemOrBeep(lvManufacturer);
    // Nothing happens without a selected row.
    if (!row)
        return;
    EditMode = emRename;
    // The length limit is for typing: a longer name, as a crane file may bring, is shown whole and
    // kept unless the user shortens it.
    edtManufacturer->setMaxLength(std::max(kNameLength, int(row->text(1).size())));
    edtManufacturer->setText(row->text(1));
    // sbOKClick reads EditId for both the clash check and the UPDATE.
    EditId = StrToIntDef(row->text(0), -1);
    Notebook1->setCurrentIndex(1);
    edtManufacturer->setFocus();
}

void TFormManufacturer::sbDeleteClick()
{
    const QTreeWidgetItem* row = SelectedItemOrBeep(lvManufacturer);
    sqlite_db* db = WorkingDatabase();
    // Without a database the method returns silently after the selection check.
    if (!row || !db)
        return;
    const int id = StrToIntDef(row->text(0), -1);
    const QString name = row->text(1);
    // Any kran row that refers to this id blocks the deletion before the user is asked.
    if (!db->query("SELECT bezeichnung FROM kran WHERE idhersteller=?;", {id}).empty()) {
        Beep();
        ShowErrorMessage(LangText("Manufacturer.msg.NoDelete"));
        return;
    }
    if (AskQuestionArg(LangText("Manufacturer.msg.Delete"), name, false) != mrYes)
        return;
    // Because the name must match as well, no row is deleted if the name in the table no longer
    // matches the list.
    db->exec("DELETE FROM hersteller WHERE id=? AND name=?;", {id, name});
    FillList();
}

void TFormManufacturer::sbCloseClick() { accept(); }

void TFormManufacturer::sbOKClick()
{
    // The trimmed name is written back, so the edit shows what will be stored. An empty or
    // all-blank name only beeps and stays on the edit page.
    const QString name = edtManufacturer->text().trimmed();
    edtManufacturer->setText(name);
    if (name.isEmpty()) {
        Beep();
        return;
    }
    const int found = ManufacturerIdByName(name);
    // On a rename the row's own id is no clash: with EditId 5, a found id of 5 passes while 7 is
    // refused. On a new entry any found id is refused, and -1 always passes.
    const bool taken = EditMode == emRename ? found != -1 && found != EditId : found != -1;
    if (taken) {
        Beep();
        ShowErrorMessageArg(LangText("Manufacturer.msg.ManufacturerExist"), name);
        return;
    }
    if (sqlite_db* db = WorkingDatabase()) {
        // A rename updates the row EditId; a new name is inserted with NULL for the id and an
        // empty text in the third column.
        if (EditMode == emRename)
            db->exec("UPDATE hersteller SET name=? WHERE id=?;", {name, EditId});
        else
            db->exec("INSERT INTO hersteller VALUES (NULL, ?, '');", {name});
    }
    // The list is refilled even when there was no database, and the view returns to page 0.
    FillList();
    Notebook1->setCurrentIndex(0);
}

// Cancel writes nothing; EditMode keeps its value until the next New or Edit.
void TFormManufacturer::sbCancelClick() { Notebook1->setCurrentIndex(0); }

void TFormManufacturer::spHelpClick() { ShowDialogHelp("manufacturer"); }

void TFormManufacturer::spHelpManuClick() { ShowDialogHelp("kranherstellerbearbeiten"); }

void TFormManufacturer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs after the base show event, on every show.
    FormShow();
    CentreOnMainWindow(this);
}
