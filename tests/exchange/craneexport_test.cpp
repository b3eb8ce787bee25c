/*
 * Tests the export of the fixture's sample crane to a .kran file through the checked export, the
 * plain export, the save helper and the save dialog. The fixture's prompt supplies the file name
 * and the answers a dialog returns, and it records every dialog opened and message shown. Each
 * test therefore checks both the file on disk and what the user was asked or told. Crane 1 exists
 * after SetUp and crane 2 does not, and a failed write must leave an existing file as it was.
 */
#include "exchange_fixture.h"

#include "exchange/savefile.h"

#include <QApplication>

namespace {

class CraneExport : public ExchangeTest {
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        InsertSampleCrane();
    }
    // Writes a file with known content so a test can tell whether the export replaced it.
    QString Existing(const QString& name) { return WriteFile(name, "old content"); }
};

TEST_F(CraneExport, WritesTheFileAndReplacesAnOldOneWithoutAsking)
{
    const QString path = Existing("crane.kran");
    // Preset so the test can see that a successful export clears the error text.
    QString error = "stale";
    EXPECT_TRUE(cKran::ExportCraneChecked(1, path, &error));
    EXPECT_EQ(error, "");
    const QByteArray first = ReadFile(path);
    EXPECT_TRUE(first.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--"));
    EXPECT_TRUE(first.contains("<Load "));
    cKran::ExportCrane(1, path);
    // Exporting the same crane again gives the same bytes, and replacing the file asks nothing.
    EXPECT_EQ(ReadFile(path), first);
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"crane.kran"}); // no temporary left
}

TEST_F(CraneExport, NothingToWriteTouchesNoFileAndSaysNothing)
{
    EXPECT_FALSE(cKran::ExportCraneChecked(1, ""));
    EXPECT_FALSE(cKran::ExportCraneChecked(2, FilePath("none.kran")));
    EXPECT_FALSE(QFile::exists(FilePath("none.kran")));
    const QString path = Existing("kept.kran");
    EXPECT_FALSE(cKran::ExportCraneChecked(2, path));
    EXPECT_EQ(ReadFile(path), "old content");
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(CraneExport, FailedWriteIsReportedAndLeavesTheOldFile)
{
    QString error;
    const QString missingFolder = FilePath("no/such/folder/crane.kran");
    EXPECT_FALSE(cKran::ExportCraneChecked(1, missingFolder, &error));
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(prompt.shown[0].text, error);
    EXPECT_TRUE(error.startsWith("The file '" + missingFolder + "' could not be written: ")) << error.toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A query that fails half way must not leave a file that looks whole.
    const QString path = Existing("kept.kran");
    // Without this table the export's query fails after writing has begun, which is the case the
    // old file must survive.
    Db().exec("DROP TABLE kranhaken;");
    EXPECT_FALSE(cKran::ExportCraneChecked(1, path, &error));
    EXPECT_EQ(ReadFile(path), "old content");
    EXPECT_TRUE(error.contains("kranhaken")) << error.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"kept.kran"});
}

TEST_F(CraneExport, SaveFileHelperKeepsTheOldFileWhenWritingFails)
{
    const QString path = Existing("kept.kran");
    QString error;
    // The writer writes four bytes and then reports failure, so the helper must keep the old file.
    EXPECT_FALSE(SaveFileSafely(
        path, [](QIODevice& out) { return out.write("half") == 4 && false; }, &error));
    EXPECT_EQ(ReadFile(path), "old content");
    EXPECT_TRUE(SaveFileSafely(path, [](QIODevice& out) { return out.write("new") == 3; }, &error));
    EXPECT_EQ(ReadFile(path), "new");
}

struct DialogCase {
    const char* name;
    QString proposed;
    QString chosen;        // "" cancels the dialog
    bool existing;
    QList<int> answers;    // to the overwrite question
    QString expectedProposal;
    bool written;
    bool asked;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class CraneExportDialog : public CraneExport, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(CraneExportDialog, AsksWhatItMustAndWritesOnlyThen)
{
    const DialogCase& c = GetParam();
    const QString target = c.chosen.isEmpty() ? QString() : FilePath(c.chosen);
    // A chosen name gains ".kran" when it lacks it, so "b" becomes "b.kran" in the folder; a
    // cancelled dialog leaves both paths empty.
    const QString written = target.isEmpty() || target.endsWith(".kran") ? target : target + ".kran";
    if (c.existing)
        Existing(QFileInfo(written).fileName());
    prompt.files = {target};
    prompt.answers = c.answers;

    const QString result = cKran::ExportCraneDialog(c.proposed, 1);

    // The dialog proposes the given name plus ".kran", or "*.kran" when no name is given.
    EXPECT_EQ(prompt.dialogs, QStringList{"save:" + c.expectedProposal});
    EXPECT_EQ(result, c.written ? written : QString());
    if (!written.isEmpty()) {
        EXPECT_EQ(ReadFile(written).startsWith("<?xml"), c.written);
    }
    // Only an existing target raises the replace question; answering No or closing the question
    // writes nothing.
    ASSERT_EQ(prompt.shown.size(), c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(prompt.shown[0].kind, MessageKind::YesNo);
        EXPECT_EQ(prompt.shown[0].text, "Do you really want to replace file'" + written + "' ?");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CraneExportDialog,
    ::testing::Values(DialogCase{"Cancelled", "Tadano X (m)", "", false, {}, "Tadano X (m).kran", false, false},
                      DialogCase{"NewFile", "", "a.kran", false, {}, "*.kran", true, false},
                      DialogCase{"NoExtensionGetsOne", "p", "b", false, {}, "p.kran", true, false},
                      DialogCase{"ReplaceYes", "p", "c.kran", true, {mrYes}, "p.kran", true, true},
                      DialogCase{"ReplaceNo", "p", "d.kran", true, {mrNo}, "p.kran", false, true},
                      DialogCase{"QuestionClosed", "p", "e.kran", true, {mrClosed}, "p.kran", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraneExport, DialogReportsAFailedWriteAsNoFile)
{
    // This folder does not exist, so the write fails and the dialog returns empty text after one
    // message.
    prompt.files = {FilePath("missing/x.kran")};
    EXPECT_EQ(cKran::ExportCraneDialog("p", 1), "");
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_TRUE(prompt.shown[0].text.startsWith("The file '"));
}

} // namespace
