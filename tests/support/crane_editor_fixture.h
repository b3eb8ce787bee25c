#pragma once

#include "crane/formaccess.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

// The crane editor as while a crane is being loaded: the change events of its edits store nothing,
// so a part can fill and read its page on its own.
class CraneEditorTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form = std::make_unique<TFormCrane>();
        form->Filling = true;
    }
    void TearDown() override
    {
        form.reset();
        MainWindowTest::TearDown();
    }
    QLineEdit* Edit(const char* name) const { return FormControl<QLineEdit>(form.get(), name); }
    QString Text(const char* name) const { return Edit(name)->text(); }

    std::unique_ptr<TFormCrane> form;
};

// The crane editor on a new crane row of the given measurements text, loaded and not modified, with
// the list helpers the item list tests share.
class LoadedCraneEditorTest : public MainWindowTest {
protected:
    void LoadCrane(const QString& measurements)
    {
        craneId = InsertNewKranRow(*main->Database);
        ASSERT_TRUE(main->Database->exec("UPDATE kran SET abmessungen=? WHERE id=?;", {measurements, craneId}));
        form = std::make_unique<TFormCrane>();
        form->resize(1000, 640);
        ASSERT_TRUE(form->LoadCrane(craneId));
        form->Modified = false;
    }
    void TearDown() override
    {
        form.reset();
        MainWindowTest::TearDown();
    }
    static QStringList Column(const QTreeWidget* list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(column);
        return texts;
    }
    // The row whose text in `column` is `text`, selected as a click does; none when no row has it.
    static void Select(QTreeWidget* list, int column, const QString& text)
    {
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            if (item->text(column) == text) {
                list->setCurrentItem(item);
                item->setSelected(true);
            }
        }
    }
    // The crane row's measurements text as stored.
    QString Stored()
    {
        const sqlite_result rows = main->Database->query("SELECT abmessungen FROM kran WHERE id=?;", {craneId});
        return rows.empty() ? QString() : FieldText(rows.front(), "abmessungen");
    }

    int craneId = -1;
    std::unique_ptr<TFormCrane> form;
};
