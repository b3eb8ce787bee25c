#pragma once

#include "support/end_modal.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs a command that shows a modal window and acts on that window once its loop runs. What goes
// wrong is a fatal failure of the test, so callers wrap the call in ASSERT_NO_FATAL_FAILURE: no
// modal window, an action that failed fatally (its window is ended at once), a window still open
// after 30 s (ended by a guard, so a test never hangs), or a command that showed no modal window.
inline void WhileModal(const std::function<void()>& command, const std::function<void(QWidget*)>& action)
{
    QObject scope; // cancels the action should the command return before it ran
    bool ran = false;
    QTimer::singleShot(0, &scope, [&action, &ran] {
        ran = true;
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr) << "no modal window to act on";
        const QPointer<QWidget> shown = modal;
        action(modal);
        // A fatal failure returns from the action, which may leave its window open.
        if (::testing::Test::HasFatalFailure() && shown && shown->isVisible())
            EndModalWindows();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (EndModalWindows() > 0)
            FAIL() << "a modal window was still open after 30 s; it was ended";
    });
    guard.start(30000);
    command();
    ASSERT_TRUE(ran) << "the command returned without showing a modal window";
}
