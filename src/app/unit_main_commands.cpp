// The main window's crane commands: the save question, New, Open, Close, Save, Save as, View, Info,
// the unit switch and closing the window.
#include "app/unit_main.h"

#include "app/clanguage.h"
#include "app/hourglass.h"
#include "app/myutils.h"
#include "app/prompt.h"
#include "app/qeltools.h"
#include "app/settings.h"
#include "app/unit_info.h"
#include "app/unit_messagebox.h"
#include "app/unit_wait.h"
#include "crane/ckran.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "loadchart/unit_craneloaddata.h"
#include "planner/unit_planer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>

#include <memory>

namespace {

// The enabled state of each command without and with an open crane.
struct CommandState {
    QToolButton* TQelMain::*button;
    bool withoutCrane;
    bool withCrane;
};

constexpr CommandState kCommandStates[] = {
    {&TQelMain::tbNew, true, true},      {&TQelMain::tbOpen, true, true},
    {&TQelMain::btnInfo, true, true},    {&TQelMain::tbClose, false, true},
    {&TQelMain::btnSave, false, true},   {&TQelMain::tbSaveAs, false, true},
    {&TQelMain::tbView, false, true},
};

// What Save and Save as need of row 1; all "" without a row.
struct CraneNames {
    QString manufacturer;
    QString title;
    QString source;
    QString uuid;
    // The columns the file carries as numbers hold numbers (a pasted text may not).
    bool capacityIsNumber = false;
    bool boomLengthIsNumber = false;
};

CraneNames ReadCraneNames(sqlite_db& db)
{
    // A number too large for a double is stored as infinity, which no file can carry back.
    const sqlite_result rows = db.query(
        "SELECT *, typeof(tragfaehigkeit) IN ('integer','real') AND abs(tragfaehigkeit) <= 1.7976931348623157e308"
        " AS capacitynumber,"
        " typeof(auslegerlaenge) IN ('integer','real') AND abs(auslegerlaenge) <= 1.7976931348623157e308"
        " AS lengthnumber"
        " FROM kran WHERE id=1;");
    if (rows.empty())
        return {};
    const sqlite_fields& row = rows.front();
    return {ManufacturerNameById(StrToIntDef(FieldText(row, "idhersteller"), -1)),
            FieldText(row, "bezeichnung"),
            FieldText(row, "quelle"),
            FieldText(row, "uuid"),
            FieldText(row, "capacitynumber") == "1",
            FieldText(row, "lengthnumber") == "1"};
}

void SetCraneUuid(sqlite_db& db, const QString& uuid)
{
    db.exec("UPDATE kran SET uuid=? WHERE id=1;", {uuid});
}

bool CraneCanBeSaved(const CraneNames& names, TFormCrane* editor)
{
    // A file that Open would refuse is not written: the user is sent to the value that needs a fix.
    QWidget* fix = nullptr;
    if (names.manufacturer.isEmpty()) {
        ShowErrorMessage(LangText("msg.SaveNoManufacturer"));
        fix = editor ? editor->cboManufacturer : nullptr;
    } else if (!names.capacityIsNumber || !names.boomLengthIsNumber) {
        ShowErrorMessage(LangText("msg.SaveNotANumber"));
        if (editor)
            fix = names.capacityIsNumber ? editor->edtMaxMainBoomLength : editor->edtLoadCapacity;
    } else {
        return true;
    }
    if (fix)
        fix->setFocus();
    return false;
}

} // namespace

QString SaveAsFileProposal(const QString& manufacturer, const QString& title, const QString& source,
                           const QString& lengthUnit)
{
    QString proposal = manufacturer + " " + title;
    if (!source.isEmpty())
        proposal += " - " + source;
    return CleanFileName(proposal + " (" + lengthUnit + ")");
}

void TQelMain::UpdateCommandStates()
{
    const bool open = CraneForm != nullptr;
    for (const CommandState& state : kCommandStates)
        (this->*state.button)->setEnabled(open ? state.withCrane : state.withoutCrane);
}

