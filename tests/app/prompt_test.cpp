#include "app/prompt.h"

#include "support/while_modal.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The interactive prompt, with the real file dialog driven by keys.
class InteractiveOpenDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath("crane1.kran"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Types the name into the dialog and presses Enter; what the dialog gave and its default suffix.
    // Callers wrap it in ASSERT_NO_FATAL_FAILURE, which the failures of the dialog's action reach.
    QStringList TypeAndOpen(const QString& typed, QString* suffix = nullptr)
    {
        QStringList chosen;
        WhileModal(
            [&] {
                chosen = CurrentPrompt().openFileNames(nullptr, "Import crane", folder.path(),
                                                       "Crane import file (*.kran)", false, "kran");
            },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                ASSERT_NE(dialog, nullptr);
                if (suffix)
                    *suffix = dialog->defaultSuffix();
                auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(edit, nullptr);
                edit->clear();
                QTest::keyClicks(edit, typed);
                // A name the dialog refuses brings up its warning, and the dialog stays open.
                auto* refused = new QTimer(dialog);
                refused->setSingleShot(true);
                QObject::connect(refused, &QTimer::timeout, [dialog] {
                    if (QWidget* warning = QApplication::activeModalWidget(); warning && warning != dialog)
                        warning->close();
                });
                refused->start(300);
                QTest::keyClick(edit, Qt::Key_Return);
                if (dialog->isVisible())
                    dialog->reject();
            });
        return chosen;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(InteractiveOpenDialog, CompletesATypedNameWithTheDefaultSuffix)
{
    QString suffix;
    QStringList chosen;
    ASSERT_NO_FATAL_FAILURE(chosen = TypeAndOpen("crane1", &suffix));
    EXPECT_EQ(chosen.join('|'), folder.filePath("crane1.kran"));
    EXPECT_EQ(suffix, "kran");
}

TEST_F(InteractiveOpenDialog, KeepsANameThatHasASuffixAlready)
{
    QStringList chosen;
    ASSERT_NO_FATAL_FAILURE(chosen = TypeAndOpen("crane1.kran"));
    EXPECT_EQ(chosen.join('|'), folder.filePath("crane1.kran"));
}

// Dialogs opened without a folder of their own start where the user last chose a file, else in the
// home folder: never in the working directory the program was started from.
TEST(InteractiveFileDialogs, StartInTheFolderLastUsedElseTheHomeFolder)
{
    QTemporaryDir started; // the working directory, which no dialog should offer
    ASSERT_TRUE(started.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(started.path());
    // Put back however the test ends, before the folder goes.
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    auto used = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(used->isValid());
    const QString usedPath = QDir(used->path()).canonicalPath();
    QFile(used->filePath("a.kran")).open(QIODevice::WriteOnly);

    // Called through ASSERT_NO_FATAL_FAILURE, like TypeAndOpen.
    const auto open = [](const std::function<void(QFileDialog*)>& act) {
        QStringList chosen;
        WhileModal([&] { chosen = CurrentPrompt().openFileNames(nullptr, "Import crane", "", "(*.kran)", false, "kran"); },
                   [&](QWidget* modal) {
                       auto* dialog = qobject_cast<QFileDialog*>(modal);
                       ASSERT_NE(dialog, nullptr);
                       act(dialog);
                       if (dialog->isVisible())
                           dialog->reject();
                   });
        return chosen;
    };
    QString seen;
    const auto look = [&seen](QFileDialog* dialog) { seen = dialog->directory().canonicalPath(); };

    // A chosen file makes its folder the next start, for opening and for saving.
    QStringList chosen;
    ASSERT_NO_FATAL_FAILURE(chosen = open([&](QFileDialog* dialog) {
        dialog->setDirectory(usedPath); // as the user would go there
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, "a");
        QTest::keyClick(edit, Qt::Key_Return);
    }));
    ASSERT_EQ(chosen, QStringList{usedPath + "/a.kran"});
    ASSERT_NO_FATAL_FAILURE(open(look));
    EXPECT_EQ(seen, usedPath);
    QString proposed;
    ASSERT_NO_FATAL_FAILURE(WhileModal(
        [] { CurrentPrompt().saveFileName(nullptr, "Export crane", "", "Crane.kran", "(*.kran)"); },
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            seen = dialog->directory().canonicalPath();
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            proposed = edit->text();
            dialog->reject();
        }));
    EXPECT_EQ(seen, usedPath);
    EXPECT_EQ(proposed, "Crane.kran");

    // That folder gone, the home folder.
    used.reset();
    ASSERT_NO_FATAL_FAILURE(open(look));
    EXPECT_EQ(seen, QDir(QDir::homePath()).canonicalPath());
    EXPECT_NE(seen, QDir(started.path()).canonicalPath());
}

TEST(ScriptedOpenDialog, RecordsTheDefaultSuffixOfEveryDialog)
{
    ScriptedPrompt prompt;
    prompt.files = {"/tmp/a.kran"};
    EXPECT_EQ(prompt.openFileNames(nullptr, "Import crane", "", "", false, "kran"), QStringList{"/tmp/a.kran"});
    EXPECT_TRUE(prompt.openFileNames(nullptr, "Other", "", "", true, "").isEmpty());
    EXPECT_EQ(prompt.dialogs, QStringList({"open:Import crane", "open:Other"}));
    EXPECT_EQ(prompt.openSuffixes, QStringList({"kran", ""}));
}
