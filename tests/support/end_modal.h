#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

// Ends every modal window, the topmost first, so that no modal loop is left waiting: each is
// closed as its title bar would, and a dialog that refuses (a message box without an escape
// button) is rejected. Gives the number of windows ended.
inline int EndModalWindows()
{
    int ended = 0;
    while (QPointer<QWidget> modal = QApplication::activeModalWidget()) {
        modal->close();
        if (modal && modal->isVisible())
            if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
                dialog->reject();
        if (modal && modal->isVisible())
            break; // it refuses to end; nothing more can be done here
        ++ended;
    }
    return ended;
}
