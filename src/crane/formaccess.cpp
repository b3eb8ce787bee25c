#include "crane/formaccess.h"

#include "controls/tpanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

// The name without its namespace, so that a test can stand in a form of its own.
bool IsCraneForm(const QObject* form)
{
    if (!form)
        return false;
    const QByteArray name(form->metaObject()->className());
    const qsizetype colons = name.lastIndexOf("::");
    return (colons < 0 ? name : name.mid(colons + 2)) == "TFormCrane";
}

QString FormText(const QObject* form, const char* name)
{
    if (auto* edit = FormControl<QLineEdit>(form, name))
        return edit->text();
    if (auto* combo = FormControl<QComboBox>(form, name))
        return combo->currentText();
    if (auto* label = FormControl<QLabel>(form, name))
        return label->text();
    return {};
}

void SetFormText(QObject* form, const char* name, const QString& text)
{
    if (auto* edit = FormControl<QLineEdit>(form, name))
        edit->setText(text);
    else if (auto* label = FormControl<QLabel>(form, name))
        label->setText(text);
}

int FormItemIndex(const QObject* form, const char* name)
{
    auto* combo = FormControl<QComboBox>(form, name);
    return combo ? combo->currentIndex() : -1;
}

void SetFormItemIndex(QObject* form, const char* name, int index)
{
    if (auto* combo = FormControl<QComboBox>(form, name))
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

int FormColor(const QObject* form, const char* name)
{
    auto* panel = FormControl<TPanel>(form, name);
    return panel ? panel->Color() : 0;
}

void SetFormColor(QObject* form, const char* name, int windowsColor)
{
    if (auto* panel = FormControl<TPanel>(form, name))
        panel->SetColor(windowsColor);
}
