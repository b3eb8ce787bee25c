#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QRect;
class QWidget;

// Controls made with their object name, by which the tests and the forms' own code find them.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption = QString());
QLineEdit* NewEdit(QWidget* parent, const char* name, const QRect& geometry);
// An edit of a fixed width holding a text.
QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text, int width);
