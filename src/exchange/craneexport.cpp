/*
 * Exports one crane from the working database to an exchange file. ExportCraneDialog asks for a
 * name, adds the .kran suffix when none is given and asks before replacing an existing file, then
 * calls ExportCraneChecked. That method checks that the crane exists, writes it through
 * cCraneFileWriter inside SaveFileSafely, and shows any failure in the user's language.
 * ExportCrane makes the same call and drops the result.
 */
#include "crane/ckran.h"

#include "app/clanguage.h"
#include "app/hourglass.h"
#include "app/prompt.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "db/sqlite_db.h"
#include "exchange/cranefilewriter.h"
#include "exchange/exchangeui.h"
#include "exchange/savefile.h"

#include <QFileInfo>

void cKran::ExportCrane(int id, const QString& fileName) { ExportCraneChecked(id, fileName); }

bool cKran::ExportCraneChecked(int id, const QString& fileName, QString* error)
{
    if (error)
        error->clear();
    sqlite_db* db = WorkingDatabase();
    // An empty name or no open database fails quietly: no message is shown and error stays empty.
    if (fileName.isEmpty() || !db)
        return false;
    QString reason;
    try {
        const HourglassCursor busy;
        cCraneFileWriter writer(*db);
        // A crane id with no row also returns false without a message.
        if (!writer.HasCrane(id))
            return false;
        const int unit = QelMain->GetUnitSetting();
        QString queryFailure;
        if (SaveFileSafely(
                fileName, [&](QIODevice& out) { return writer.Write(id, unit, out, &queryFailure); }, &reason))
            return true;
        // A failed query explains the problem better than the save's own reason, so it replaces
        // that reason.
        if (!queryFailure.isEmpty())
            reason = queryFailure;
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    // Save and query failures and exceptions end here: the file name and the reason fill the
    // language text, which is both returned and shown.
    const QString text = WithArgs(LangText("msg.FileWriteFail"), {fileName, reason});
    if (error)
        *error = text;
    ShowErrorMessage(text);
    return false;
}

QString cKran::ExportCraneDialog(const QString& proposedName, int id)
{
    const QString filter = LangText("dialog.KranExport.Filter") + QStringLiteral(" (*.kran)");
    // With no proposed name the dialog offers the pattern *.kran; otherwise a name such as "LTM"
    // is offered as "LTM.kran".
    const QString proposal = proposedName.isEmpty() ? QStringLiteral("*.kran") : proposedName + QStringLiteral(".kran");
    QString fileName =
        CurrentPrompt().saveFileName(QelMain, LangText("dialog.KranExport.Title"), QString(), proposal, filter);
    if (fileName.isEmpty())
        return QString();
    // Only a name with no suffix at all gets .kran; "crane.xml" keeps its suffix.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".kran");
    // Only Yes replaces a file; closing the question keeps it.
    if (QFileInfo::exists(fileName) &&
        AskQuestion(WithArgs(LangText("msg.FileOverride"), {fileName}), false) != mrYes)
        return QString();
    // An empty result means the dialog was cancelled, replacing was refused, or the export failed.
    return ExportCraneChecked(id, fileName) ? fileName : QString();
}
