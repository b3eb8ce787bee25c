#include "boom/ckranload.h"

#include "db/sqlite_db.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <gtest/gtest.h>

namespace {

using LoadCase = MainWindowTest;

TEST_F(LoadCase, LoadUnitComesFromTheChartsOtherEntries)
{
    const struct {
        const char* sonstiges;
        const char* unit;
    } cases[] = {
        {"otlu=t;", "t"},
        {"x=1;otlu=klbs", "klbs"},
        {"otlu=;otlu=kN=x;", "kN"}, // an entry without a value is passed over
        {"otlu=t=x;", "t"},
        {"OTLU=t;otlu", "kN"},
        {"", "kN"},
    };
    cKranLoad load;
    EXPECT_EQ(load.Id, -1);
    EXPECT_EQ(load.LoadUnit(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sonstiges);
        main->Database->exec("INSERT INTO kranlast (idkran, sonstiges) VALUES (1, ?);", {QString(c.sonstiges)});
        load.Id = int(main->Database->lastInsertRowId());
        EXPECT_EQ(load.LoadUnit(), c.unit);
    }
    load.Id = 4711;
    EXPECT_EQ(load.LoadUnit(), "kN");
}

TEST_F(LoadCase, HookHeightIsADisplayText)
{
    cKranLoad load;
    EXPECT_EQ(load.HookHeight, "");
    load.SetHookHeight(2);
    EXPECT_EQ(load.HookHeight, "2.00");
    LocaleGuard locale(GermanLocale());
    load.SetHookHeight(12.345);
    EXPECT_EQ(load.HookHeight, "12,35");
}

} // namespace
