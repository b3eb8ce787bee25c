#include "carrier/ckranoutriggerbase.h"

#include "support/locale_guard.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

const QStringList kCodes{"-1", "-11", "-12", "-13", "-14", "-15", "-2", "-21", "-22", "-23", "-24", "-25"};

TEST(OutriggerBaseCombo, ListEntriesComeFirstThenTheCodes)
{
    LocaleGuard german(GermanLocale());
    struct Case {
        const char* list;
        QStringList entries;
    };
    // The list is cut like lines: a closing ";" opens no entry, an empty one inside is kept.
    const Case cases[] = {
        {"6,00;8,50", {"6,00", "8,50"}},
        {"", {}},
        {"6,00;", {"6,00"}},
        {"6,00;;8,50", {"6,00", "", "8,50"}},
        {"7,2", {"7,2"}},
    };
    QComboBox combo;
    combo.addItems({"old", "items"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        FillOutriggerBaseCombo(&combo, c.list);
        EXPECT_EQ(Items(combo), c.entries + kCodes);
    }
    FillOutriggerBaseCombo(nullptr, "6"); // no combo: nothing to fill, no crash
}

} // namespace
