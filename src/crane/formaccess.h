#pragma once

#include <QObject>
#include <QString>

// The crane editor's controls as the crane record and its parts reach them: by the control's object
// name, on a form whose class is TFormCrane. The record and the parts thus need no form header, and
// an operation handed another form does nothing.

bool IsCraneForm(const QObject* form);

template <class T>
T* FormControl(const QObject* form, const char* name)
{
    return form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// Text of an edit, label or combo box (the combo's current text); "" when there is no such control.
QString FormText(const QObject* form, const char* name);
// Sets the text of an edit or label; an edit's change signal fires as for any change by code.
void SetFormText(QObject* form, const char* name, const QString& text);
// Item index of a combo box; -1 when there is no such control or nothing is chosen.
int FormItemIndex(const QObject* form, const char* name);
// Sets a combo's item index from code (fires no "activated"); an index outside the items clears it.
void SetFormItemIndex(QObject* form, const char* name, int index);
// A colour panel's (TPanel's) colour as a Windows colour number (0x00BBGGRR); 0 when there is no
// such control.
int FormColor(const QObject* form, const char* name);
// Sets the panel's colour, which it paints as its background.
void SetFormColor(QObject* form, const char* name, int windowsColor);
