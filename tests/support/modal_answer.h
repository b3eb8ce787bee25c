#pragma once

#include "support/end_modal.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// Answers the modal dialog that the next exec() shows: once its loop runs, `act` gets the dialog
// (which must be of the class given) and is expected to end it.
// The answer runs inside that loop, after this call returned: an ASSERT_NO_FATAL_FAILURE around
// this call cannot see its failures, one around the command that shows the dialog can. What goes
// wrong is a fatal failure of the test, and no modal loop is left waiting: a modal window of
// another class is ended at once, so is the dialog when `act` failed fatally, and a guard ends
// whatever modal window is still open 30 s later.
template <class Dialog>
void AnswerNextDialog(std::function<void(Dialog*)> act)
{
    struct Answer {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        bool found = false;
        QPointer<QWidget> dialog;
        // The timers may fire after their test ended; they must not act in the next one.
        bool InItsTest() const { return ::testing::UnitTest::GetInstance()->current_test_info() == test; }
    };
    const auto answer = std::make_shared<Answer>();
    const char* expected = Dialog::staticMetaObject.className();
    QTimer::singleShot(0, [act, answer, expected] {
        if (!answer->InItsTest()) {
            ADD_FAILURE() << "an answer to a " << expected << " left by "
                          << (answer->test ? std::string(answer->test->test_suite_name()) + "." + answer->test->name()
                                           : std::string("no test"))
                          << " was never used";
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            const std::string found = modal ? modal->metaObject()->className() : "no modal window";
            EndModalWindows();
            FAIL() << "expected a modal " << expected << ", found " << found;
        }
        answer->found = true;
        answer->dialog = dialog;
        act(dialog);
        if (::testing::Test::HasFatalFailure() && answer->dialog && answer->dialog->isVisible())
            EndModalWindows();
    });
    QTimer::singleShot(30000, [answer, expected] {
        if (!answer->InItsTest())
            return;
        if (answer->found && !(answer->dialog && answer->dialog->isVisible()))
            return; // answered and ended
        if (EndModalWindows() > 0)
            FAIL() << "a modal window was still open 30 s after the answer to a " << expected << "; it was ended";
    });
}
