/*
 * Factories that make push buttons and line edits as children of a parent and give each an object
 * name from a Latin-1 C string. A non-null parent owns and deletes them through Qt's object tree.
 */
#include "controls/namedwidgets.h"

#include <QLineEdit>
#include <QPushButton>

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    return edit;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFixedWidth(width);
    return edit;
}
