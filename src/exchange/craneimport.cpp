/*
 * Imports crane exchange files into the working database. A single named file, or each of several
 * picked in a dialog, is first unpacked if it is a .tovra container. It is then read once by
 * cCraneFileReader, and each FileVersion reader that the file names hands its crane to StoreCrane.
 * Every entry point checks WorkingDatabase first and turns a std::exception into a shown message
 * that returns false. Problems are shown to the user as they arise rather than returned, so
 * callers learn only whether any crane was stored.
 */
#include "exchange/craneimport.h"

#include "app/clanguage.h"
#include "app/hourglass.h"
#include "app/myutils.h"
#include "app/prompt.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "app/unit_messagebox.h"
#include "app/unit_wait.h"
#include "crane/ckran.h"
#include "exchange/cranestore.h"
#include "exchange/exchangeui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

bool IsFile(const QString& fileName) { return QFileInfo(fileName).isFile(); }

void ShowFileNotFound(const QString& fileName)
{
    ShowErrorMessage(WithArgs(LangText("msg.FileNotFound"), {fileName}));
}

} // namespace

// Without a wait window the reader gets an empty function, so it pumps no events. The unit is
// taken from the current setting on each call.
cCraneFileReader ImportReader(TFormWait* wait)
{
    std::function<void()> pump;
    if (wait)
        pump = PumpEvents;
    return cCraneFileReader(QelMain->GetUnitSetting(), pump);
}

// For the two kinds that have their own template, the problem's text and name fill its arguments,
// in opposite orders; any other kind shows its text as it is. The file name, line and column then
// go into the damaged-file message.
void ShowFileProblem(const QString& fileName, const TFileProblem& problem)
{
    QString what = problem.text;
    if (problem.kind == TFileProblem::NotWholeNumber)
        what = WithArgs(LangText("msg.ImportNotWholeNumber"), {problem.text, problem.name});
    else if (problem.kind == TFileProblem::TooMany)
        what = WithArgs(LangText("msg.ImportTooManyRecords"), {problem.name, problem.text});
    ShowErrorMessage(WithArgs(LangText("msg.ImportFileDamaged"),
                               {fileName, what, QString::number(problem.line), QString::number(problem.column)}));
}

bool StoreReading(const TCraneReading& reading, const QString& fileName, TFormWait* wait, TFileLayout layout)
{
    // Only a Read status reaches the store. WrongUnit names both the file's unit and the working
    // one, and Damaged shows where the file went wrong.
    switch (reading.status) {
    case TCraneReading::WrongUnit:
        ShowErrorMessage(WithArgs(LangText("msg.wrong.unit.craneimport"),
                                   {QelMain->UnitName(reading.fileUnit), QelMain->UnitName(QelMain->GetUnitSetting())}));
        return false;
    case TCraneReading::Damaged:
        ShowFileProblem(fileName, reading.problem);
        return false;
    case TCraneReading::Read:
        break;
    }
    return StoreCrane(wait, reading.crane.values, reading.crane.loads, reading.crane.hooks, layout);
}

// version picks the v1 or v2 reading out of the one content the reader returns. A value refused
// from v1 is named as an element, and from any other as an attribute.
bool ReadAndStore(const QString& fileName, TFormWait* wait, TCraneReading TCraneFileContent::*version)
{
    if (!WorkingDatabase())
        return false;
    try {
        const TCraneFileContent content = ImportReader(wait).Read(fileName);
        if (!content.wellFormed) {
            ShowFileProblem(fileName, content.problem);
            return false;
        }
        return StoreReading(content.*version, fileName, wait,
                            version == &TCraneFileContent::v1 ? TFileLayout::Elements : TFileLayout::Attributes);
    } catch (const std::exception&) {
        ShowCurrentException();
        return false;
    }
}

bool cKran::ReadCraneFileV2(const QString& fileName, TFormWait* wait)
{
    return ReadAndStore(fileName, wait, &TCraneFileContent::v2);
}

void cKran::UnpackContainer(TQelMain*, const QString&, const QString&, const QString&)
{
    // No container format is known, so nothing can be taken out of one; the import then reports the
    // crane file that it expected as missing.
}