bool TQelMain::CraneRowExists() { return !Database->query("SELECT id FROM kran WHERE id=1;").empty(); }

bool TQelMain::AskSaveChanges()
{
    if (!CraneForm || !CraneForm->Modified)
        return true;
    switch (AskQuestion(LangText("msg.KranDataChanged"), true)) {
    case mrYes:
        // A cancelled Save as or a failed write keeps the crane open and modified.
        return SaveCrane();
    case mrNo:
        CraneForm->Modified = false;
        return true;
    default:
        // Cancel, and the box closed through its title bar.
        return false;
    }
}

void TQelMain::OpenCraneEditor()
{
    if (!CraneForm) {
        CraneForm = new TFormCrane(this);
        QWidget* frame = qobject_cast<QMdiSubWindow*>(CraneForm->parentWidget());
        if (!frame)
            frame = MdiArea->addSubWindow(CraneForm, TFormCrane::FrameFlags());
        frame->installEventFilter(this);
        CraneForm->LoadCrane(1);
        frame->showMaximized();
    }
    CraneForm->Modified = false;
    UpdateCommandStates();
    GiveEditorTheKeyboard();
    // When a file dialog or question went with no window manager to hand the keyboard back, no
    // window has it.
    if (!QApplication::activeWindow() && isVisible())
        activateWindow();
}

