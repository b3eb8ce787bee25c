/*
 * Checks the hook block list and the commands that act on it against the kranhaken table of the
 * fixture's database. FillHookListView fills a six-column tree with one crane's hook blocks, and
 * its first column holds the row id that the Edit and Delete commands read from the current item.
 * Tests fill the list, select an item by that id and call a command, with its dialog or question
 * answered ahead of time.
 */
#include "crane/hooklist.h"

#include "boom/ckranhook.h"
#include "crane/unit_hookedit.h"
#include "db/sqlite_db.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using HookList = MainWindowTest;

TEST_F(HookList, ListsTheCranesHookBlocksByLoadInDisplayFormats)
{
    LocaleGuard german(GermanLocale());
    // Ids come out as 1 to 4 in insert order. Id 2 belongs to crane 2, and id 4 has text where a
    // number is expected.
    for (const char* row : {"1, 50, 6, 12.5, 0.85, 1.2, ''", "2, 10, 2, 1, 0.1, 0.5, ''", "1, 20, 4, 5, 0.25, 1, ''",
                            "1, 'abc', 1, 7, 0, 0, ''"})
        main->Database->exec(QString("INSERT INTO kranhaken VALUES (NULL, %1);").arg(row));
    QTreeWidget list;
    list.setColumnCount(6);
    // A stale item: the count of three below shows that the fill clears the list before adding.
    new QTreeWidgetItem(&list, QStringList{"old"});
    FillHookListView(&list, 1);

    ASSERT_EQ(list.topLevelItemCount(), 3);
    const auto row = [&list](int i) {
        QStringList texts;
        for (int c = 0; c < 6; ++c)
            texts << list.topLevelItem(i)->text(c);
        return texts;
    };
    // Ordered by the fourth value, the load: 5, 7 and 12.5 give ids 3, 4 and 1. The German locale
    // turns 12.5 into "12,5" and 1.2 into "1,20", while "abc" is shown as written.
    EXPECT_EQ(row(0), QStringList({"3", "20,0", "4", "5,0", "0,25", "1,00"}));
    EXPECT_EQ(row(1), QStringList({"4", "abc", "1", "7,0", "0,0", "0,00"}));
    EXPECT_EQ(row(2), QStringList({"1", "50,0", "6", "12,5", "0,85", "1,20"}));

    // A crane with no hook blocks leaves the list empty, with the previous rows cleared as well.
    FillHookListView(&list, 9);
    EXPECT_EQ(list.topLevelItemCount(), 0);
}

// Two hook blocks of crane 1 with loads 12.5 and 5, so ids 1 and 2, listed before each test.
class HookCommands : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char* load : {"12.5", "5"})
            main->Database->exec("INSERT INTO kranhaken VALUES (NULL, 1, 10, 2, ?, 1, 1, '');", {QString(load)});
        list.setColumnCount(6);
        FillHookListView(&list, 1);
    }
    // With no matching id the current item stays as it was.
    void SelectId(const QString& id)
    {
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            if (list.topLevelItem(i)->text(0) == id)
                list.setCurrentItem(list.topLevelItem(i));
    }

    QTreeWidget list;
    cKranHook hook;
};

TEST_F(HookCommands, EditAndDeleteNeedASelectedHookBlock)
{
    EXPECT_FALSE(EditHookCommand(&list, hook)); // no dialog opens: it would wait here
    EXPECT_FALSE(DeleteHookCommand(&list));
    // An id that is no number counts as no selection either.
    list.topLevelItem(0)->setText(0, "x");
    list.setCurrentItem(list.topLevelItem(0));
    EXPECT_FALSE(EditHookCommand(&list, hook));
    EXPECT_FALSE(DeleteHookCommand(&list));
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(Count("kranhaken"), 2);
}

TEST_F(HookCommands, DeleteAsksFirst)
{
    SelectId("1");
    // Answers are taken in order: the first question gets No, the second Yes.
    prompt.answers = {mrNo, mrYes};
    EXPECT_FALSE(DeleteHookCommand(&list));
    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::YesNo);
    EXPECT_EQ(prompt.lastText(), "Do you really wish to delete this crane manufacturer's hook block?");
    EXPECT_EQ(Count("kranhaken"), 2);
    EXPECT_TRUE(DeleteHookCommand(&list));
    EXPECT_EQ(Count("kranhaken"), 1);
    EXPECT_TRUE(main->Database->query("SELECT id FROM kranhaken WHERE id=1;").empty());
    // No override cursor is left behind once the delete is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HookCommands, NewAndEditOpenTheHookDialog)
{
    AnswerNextDialog<TFormHookEdit>([](TFormHookEdit* dialog) {
        EXPECT_EQ(dialog->CraneId, 1);
        dialog->sbCancel->click();
    });
    EXPECT_TRUE(NewHookCommand(hook, 1)); // acts even when cancelled: the editor stores all the same
    EXPECT_EQ(Count("kranhaken"), 2);

    SelectId("2");
    AnswerNextDialog<TFormHookEdit>([](TFormHookEdit* dialog) {
        EXPECT_EQ(dialog->Tag, 2);
        dialog->edtMaxLoad->setText("7");
        dialog->sbOK->click();
    });
    EXPECT_TRUE(EditHookCommand(&list, hook));
    // The stored load is read back as "7.0".
    EXPECT_EQ(FieldText(main->Database->query("SELECT traglast FROM kranhaken WHERE id=2;")[0], "traglast"), "7.0");
}

} // namespace
