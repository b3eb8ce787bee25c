/*
 * A widget that shows an off-screen TBitmap it owns and passes mouse, wheel and key input on as
 * signals that carry the view itself. Owners draw into the bitmap and call Refresh or Paint. Each
 * of these, and each resize and focus change, stamps the focus frame into the bitmap and then asks
 * Qt for a repaint. paintEvent stamps the frame again and copies the bitmap to the screen. A
 * resize gives the bitmap the widget's new size before anything is drawn.
 */
#include "controls/kranimage.h"

#include "controls/tbitmap.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TKranView::TKranView(QWidget* parent) : QWidget(parent), Bitmap(new TBitmap)
{
    // The bitmap, kept at the widget's size, covers the whole area on each paint, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves are reported even with no button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus); // Tab focus only where an owner asks for it; clicks are ours
}

TKranView::~TKranView()
{
    // Bitmap is a raw pointer created in the constructor and deleted only here.
    delete Bitmap;
}

void TKranView::Refresh()
{
    Paint();
}

void TKranView::Paint()
{
    DrawFocusFrame();
    update();
}

// The frame goes into the back buffer itself, at its true corners whatever origin the owner has
// set; it stays there until the owner next clears and redraws the picture.
void TKranView::DrawFocusFrame()
{
    TCanvas* canvas = Bitmap->Canvas();
    QPoint origin;
    canvas->SetViewportOrgEx(0, 0, &origin);
    if (hasFocus() && CanMouseFocus) {
        canvas->Pen.Color = clBlack;
        canvas->Pen.Style = psSolid;
        canvas->Pen.Width = 1;
        // One less than the size, so the frame runs along the last column and row inside the
        // widget.
        const int w = width() - 1;
        const int h = height() - 1;
        canvas->MoveTo(0, 0);
        canvas->LineTo(w, 0);
        canvas->LineTo(w, h);
        canvas->LineTo(0, h);
        canvas->LineTo(0, 0);
    }
    // The owner's origin is put back, so its next drawing lands where it expects.
    canvas->SetViewportOrgEx(origin.x(), origin.y());
}

void TKranView::paintEvent(QPaintEvent*)
{
    DrawFocusFrame();
    QPainter painter(this);
    painter.drawImage(0, 0, Bitmap->Image());
}

void TKranView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bitmap is resized first, so the frame drawn next lies on the new edges.
    Bitmap->SetSize(width(), height());
    Paint();
}

void TKranView::focusInEvent(QFocusEvent*)
{
    Paint();
}

void TKranView::focusOutEvent(QFocusEvent*)
{
    Paint();
    emit exited(this);
}

void TKranView::mousePressEvent(QMouseEvent* event)
{
    // Without CanMouseFocus a click still reaches the owners but takes no focus.
    if (CanMouseFocus) setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    emit mouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y());
}

void TKranView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // buttons() gives every button held during the move, whereas press and release report the one
    // button that changed.
    emit mouseMove(this, event->buttons(), event->modifiers(), pos.x(), pos.y());
}

void TKranView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    emit mouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y());
}

void TKranView::wheelEvent(QWheelEvent* event)
{
    emit mouseWheel(this, event->modifiers(), event->angleDelta().y(), event->position().toPoint());
    // Accepted, so the wheel is not passed on to the parent.
    event->accept();
}

void TKranView::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(this, event->key(), event->modifiers());
    event->accept();
}
