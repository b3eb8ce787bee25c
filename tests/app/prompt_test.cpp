#include "app/prompt.h"

#include "support/while_modal.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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
    EXPECT_EQ(TypeAndOpen("crane1", &suffix).join('|'), folder.filePath("crane1.kran"));
    EXPECT_EQ(suffix, "kran");
}

TEST_F(InteractiveOpenDialog, KeepsANameThatHasASuffixAlready)
{
    EXPECT_EQ(TypeAndOpen("crane1.kran").join('|'), folder.filePath("crane1.kran"));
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
