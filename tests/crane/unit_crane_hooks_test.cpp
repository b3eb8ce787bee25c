// The crane editor's hook block list and its outrigger base button.
#include "crane/unit_crane.h"

#include "app/clanguage.h"
#include "crane/unit_hookedit.h"
#include "crane/unit_outriggerbase.h"
#include "db/sqlite_db.h"
#include "support/kran_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// The crane editor loaded from a fresh crane row that gets two hook rows inserted straight into
// the database, so each test starts from a loaded and unmodified form.
class CraneEditorHooks : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The last of each hook's three values is the load that column 3 of the list shows, so the
        // list starts with 12.5 and 5.
        craneId = InsertNewKranRow(*main->Database);
        for (const char* hook : {"50, 9, 12.5", "20, 10, 5"})
            AddHook(hook);
        form = std::make_unique<TFormCrane>();
        form->resize(1000, 640);
        // LoadCrane must succeed and leave Modified false, so each test's checks of Modified
        // measure only what that test did.
        ASSERT_TRUE(form->LoadCrane(craneId));
        ASSERT_FALSE(form->Modified);
    }
    void TearDown() override
    {
        form.reset();
        MainWindowTest::TearDown();
    }
    void AddHook(const QString& hookRopesLoad)
    {
        // The hook's values are spliced into the SQL text, while the crane id is bound as a
        // parameter; the NULL lets the database give the row its id.
        main->Database->exec(QString("INSERT INTO kranhaken VALUES (NULL, ?, %1, 1, 1, '');").arg(hookRopesLoad),
                             {craneId});
    }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int i = 0; i < form->lvHook->topLevelItemCount(); ++i)
            texts << form->lvHook->topLevelItem(i)->text(column);
        return texts;
    }
    void ClickHeader(int column)
    {
        QHeaderView* header = form->lvHook->header();
        // The click goes to the middle of the section as it sits in the viewport, so it hits that
        // column even when sections are scrolled or resized.
        const int middle = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(middle, header->height() / 2));
    }
    void Select(int row) { form->lvHook->setCurrentItem(form->lvHook->topLevelItem(row)); }

    int craneId = -1;
    std::unique_ptr<TFormCrane> form;
};

TEST_F(CraneEditorHooks, ListIsOrderedByLoadAndHeaderClicksFlipTheOrderByNumber)
{
    // The form is shown and the hook tab made current so the header has real geometry for the
    // mouse clicks.
    form->show();
    form->pgKrandaten->setCurrentWidget(form->TabSheetHook);
    EXPECT_EQ(Column(3), QStringList({"5.0", "12.5"}));
    EXPECT_EQ(Column(2), QStringList({"10", "9"}));

    ClickHeader(3); // the start is ascending, so the first click sorts descending
    EXPECT_EQ(form->HookSortColumn, 3);
    EXPECT_FALSE(form->HookSortAscending);
    EXPECT_EQ(Column(3), QStringList({"12.5", "5.0"}));
    ClickHeader(3);
    EXPECT_EQ(Column(3), QStringList({"5.0", "12.5"}));

    ClickHeader(2); // ascending again after the flip: 9 before 10, as numbers
    // Clicking a new column leaves the direction as it was, so the first click on column 2 still
    // sorts descending.
    EXPECT_FALSE(form->HookSortAscending);
    EXPECT_EQ(Column(2), QStringList({"10", "9"}));
    ClickHeader(2);
    EXPECT_EQ(Column(2), QStringList({"9", "10"}));
    EXPECT_FALSE(form->Modified);
}

TEST_F(CraneEditorHooks, NewAndEditStoreTheCraneEvenWhenCancelled)
{
    // A cancelled dialog adds no hook, yet the crane is still marked modified; the dialog gets the
    // crane's id in CraneId.
    AnswerNextDialog<TFormHookEdit>([this](TFormHookEdit* d) {
        EXPECT_EQ(d->CraneId, craneId);
        d->sbCancel->click();
    });
    form->tbNewHook->click();
    EXPECT_EQ(Count("kranhaken"), 2);
    EXPECT_TRUE(form->Modified);

    form->Modified = false;
    AnswerNextDialog<TFormHookEdit>([](TFormHookEdit* d) {
        d->edtMaxLoad->setText("7");
        d->sbOK->click();
    });
    form->tbNewHookClick();
    EXPECT_EQ(Column(3), QStringList({"5.0", "7.0", "12.5"}));
    EXPECT_TRUE(form->Modified);

    form->Modified = false;
    Select(2);
    // Column 0 holds the row's id, which the dialog receives as Tag; after the load becomes 1 the
    // same id heads the list, so the edit changed the row and added none.
    const QString id = form->lvHook->topLevelItem(2)->text(0);
    AnswerNextDialog<TFormHookEdit>([id](TFormHookEdit* d) {
        EXPECT_EQ(QString::number(d->Tag), id);
        d->edtMaxLoad->setText("1");
        d->sbOK->click();
    });
    form->tbEditHook->click();
    EXPECT_EQ(Column(3), QStringList({"1.0", "5.0", "7.0"}));
    EXPECT_EQ(Column(0).first(), id);
    EXPECT_TRUE(form->Modified);
}

TEST_F(CraneEditorHooks, DeleteAsksAndCommandsWithoutASelectionOnlyBeep)
{
    // Without a selection, neither command shows a prompt or marks the crane modified.
    form->tbEditHookClick();
    form->tbDeleteHookClick();
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_FALSE(form->Modified);

    Select(0);
    prompt.answers = {mrNo};
    form->tbDeleteHook->click();
    EXPECT_EQ(prompt.lastText(), LangText("msg.DeleteHook"));
    EXPECT_EQ(Count("kranhaken"), 2);
    EXPECT_FALSE(form->Modified);

    Select(0);
    prompt.answers = {mrYes};
    form->tbDeleteHookClick();
    EXPECT_EQ(Count("kranhaken"), 1);
    EXPECT_EQ(Column(3), QStringList({"12.5"}));
    EXPECT_TRUE(form->Modified);
}

TEST_F(CraneEditorHooks, OutriggerBaseButtonEditsTheListAndStoresTheCrane)
{
    // A German locale makes the edit show comma decimals, while the stored record keeps points.
    LocaleGuard german(GermanLocale());
    // With Filling set, putting text into the edit is not taken as a user change.
    form->Filling = true;
    form->edtOutriggerBase->setText("6,20;7,50");
    form->Filling = false;
    form->Modified = false;

    AnswerNextDialog<TFormOutriggerbase>([](TFormOutriggerbase* d) { d->sbCancel->click(); });
    form->btnEditOutriggerbase->click();
    EXPECT_EQ(form->edtOutriggerBase->text(), "6,20;7,50");
    EXPECT_FALSE(form->Modified);

    AnswerNextDialog<TFormOutriggerbase>([](TFormOutriggerbase* d) {
        ASSERT_EQ(d->lbOutriggerbase->count(), 2);
        d->edtText->setText("8");
        d->spAddClick();
        d->sbOK->click();
    });
    form->btnEditOutriggerbaseClick();
    // The added base is shown in the locale's form, "8,00", after the two read ones; the stored AB
    // record is checked at the end of the quoted measurements text.
    EXPECT_EQ(form->edtOutriggerBase->text(), "6,20;7,50;8,00");
    EXPECT_TRUE(form->Modified);
    EXPECT_TRUE(QuotedKranRow(*main->Database, craneId)["quote(abmessungen)"].ends_with("AB:6.20,7.50,8.00;'"));
}

} // namespace