// The field of the editor that had the keyboard last, else its first, takes the keyboard, as the user
// expects of a crane just opened; left to the platform it may stay with the editor's frame. Given
// while the window is not yet active, the focus waits there for the window's activation.
void TQelMain::GiveEditorTheKeyboard()
{
    auto* frame = CraneForm ? qobject_cast<QMdiSubWindow*>(CraneForm->parentWidget()) : nullptr;
    if (!frame)
        return;
    MdiArea->setActiveSubWindow(frame);
    QWidget* field = CraneForm->focusWidget();
    const auto takesKeys = [](const QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(widget->window()) && widget->isEnabled();
    };
    if (!field || field == CraneForm || !takesKeys(field)) {
        // The first in the tab chain, as Tab from the frame would find it.
        field = nullptr;
        for (QWidget* next = CraneForm->nextInFocusChain(); next != CraneForm; next = next->nextInFocusChain())
            if (CraneForm->isAncestorOf(next) && takesKeys(next)) {
                field = next;
                break;
            }
    }
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

void TQelMain::tbNewClick()
{
    Guarded([this] {
        // Close asks the save question and resets the working database itself.
        if (CraneForm) {
            if (!CloseCrane())
                return;
        } else {
            ResetDatabase();
        }
        Database->exec("INSERT INTO kran (id,uuid,version,idhersteller,seriennr,quelltyp,quelle,krantyp,bezeichnung,"
                       "tragfaehigkeit,auslegerlaenge,farben,abmessungen,sonstiges) "
                       "VALUES(NULL,?,1,-1,'',-1,'',0,'',0,0,'16777215;16888215','AB:;','');",
                       {NewGuidString()});
        OpenCraneEditor();
    });
}

void TQelMain::tbOpenClick()
{
    Guarded([this] {
        // The open crane is closed (with its save question) before the file is chosen, also when the
        // dialog is then cancelled.
        if (CraneForm && !CloseCrane())
            return;
        const QStringList chosen =
            CurrentPrompt().openFileNames(this, LangText("dialog.KranImport.Title"), QString(),
                                          LangText("dialog.KranImport.Filter") + " (*.kran)", false, "kran");
        if (chosen.isEmpty())
            return;
        const QString fileName = chosen.first();

        // Declared before the wait windows (this one and the import's), which are thus freed before
        // any box of the import shows: on top, they would cover it.
        const THeldMessages held;
        const HourglassCursor hourglass;
        const auto wait = std::make_unique<TFormWait>(this);
        wait->ProgressBar1->setRange(0, 1);
        wait->show();
        wait->ProgressBar1->setValue(1);
        wait->lblWas->setText(LangText("Main.SplatText.Krandaten"));
        wait->Label1->setText(fileName);
        QApplication::processEvents();

        if (!QFile::exists(fileName)) {
            ShowErrorMessageArg(LangText("msg.FileNotFound"), fileName);
            return;
        }
        ResetDatabase();
        // The import stores the whole crane or nothing and tells the user why. Without a crane no
        // editor opens and the name is not kept, so that no later Save writes over the refused file.
        const bool stored = cKran::ImportCranes(fileName, false);
        if (!stored || !CraneRowExists())
            return;
        OpenCraneEditor();
        lblFileName->setText(fileName);
    });
}

bool TQelMain::CloseCrane()
{
    if (!AskSaveChanges())
        return false;
    if (CraneForm) {
        QWidget* editor = CraneForm;
        if (auto* frame = qobject_cast<QMdiSubWindow*>(CraneForm->parentWidget()))
            editor = frame;
        CraneForm = nullptr;
        delete editor;
    }
    ResetDatabase();
    lblFileName->setText(QString());
    UpdateCommandStates();
    return true;
}

void TQelMain::tbCloseClick() { Guarded([this] { CloseCrane(); }); }

bool TQelMain::SaveCrane()
{
    const QString fileName = lblFileName->text();
    if (fileName.isEmpty())
        return SaveCraneAs();
    if (!CraneCanBeSaved(ReadCraneNames(*Database), CraneForm))
        return false;
    // The export shows its own failure.
    if (!cKran::ExportCraneChecked(1, fileName))
        return false;
    if (CraneForm)
        CraneForm->Modified = false;
    return true;
}

bool TQelMain::SaveCraneAs()
{
    const CraneNames names = ReadCraneNames(*Database);
    if (!CraneCanBeSaved(names, CraneForm))
        return false;
    const QString proposal = SaveAsFileProposal(names.manufacturer, names.title, names.source, LengthUnitText());
    // A saved-as crane is a new crane; the file it came from keeps the old GUID.
    const QString uuid = NewGuidString();
    SetCraneUuid(*Database, uuid);
    auto restoreUuid = qScopeGuard([&] { SetCraneUuid(*Database, names.uuid); });
    const QString fileName = cKran::ExportCraneDialog(proposal, 1);
    if (fileName.isEmpty())
        return false;
    restoreUuid.dismiss();
    lblFileName->setText(fileName);
    if (CraneForm) {
        // The row holds the new GUID already; the edit only shows it.
        const QSignalBlocker quiet(CraneForm->edtUUID);
        CraneForm->edtUUID->setText(uuid);
        CraneForm->Modified = false;
    }
    return true;
}

void TQelMain::btnSaveClick() { Guarded([this] { SaveCrane(); }); }

void TQelMain::tbSaveAsClick() { Guarded([this] { SaveCraneAs(); }); }

void TQelMain::tbViewClick()
{
    hide();
    const auto showAgain = qScopeGuard([this] { show(); });
    Guarded([] {
        TFormPlaner planer;
        planer.exec();
    });
}

void TQelMain::btnInfoClick()
{
    Guarded([this] {
        TFormInfo info(this);
        info.exec();
    });
}

void TQelMain::rbMetricClick()
{
    try {
        if (!WriteMainSetting(IniFileName, "Unit", rbImperial->isChecked() ? 1 : 0))
            return;
        // The next working database takes the new unit; a cancelled save question keeps the open
        // crane in the old one.
        CloseCrane();
        if (CraneForm)
            CraneForm->ApplyLanguage();
        if (FormCraneLoadData)
            FormCraneLoadData->ApplyLanguage();
    } catch (...) {
    }
}

void TQelMain::closeEvent(QCloseEvent* event)
{
    bool close = false;
    Guarded([&] { close = AskSaveChanges(); });
    if (close)
        event->accept();
    else
        event->ignore();
}
