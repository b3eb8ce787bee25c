// After Open and New the user types into a field of the crane editor at once: the keyboard is not
// left with the editor's frame, nor with no window at all, when a file dialog, the save question or
// the import's wait window came and went before.
#include "app/unit_main.h"
#include "app/unit_wait.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "support/keyboard.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"
#include "support/modal_prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class EditorKeyboard : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        modalScope = std::make_unique<ScopedPrompt>(modal);
        main->show();
        // On an X server without a window manager nothing activates a window that shows.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        file = folder.path() + "/crane.kran";
        ASSERT_NO_FATAL_FAILURE(WriteCraneFile(*main->Database, file, "MN:1,2,3;AB:3.5;"));
    }
    void TearDown() override
    {
        modalScope.reset();
        MainWindowTest::TearDown();
    }

    void Open()
    {
        modal.files = {file};
        // The crane typed into before is closed without saving.
        modal.answers = {mrNo};
        modal.shown.clear();
        const int before = modal.modalShown;
        main->tbOpen->click();
        ASSERT_FALSE(modal.modalFailed) << "a modal window never became active";
        ASSERT_GT(modal.modalShown, before) << "Open showed no modal window";
        // At most the save question of the crane typed into before.
        for (const ScriptedPrompt::Shown& shown : modal.shown)
            ASSERT_EQ(shown.kind, MessageKind::YesNoCancel) << shown.text.toStdString();
        ASSERT_NE(main->CraneForm, nullptr);
        ASSERT_EQ(main->lblFileName->text(), file);
    }

    // A field of the editor has the keyboard in the active window, as a user's next key finds it,
    // and the key reaches the crane.
    void ExpectFieldHasTheKeyboard()
    {
        ASSERT_NE(main->CraneForm, nullptr);
        QWidget* field = nullptr;
        const bool found = QTest::qWaitFor([&] {
            QApplication::processEvents();
            QWidget* focused = QApplication::focusWidget();
            field = focused;
            return focused && focused->window() == main.get() && main->isActiveWindow() &&
                   main->CraneForm->isAncestorOf(focused) &&
                   (qobject_cast<QLineEdit*>(focused) || qobject_cast<QComboBox*>(focused));
        });
        ASSERT_TRUE(found) << "the keyboard is with "
                           << (field ? field->metaObject()->className() + std::string(" ") +
                                           field->objectName().toStdString()
                                     : std::string("no widget"))
                           << (main->isActiveWindow() ? "" : ", the main window is not active");
        EXPECT_EQ(field, main->CraneForm->cboManufacturer);
        ASSERT_FALSE(main->CraneForm->Modified);
        ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Down));
        EXPECT_TRUE(main->CraneForm->Modified);
    }

    ModalPrompt modal;
    std::unique_ptr<ScopedPrompt> modalScope;
    QTemporaryDir folder;
    QString file;
};

TEST_F(EditorKeyboard, AfterEachOpenThroughAModalFileDialog)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(ExpectFieldHasTheKeyboard());
    }
}

TEST_F(EditorKeyboard, AfterNewAlsoWhenTheSaveQuestionCameFirst)
{
    main->tbNew->click();
    ASSERT_NO_FATAL_FAILURE(ExpectFieldHasTheKeyboard());
    // The crane is modified: New asks through a modal window first.
    modal.answers = {mrNo};
    const int before = modal.modalShown;
    main->tbNew->click();
    ASSERT_GT(modal.modalShown, before);
    ASSERT_NO_FATAL_FAILURE(ExpectFieldHasTheKeyboard());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ExpectFieldHasTheKeyboard());
    modal.answers = {mrNo};
    main->tbNew->click();
    ASSERT_NO_FATAL_FAILURE(ExpectFieldHasTheKeyboard());
}

// The user clicks the wait window while the file is read: whether or not the platform lets that
// window take the keyboard, the editor has it once the window went.
TEST_F(EditorKeyboard, AfterTheWaitWindowWasClicked)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool clicked = false;
        // Looks at each pass of the event loop, the file dialog's included, and acts once the Open
        // lets events through with its wait window shown.
        QTimer click;
        QObject::connect(&click, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* wait = qobject_cast<TFormWait*>(window); wait && wait->isVisible()) {
                    click.stop();
                    QTest::mouseClick(wait, Qt::LeftButton, Qt::NoModifier, wait->rect().center());
                    QApplication::processEvents();
                    clicked = true;
                    return;
                }
        });
        click.start(0);
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_TRUE(clicked) << "no wait window was shown";
        ASSERT_NO_FATAL_FAILURE(ExpectFieldHasTheKeyboard());
    }
}

} // namespace
