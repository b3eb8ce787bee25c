/*
 * Tests the wait window. It checks the window's flags and fixed layout, its labels before they are
 * set and its caption per language. It also checks that showing the window leaves no modal widget,
 * and that closing it gives the keyboard back to the window that had it. The last test runs once
 * after the wait window became active and once with the window destroyed before its events ran.
 */
#include "app/unit_wait.h"

#include "support/main_window_fixture.h"

#include "app/clanguage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using WaitWindow = MainWindowTest;

TEST_F(WaitWindow, ModelessOnTopWithoutTitleBarButtons)
{
    // Built with no parent. Its flags keep it on top and drop the close and min/max buttons.
    TFormWait wait;
    EXPECT_FALSE(wait.isModal());
    const Qt::WindowFlags flags = wait.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    // A window manager gives it no keyboard when it is clicked.
    EXPECT_TRUE(flags & Qt::WindowDoesNotAcceptFocus);
    // Fixed size and a light blue background, with a 51-pixel top panel that holds both pictures.
    EXPECT_EQ(wait.size(), QSize(444, 130));
    EXPECT_EQ(wait.palette().color(QPalette::Window), QColor(166, 202, 240));
    EXPECT_EQ(wait.pnlTop->geometry(), QRect(0, 0, 444, 51));
    EXPECT_FALSE(wait.ImageLogo->pixmap().isNull());
    EXPECT_FALSE(wait.Image2->pixmap().isNull());
}

TEST_F(WaitWindow, LabelsShowDotsUntilSetAndTheCaptionFollowsTheLanguage)
{
    TFormWait english;
    // The caption comes from the fixture's language until another language is applied.
    EXPECT_EQ(english.windowTitle(), "Please wait.....");
    for (QLabel* label : {english.lblWas, english.Label1, english.lblStatus})
        EXPECT_EQ(label->text(), "...");
    EXPECT_EQ(english.lblWas->pos(), QPoint(12, 68));
    EXPECT_EQ(english.ProgressBar1->geometry(), QRect(12, 90, 421, 16));
    EXPECT_EQ(english.Label1->pos(), QPoint(12, 108));
    // right() is the last pixel inside the label, so a 12-pixel margin at the 444-pixel edge gives
    // 444 - 12 - 1.
    EXPECT_EQ(english.lblStatus->geometry().right(), 444 - 12 - 1);
    EXPECT_TRUE(english.lblStatus->alignment() & Qt::AlignRight);

    main->Language->SetLanguage(1000);
    // ApplyLanguage is called after SetLanguage so the window takes the German caption.
    english.ApplyLanguage();
    EXPECT_EQ(english.windowTitle(), "Bitte warten.....");
}

TEST_F(WaitWindow, ShowsBesideTheRunningProgram)
{
    TFormWait wait;
    wait.show();
    wait.lblWas->setText("Crane data will be imported...  1/1");
    wait.ProgressBar1->setMaximum(1);
    wait.ProgressBar1->setValue(1);
    QApplication::processEvents();
    EXPECT_TRUE(wait.isVisible());
    // With the wait window up there is no modal widget, so the rest of the program still takes
    // input.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    wait.close();
}

// Whether the wait window had its events delivered while it was shown: under load the import's
// pump runs, on a fast machine it may not, and either way the keyboard must come back.
class WaitWindowClosing : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WaitWindowClosing, GivesTheKeyboardBackToTheWindowThatHadIt)
{
    // A plain window whose line edit holds the focus before the wait window appears.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));

    {
        // Parented to the window and destroyed at the end of this block.
        TFormWait wait(&window);
        wait.show();
        // With the parameter true, the wait window becomes active before it is destroyed.
        if (GetParam())
            ASSERT_TRUE(QTest::qWaitForWindowActive(&wait));
    }

    // qWaitFor keeps processing events until both conditions hold or it times out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow() && QApplication::focusWidget() == edit; }))
        << "active: " << (QApplication::activeWindow() ? "a window" : "none");
    // Nothing left queued takes the keyboard away again.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    // Typing into the focus widget must reach the edit, not only be reported as focused there.
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(edit->text(), "12");
}

// The name function turns the bool into a readable suffix for each of the two runs.
INSTANTIATE_TEST_SUITE_P(WaitWindow, WaitWindowClosing, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterItWasActive" : "BeforeItsEventsRan"; });

} // namespace
