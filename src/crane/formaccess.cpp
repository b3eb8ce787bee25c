/*
 * Keeps a per-form index from object name to control, so that looking up a control by name need
 * not walk all of the form's children. The crane record's read and write helpers are built on
 * FormControl. IndexFormControls fills the index once the controls exist. IndexedFormControl
 * answers from the index, or reports through `found` that it cannot, and FormControl then falls
 * back to findChild. A form's entry is dropped when the form is destroyed. The text, index and
 * colour helpers give "", -1 or 0 when no control of the needed class bears the name.
 */
#include "crane/formaccess.h"

#include "controls/tpanel.h"

#include <QComboBox>
#include <QHash>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

// The name without its namespace, so that a test can stand in a form of its own.
bool IsFormOfClass(const QObject* form, const char* className)
{
    // A null form is of no class.
    if (!form)
        return false;
    const QByteArray name(form->metaObject()->className());
    // For "ns::TFormCrane" the last "::" is at 2, so mid(4) leaves "TFormCrane"; a name without
    // "::" is compared whole.
    const qsizetype colons = name.lastIndexOf("::");
    return (colons < 0 ? name : name.mid(colons + 2)) == className;
}

bool IsCraneForm(const QObject* form) { return IsFormOfClass(form, "TFormCrane"); }

namespace {

using ControlIndex = QHash<QByteArray, QPointer<QObject>>;

// One map for every form, keyed by the form's address, made on first use.
QHash<const QObject*, ControlIndex>& Indexes()
{
    static QHash<const QObject*, ControlIndex> indexes;
    return indexes;
}

} // namespace

void IndexFormControls(QObject* form)
{
    if (!form)
        return;
    // Checked before operator[] inserts the form, so the destroyed connection below is made once
    // per form however often it is indexed again.
    const bool known = Indexes().contains(form);
    ControlIndex& index = Indexes()[form];
    // A new index replaces the old one, so names no longer on the form are dropped.
    index.clear();
    // The control findChild would give for a name: the form's object names are unique, but a name
    // that were not would keep the first one findChild meets.
    for (QObject* child : form->findChildren<QObject*>()) {
        // Latin-1 keys match the char* names the callers pass.
        const QByteArray name = child->objectName().toLatin1();
        if (!name.isEmpty() && !index.contains(name))
            index.insert(name, form->findChild<QObject*>(child->objectName()));
    }
    // Without this removal, a later form created at the same address would find this form's
    // controls.
    if (!known)
        QObject::connect(form, &QObject::destroyed, [form] { Indexes().remove(form); });
}

QObject* IndexedFormControl(const QObject* form, const char* name, bool& found)
{
    // Stays false on every early return, which sends FormControl to findChild.
    found = false;
    const auto index = Indexes().constFind(form);
    if (index == Indexes().constEnd())
        return nullptr;
    // fromRawData wraps the caller's characters without copying them, just for the lookup.
    const auto control = index->constFind(QByteArray::fromRawData(name, qstrlen(name)));
    // A control made or renamed after the index was taken is looked for the slow way.
    if (control == index->constEnd() || !*control || (*control)->objectName() != QLatin1String(name))
        return nullptr;
    found = true;
    return *control;
}

QString FormText(const QObject* form, const char* name)
{
    // Each class is tried in turn; the first cast that succeeds gives the text.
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
    // Combo boxes and other classes are left as they are.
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

void SetIndexAndSwitch(QObject* form, const char* name, int index, const char* handler)
{
    SetFormItemIndex(form, name, index);
    // The slot runs synchronously, before this returns, and only when the combo exists; it must
    // take a QObject* argument to match Q_ARG.
    if (auto* combo = FormControl<QComboBox>(form, name))
        QMetaObject::invokeMethod(form, handler, Qt::DirectConnection, Q_ARG(QObject*, combo));
}

void SetFormTypeIndex(QObject* form, const char* name, int index)
{
    // cboChassisTypeChange tells the four type pickers apart by the combo it is handed.
    SetIndexAndSwitch(form, name, index, "cboChassisTypeChange");
}

void SetFormStyleIndex(QObject* form, const char* name, int index)
{
    // cboBuildingSetCabStyleChange picks its style page by the combo it is handed.
    SetIndexAndSwitch(form, name, index, "cboBuildingSetCabStyleChange");
}

int FormColor(const QObject* form, const char* name)
{
    auto* panel = FormControl<TPanel>(form, name);
    // A missing panel gives 0, which is also the number for black.
    return panel ? panel->Color() : 0;
}

void SetFormColor(QObject* form, const char* name, int windowsColor)
{
    if (auto* panel = FormControl<TPanel>(form, name))
        panel->SetColor(windowsColor);
}
