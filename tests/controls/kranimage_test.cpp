#include "controls/kranimage.h"
#include "controls/tbitmap.h"

#include "support/image_probe.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A window (or dialog) with an edit and a view, shown and active, so that focus moves as for a
// user.
template <class Window = QWidget>
struct ViewWindow {
    ViewWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        view = new TKranView(&window);
        view->setFocusPolicy(Qt::TabFocus);
        view->setMinimumSize(120, 80);
        layout->addWidget(edit);
        layout->addWidget(view);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QApplication::processEvents();
    }
    // The owner clears the picture and shows it.
    void DrawPicture()
    {
        TCanvas* c = view->Bitmap->Canvas();
        c->Brush.SetColor(clWhite);
        c->FillRect(0, 0, view->width(), view->height());
        view->Refresh();
    }
    bool FrameDrawn()
    {
        const QImage& image = view->Bitmap->Image();
        const int w = image.width() - 1, h = image.height() - 1;
        return PixelColor(image, 0, 0) == clBlack && PixelColor(image, w, 0) == clBlack &&
               PixelColor(image, w, h) == clBlack && PixelColor(image, 0, h) == clBlack &&
               PixelColor(image, w / 2, h) == clBlack && PixelColor(image, 0, h / 2) == clBlack &&
               PixelColor(image, w / 2, h / 2) == clWhite;
    }

    Window window;
    QLineEdit* edit;
    TKranView* view;
};

} // namespace

TEST(KranView, ClickFocusesTheViewAndShowsTheFrame)
{
    ViewWindow<> w;
    w.DrawPicture();
    QSignalSpy down(w.view, &TKranView::mouseDown);
    QTest::mouseClick(w.view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 12));
    EXPECT_TRUE(w.view->IsFocused());
    EXPECT_TRUE(w.FrameDrawn());
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][3].toInt(), 10);
    EXPECT_EQ(down[0][4].toInt(), 12);
    // The screen shows the bitmap with its frame.
    const QImage shown = w.view->grab().toImage();
    EXPECT_EQ(PixelColor(shown, 0, 0), clBlack);
}

TEST(KranView, WithoutCanMouseFocusAClickKeepsTheFocusButStillReports)
{
    ViewWindow<> w;
    w.view->CanMouseFocus = false;
    w.DrawPicture();
    QSignalSpy down(w.view, &TKranView::mouseDown);
    QTest::mouseClick(w.view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(down.count(), 1);
    // Focused by other means, the view still draws no frame.
    w.view->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w.view->IsFocused());
    w.view->Refresh();
    EXPECT_FALSE(w.FrameDrawn());
}

TEST(KranView, BufferFollowsResize)
{
    TKranView view;
    EXPECT_EQ(view.Bitmap->Width(), 0);
    view.resize(200, 100);
    view.show();
    QApplication::processEvents();
    EXPECT_EQ(view.Bitmap->Width(), 200);
    EXPECT_EQ(view.Bitmap->Height(), 100);
    view.Bitmap->Canvas()->Brush.SetColor(clRed);
    view.Bitmap->Canvas()->FillRect(0, 0, 10, 10);
    view.resize(300, 150);
    QApplication::processEvents();
    EXPECT_EQ(view.Bitmap->Image().size(), QSize(300, 150));
    EXPECT_EQ(PixelColor(view.Bitmap->Image(), 5, 5), clRed); // the picture is kept
    EXPECT_EQ(PixelColor(view.Bitmap->Image(), 250, 120), clWhite);
}

TEST(KranView, FrameAtTrueCornersUnderAShiftedOrigin)
{
    ViewWindow<> w;
    w.DrawPicture();
    TCanvas* canvas = w.view->Bitmap->Canvas();
    canvas->SetViewportOrgEx(40, 30);
    canvas->Pen.Color = clRed;
    canvas->Pen.Width = 3;
    QTest::mouseClick(w.view, Qt::LeftButton);
    EXPECT_TRUE(w.FrameDrawn());
    EXPECT_EQ(canvas->ViewportOrg(), QPoint(40, 30));
    // A focused paint leaves its pen on the canvas.
    EXPECT_EQ(canvas->Pen, (TPen{clBlack, 1, psSolid}));
}

TEST(KranView, FocusedViewKeepsArrowsAndEscapeButTabMovesOn)
{
    ViewWindow<QDialog> w;
    auto* after = new QLineEdit(&w.window);
    w.window.layout()->addWidget(after);
    QApplication::processEvents(); // the layout shows the new edit queued
    TKranView* view = w.view;
    QTest::mouseClick(view, Qt::LeftButton);
    ASSERT_TRUE(view->hasFocus());

    QSignalSpy keys(view, &TKranView::keyDown);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Return})
        QTest::keyClick(view, key);
    ASSERT_EQ(keys.count(), 6);
    EXPECT_EQ(keys[0][1].toInt(), int(Qt::Key_Left));
    EXPECT_EQ(keys[3][1].toInt(), int(Qt::Key_Down));
    EXPECT_EQ(keys[4][1].toInt(), int(Qt::Key_Escape));
    EXPECT_TRUE(view->hasFocus());
    EXPECT_TRUE(w.window.isVisible()); // Esc did not close the dialog

    // Tab is no key of the view: it moves on, and Shift+Tab back, as from any control.
    keys.clear();
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(w.edit->hasFocus());
    for (const QList<QVariant>& key : keys) // the Shift key itself is the view's
        EXPECT_TRUE(key[1].toInt() != Qt::Key_Tab && key[1].toInt() != Qt::Key_Backtab);

    // The edit before it passes Tab on to the view.
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(view->hasFocus());
}
