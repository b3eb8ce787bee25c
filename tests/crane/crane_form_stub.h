/*
 * Builds a parentless QWidget named TFormCrane that holds a tab widget and one child widget for
 * every control name that the crane texts, unit labels, list titles and type pickers refer to. Add
 * picks each widget's class from the prefix of its name, and returns the existing widget when the
 * name is already taken. The constructor also fills every picker combo, and the two boom-style
 * lists, with items named by their index. Shown, Hint and Column then read back the captions,
 * tooltips and list headers after a test has applied the texts.
 */
#pragma once

#include "crane/cranetypepickers.h"
#include "crane/unit_crane_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <ostream>

// Readable QStrings in test failures.
static inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// A stand-in for the crane editor holding just the controls that its texts and pickers reach,
// each of the kind its name stands for on the real form.
class CraneFormStub {
public:
    CraneFormStub()
    {
        // The form owns every other widget, either directly or through the tab widget, so all of
        // them go away with this object.
        form = std::make_unique<QWidget>();
        form->setObjectName("TFormCrane");
        new QVBoxLayout(form.get());
        tabs = new QTabWidget(form.get());
        form->layout()->addWidget(tabs);
        // Add returns the widget that already exists for a name, so a name that appears in several
        // of these lists still yields only one widget.
        for (const TControlText& entry : CraneFormTexts())
            Add(entry.Control);
        for (const char* name : CraneLengthUnitLabels())
            Add(name);
        for (const TListTitles& list : CraneListTitles())
            Add(list.List);
        // No prefix below matches "st", so this becomes a QLabel whose caption Shown can read.
        Add("stRotationCenterFromBack");
        for (const TTypePicker& picker : TypePickers()) {
            QComboBox* combo = Combo(picker.Name);
            // Clearing first means the combo holds exactly ItemCount entries, even if an earlier
            // list already created it; for example, ItemCount 4 gives the items "0" to "3".
            combo->clear();
            for (int i = 0; i < picker.ItemCount; ++i)
                combo->addItem(QString::number(i));
        }
        for (auto [name, count] : {std::pair{"cbbLuffingJibType", 3}, std::pair{"cbbSelferectingMobileCranes", 4}})
            for (int i = 0; i < count; ++i)
                Combo(name)->addItem(QString::number(i));
    }

    QWidget* get() const { return form.get(); }
    // The name must start with cbo or cbb so that Add creates a QComboBox; a missing combo is
    // created on first use.
    QComboBox* Combo(const char* name) { return static_cast<QComboBox*>(Add(name)); }

    // What the user sees as the control's caption.
    QString Shown(const char* name) const
    {
        // A missing widget yields "<missing>" rather than a crash, so a failed comparison names
        // the problem.
        QWidget* w = form->findChild<QWidget*>(name);
        if (!w) return "<missing>";
        // Tab pages are plain QWidgets whose caption lives in the tab bar, so they are checked
        // first.
        if (int i = tabs->indexOf(w); i >= 0) return tabs->tabText(i);
        if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
        return "<no caption>";
    }
    // Expects the named widget to exist.
    QString Hint(const char* name) const { return form->findChild<QWidget*>(name)->toolTip(); }
    QString Column(const char* list, int column) const
    {
        return form->findChild<QTreeWidget*>(list)->headerItem()->text(column);
    }

private:
    // Looking the name up first keeps repeated names idempotent.
    QWidget* Add(const char* name)
    {
        if (QWidget* existing = form->findChild<QWidget*>(name)) return existing;
        const QString n = QString::fromLatin1(name);
        QWidget* w = nullptr;
        // Tab pages get a "?" caption until the texts are applied; they are parented to the tab
        // widget by addTab.
        if (n.startsWith("TabSheet") || n.startsWith("ts")) {
            w = new QWidget;
            tabs->addTab(w, "?");
        } else if (n.startsWith("grp")) {
            w = new QGroupBox(form.get());
        } else if (n.startsWith("chk")) {
            w = new QCheckBox(form.get());
        } else if (n.startsWith("tb") || n.startsWith("btn") || n.startsWith("sb")) {
            w = new QToolButton(form.get());
        } else if (n.startsWith("cbo") || n.startsWith("cbb")) {
            w = new QComboBox(form.get());
        } else if (n.startsWith("edt")) {
            w = new QLineEdit(form.get());
        } else if (n.startsWith("lv")) {
            w = new QTreeWidget(form.get());
        } else {
            w = new QLabel(form.get());
        }
        w->setObjectName(n);
        return w;
    }

    std::unique_ptr<QWidget> form;
    QTabWidget* tabs = nullptr;
};
