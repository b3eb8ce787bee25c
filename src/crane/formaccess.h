#pragma once

#include <QObject>
#include <QString>

// The crane editor's controls as the crane record and its parts reach them: by the control's object
// name, on a form whose class is TFormCrane. The record and the parts thus need no form header, and
// an operation handed another form does nothing.

bool IsCraneForm(const QObject* form);
// Whether the form is of that class (named without its namespace); the dialogs' parts check it so.
bool IsFormOfClass(const QObject* form, const char* className);

// The editor indexes its named controls once they are all made: every keystroke rebuilds the crane
// from some hundred and fifty controls, up to three times, and a walk of the form's thousand widgets
// for each of them took most of the keystroke's time.
void IndexFormControls(QObject* form);
// The indexed control of that name; nullptr when the form has no index or the name is not in it.
// Found says whether the index answered at all.
QObject* IndexedFormControl(const QObject* form, const char* name, bool& found);

template <class T>
T* FormControl(const QObject* form, const char* name)
{
    if (!form)
        return nullptr;
    bool found = false;
    QObject* control = IndexedFormControl(form, name, found);
    if (found)
        return qobject_cast<T*>(control);
    return form->findChild<T*>(QString::fromLatin1(name));
}

// Text of an edit, label or combo box (the combo's current text); "" when there is no such control.
QString FormText(const QObject* form, const char* name);
// Sets the text of an edit or label; an edit's change signal fires as for any change by code.
void SetFormText(QObject* form, const char* name, const QString& text);
// Item index of a combo box; -1 when there is no such control or nothing is chosen.
int FormItemIndex(const QObject* form, const char* name);
// Sets a combo's item index from code (fires no "activated"); an index outside the items clears it.
void SetFormItemIndex(QObject* form, const char* name, int index);
// Sets a combo's index and calls the form's slot `handler` with the combo as sender, as setting an
// index from code raises no change event.
void SetIndexAndSwitch(QObject* form, const char* name, int index, const char* handler);
// Sets a type picker's index and has the editor's type switch show the pages of that type, as
// setting an index from code raises no change event.
void SetFormTypeIndex(QObject* form, const char* name, int index);
// The same for a style picker of the building set (base, cab, suspension) and its style switch.
void SetFormStyleIndex(QObject* form, const char* name, int index);
// A colour panel's (TPanel's) colour as a Windows colour number (0x00BBGGRR); 0 when there is no
// such control.
int FormColor(const QObject* form, const char* name);
// Sets the panel's colour, which it paints as its background.
void SetFormColor(QObject* form, const char* name, int windowsColor);
