#include "crane/hooklist.h"

#include "db/sqlite_db.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QTreeWidget>

namespace {

using HookList = MainWindowTest;

TEST_F(HookList, ListsTheCranesHookBlocksByLoadInDisplayFormats)
{
    LocaleGuard german(GermanLocale());
    for (const char* row : {"1, 50, 6, 12.5, 0.85, 1.2, ''", "2, 10, 2, 1, 0.1, 0.5, ''", "1, 20, 4, 5, 0.25, 1, ''",
                            "1, 'abc', 1, 7, 0, 0, ''"})
        main->Database->exec(QString("INSERT INTO kranhaken VALUES (NULL, %1);").arg(row));
    QTreeWidget list;
    list.setColumnCount(6);
    new QTreeWidgetItem(&list, QStringList{"old"});
    FillHookListView(&list, 1);

    ASSERT_EQ(list.topLevelItemCount(), 3);
    const auto row = [&list](int i) {
        QStringList texts;
        for (int c = 0; c < 6; ++c)
            texts << list.topLevelItem(i)->text(c);
        return texts;
    };
    EXPECT_EQ(row(0), QStringList({"3", "20,0", "4", "5,0", "0,25", "1,00"}));
    EXPECT_EQ(row(1), QStringList({"4", "abc", "1", "7,0", "0,0", "0,00"}));
    EXPECT_EQ(row(2), QStringList({"1", "50,0", "6", "12,5", "0,85", "1,20"}));

    FillHookListView(&list, 9);
    EXPECT_EQ(list.topLevelItemCount(), 0);
}

} // namespace
