#pragma once

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Answers the modal dialog that the next exec() shows: once its loop runs, `act` gets the dialog
// (which must be of the class given) and is expected to end it.
template <class Dialog>
void AnswerNextDialog(std::function<void(Dialog*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}
