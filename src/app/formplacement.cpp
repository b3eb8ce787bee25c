/*
 * Moves a window so its centre meets the centre of the visible main window's frame, or else of its
 * screen's available area; an invalid area or no screen leaves the window in place.
 */
#include "app/formplacement.h"

#include "app/unit_main.h"

#include <QScreen>
#include <QWidget>

namespace {

void CentreOn(QWidget* window, const QRect& area)
{
    if (area.isValid())
        window->move(area.center() - window->rect().center());
}

} // namespace

void CentreOnMainWindow(QWidget* window)
{
    if (QelMain && QelMain != window && QelMain->isVisible())
        CentreOn(window, QelMain->frameGeometry());
    else
        CentreOnScreen(window);
}

void CentreOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen())
        CentreOn(window, screen->availableGeometry());
}
