#include "crane/formaccess.h"

#include "controls/tcolors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

bool IsCraneForm(const QObject* form)
{
    return form && qstrcmp(form->metaObject()->className(), "TFormCrane") == 0;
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
    auto* panel = FormControl<QWidget>(form, name);
    return panel ? panel->property("Color").toInt() : 0;
}

void SetFormColor(QObject* form, const char* name, int windowsColor)
{
    auto* panel = FormControl<QWidget>(form, name);
    if (!panel)
        return;
    panel->setProperty("Color", windowsColor);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, ColorToQColor(windowsColor));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}
