/*
 * A raised frame with a pointing-hand cursor whose background follows its stored colour, and which
 * emits clicked on a left-button release inside it.
 */
#include "controls/tpanel.h"

#include "controls/tcolors.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    SetColor(clBtnFace);
}

void TPanel::SetColor(int windowsColor)
{
    // The raw number is kept, so a system colour reads back as it was given, not as its palette
    // colour.
    color_ = windowsColor;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorToQColor(windowsColor));
    setPalette(palette);
    setAutoFillBackground(true);
    update();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // A release outside the panel, for example after dragging off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(this);
}
