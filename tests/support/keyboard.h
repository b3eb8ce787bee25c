#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The keyboard as a user has it: keys go to the widget with the focus in the active window. Each of
// these fails the test through a fatal failure when that state does not come, so callers wrap them
// in ASSERT_NO_FATAL_FAILURE and no null widget ever reaches QTest.

// The widget's window made active and the widget given the focus, as a click into it does; waits
// until both hold after every queued window event was delivered (a window that closed may still
// have an activation queued).
inline void GiveFocus(QWidget* widget, Qt::FocusReason reason = Qt::MouseFocusReason)
{
    ASSERT_NE(widget, nullptr);
    QWidget* window = widget->window();
    QApplication::processEvents();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    }
    widget->setFocus(reason);
    ASSERT_TRUE(QTest::qWaitFor([widget] {
        QApplication::processEvents();
        return QApplication::focusWidget() == widget;
    })) << widget->objectName().toStdString() << " has no focus";
}

// The widget with the focus; fails when there is none.
inline void FocusWidget(QWidget*& focused)
{
    QApplication::processEvents();
    focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "no widget has the focus";
}

// One key, or a text, typed into whatever has the focus.
inline void TypeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = nullptr;
    ASSERT_NO_FATAL_FAILURE(FocusWidget(focused));
    QTest::keyClick(focused, Qt::Key(key), modifiers);
}

inline void TypeKey(char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = nullptr;
    ASSERT_NO_FATAL_FAILURE(FocusWidget(focused));
    QTest::keyClick(focused, key, modifiers);
}

inline void TypeText(const QString& text)
{
    QWidget* focused = nullptr;
    ASSERT_NO_FATAL_FAILURE(FocusWidget(focused));
    QTest::keyClicks(focused, text);
}
