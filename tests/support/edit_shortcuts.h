#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

// Drives the edit's shortcuts as a user does: Ctrl+A over `before` and typing `typed` gives `after`;
// Ctrl+C copies it, Ctrl+X empties the edit, Ctrl+V brings it back; a pasted "1;5", which typing
// could not give to a number edit, changes nothing.
inline void ExpectEditShortcuts(QLineEdit* edit, const QString& before, const char* typed, const QString& after)
{
    ASSERT_NE(edit, nullptr);
    QClipboard* clipboard = QApplication::clipboard();
    edit->setText(before);
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), before);
    QTest::keyClicks(edit, typed); // typed over the whole text
    EXPECT_EQ(edit->text(), after);

    clipboard->clear();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), after);
    EXPECT_EQ(edit->text(), after);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(clipboard->text(), after);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), after);

    clipboard->setText("1;5");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), after);
}