namespace {

bool ImportOneFile(const QString& fileName, TFormWait* wait)
{
    QString file = fileName;
    const QFileInfo info(fileName);
    // A container is unpacked into a folder of its own, so that no file that happens to lie in the
    // temporary folder is taken for its crane or deleted with it.
    std::unique_ptr<QTemporaryDir> unpacked;
    // Only a .tovra suffix, in any letter case, is treated as a container; every other file is
    // read as it stands. QTemporaryDir replaces the template's XXXXXX with a unique part, and the
    // folder is removed with the unique_ptr when the function returns.
    if (info.suffix().compare(QLatin1String("tovra"), Qt::CaseInsensitive) == 0) {
        const QString temp = GetTempFolder().isEmpty() ? QDir::tempPath() : GetTempFolder();
        unpacked = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("pelvano-XXXXXX")));
        // The crane is expected under the container's name with .kran: for "site.b.tovra",
        // completeBaseName gives "site.b", so the target is "site.b.kran".
        const QString target = info.completeBaseName() + QStringLiteral(".kran");
        try {
            cKran::UnpackContainer(QelMain, fileName, unpacked->path(), target);
        } catch (...) {
            // A container that cannot be unpacked shows as a missing file below.
        }
        file = QDir(unpacked->path()).filePath(target);
        if (!IsFile(file)) {
            ShowFileNotFound(file);
            return false;
        }
    }
    if (wait)
        wait->lblStatus->setText(QStringLiteral("0"));

    const TCraneFileContent content = ImportReader(wait).Read(file);
    if (!content.wellFormed) {
        // Problems are reported under the name the user chose, even when the unpacked file was the
        // one read.
        ShowFileProblem(fileName, content.problem);
        return false;
    }
    // Without a FileVersion no reader runs: say so, or the user would see nothing happen.
    if (content.versions.empty()) {
        ShowErrorMessage(WithArgs(LangText("msg.ImportNoFileVersion"), {fileName}));
        return false;
    }
    // A FileVersion that is not a whole number makes the file unreadable as a whole, before any of it
    // is stored; the search for readers ends at the first that has no version or an unknown one.
    std::vector<int> readers;
    // Example: marks "2", "3", "1" give readers {2}, since 3 ends the search. Three marks against
    // one reader then bring the newer-version message after version 2 is stored. A repeated mark
    // runs its reader again.
    for (const TFileVersionMark& mark : content.versions) {
        int version = 0;
        if (!mark.text)
            break;
        if (!TryStrToInt(mark.value, version)) {
            ShowFileProblem(fileName, {TFileProblem::NotWholeNumber, mark.value, QStringLiteral("FileVersion"),
                                       mark.line, mark.column});
            return false;
        }
        if (version != 1 && version != 2)
            break;
        readers.push_back(version);
    }
    // Every FileVersion element starts its reader.
    bool stored = false;
    // stored comes last in the || so that each reader still runs after an earlier one has stored a
    // crane.
    for (const int version : readers)
        stored = StoreReading(version == 1 ? content.v1 : content.v2, fileName, wait,
                              version == 1 ? TFileLayout::Elements : TFileLayout::Attributes) ||
                 stored;
    if (readers.size() < content.versions.size())
        ShowErrorMessage(LangText("msg.NeedNewerVersion"));
    return stored;
}

} // namespace

bool cKran::ImportCraneFile(const QString& fileName, TFormWait* wait)
{
    if (!WorkingDatabase())
        return false;
    try {
        return ImportOneFile(fileName, wait);
    } catch (const std::exception&) {
        ShowCurrentException();
        return false;
    }
}

bool cKran::ImportCranes(const QString& fileName, bool container)
{
    if (!WorkingDatabase())
        return false;
    try {
        // The boxes of the import show once its wait window, which stays on top, is gone.
        const THeldMessages held;
        // With a name given, only that file is imported under a wait window; otherwise the user
        // picks any number of files in a dialog.
        if (!fileName.isEmpty()) {
            if (!IsFile(fileName)) {
                ShowFileNotFound(fileName);
                return false;
            }
            const HourglassCursor busy;
            TFormWait wait(QelMain);
            wait.lblWas->setText(LangText("Main.SplatText.Krandaten") + QStringLiteral("  1/1"));
            wait.Label1->setText(fileName);
            wait.show();
            return ImportCraneFile(fileName, &wait);
        }

        const QString description = LangText("dialog.KranImport.Filter");
        // With container set, the dialog offers .Tovra and .kran together and each alone, as
        // ";;"-separated filters; otherwise it offers only .kran.
        const QString filter = container ? QStringList{description + QStringLiteral(" (*.Tovra *.kran)"),
                                                       description + QStringLiteral(" (*.Tovra)"),
                                                       description + QStringLiteral(" (*.kran)")}
                                               .join(QStringLiteral(";;"))
                                         : description + QStringLiteral(" (*.kran)");
        const QStringList files =
            CurrentPrompt().openFileNames(QelMain, LangText("dialog.KranImport.Title"), QString(), filter, true,
                                          QStringLiteral("kran"));
        if (files.isEmpty())
            return false;
        const HourglassCursor busy;
        TFormWait wait(QelMain);
        wait.ProgressBar1->setRange(0, int(files.size()));
        wait.show();
        bool stored = false;
        // i counts from 1, so the progress bar, ranged from 0 to the count, reaches its end on the
        // last file, and the label reads "1/n" through "n/n".
        for (int i = 1; i <= files.size(); ++i) {
            const QString& file = files.at(i - 1);
            wait.ProgressBar1->setValue(i);
            wait.lblWas->setText(LangText("Main.SplatText.Krandaten") + QStringLiteral("  %1/%2").arg(i).arg(files.size()));
            wait.Label1->setText(file);
            PumpEvents();
            // A file that is gone since it was picked is reported, and the rest are still
            // imported. stored is true when any file stored a crane.
            if (IsFile(file))
                stored = ImportCraneFile(file, &wait) || stored;
            else
                ShowFileNotFound(file);
        }
        return stored;
    } catch (const std::exception&) {
        ShowCurrentException();
        return false;
    }
}
