/*
 * Tests SortListView and CompareListTexts on the top-level rows of a QTreeWidget. They check that
 * numbers compare by value in the locale's own writing, and that equal keys keep their order
 * whether the sort is ascending or descending. They also check that numbers sort before texts,
 * that texts compare with case, that the comparison is a strict weak ordering, and that the
 * current item survives a sort. AddRows fills the list and Column reads one column back, so each
 * result compares as a single list.
 */
#include "controls/listviewsort.h"

#include "support/locale_guard.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Reads one column of every top-level item from top to bottom, so the order a sort leaves behind
// compares as one list.
QStringList Column(const QTreeWidget& list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

void AddRows(QTreeWidget& list, const QList<QStringList>& rows)
{
    // Constructing an item with the list as its parent appends it as a new top-level row, and the
    // list owns it from then on.
    for (const QStringList& row : rows)
        new QTreeWidgetItem(&list, row);
}

TEST(ListViewSort, NumbersCompareAsNumbersInTheLocalesWriting)
{
    // With the German locale "12,5" reads as twelve and a half. The expected order 9,75 < 10 <
    // 12,5 therefore holds only if the comma is taken as the decimal separator.
    LocaleGuard german(GermanLocale());
    QTreeWidget list;
    list.setColumnCount(2);
    AddRows(list, {{"1", "12,5"}, {"2", "5"}, {"3", "10"}, {"4", "9,75"}, {"5", "-1"}});
    SortListView(&list, 1, true);
    EXPECT_EQ(Column(list, 1), QStringList({"-1", "5", "9,75", "10", "12,5"}));
    SortListView(&list, 1, false);
    EXPECT_EQ(Column(list, 1), QStringList({"12,5", "10", "9,75", "5", "-1"}));
    // Sorting by column 0 after sorting by column 1 puts the rows back in their first order, 1 to
    // 5.
    SortListView(&list, 0, true);
    EXPECT_EQ(Column(list, 0), QStringList({"1", "2", "3", "4", "5"}));
}

TEST(ListViewSort, EqualItemsKeepTheirOrderInBothDirections)
{
    QTreeWidget list;
    list.setColumnCount(2);
    // "5", "5.0" and "5" are equal as numbers, so a, b and d tie. Both directions keep them in
    // insertion order, and descending moves only c past them.
    AddRows(list, {{"a", "5"}, {"b", "5.0"}, {"c", "2"}, {"d", "5"}});
    SortListView(&list, 1, true);
    EXPECT_EQ(Column(list, 0), QStringList({"c", "a", "b", "d"}));
    SortListView(&list, 1, false);
    EXPECT_EQ(Column(list, 0), QStringList({"a", "b", "d", "c"}));
}

TEST(ListViewSort, NumbersComeBeforeTextsAndTextsCompareWithCase)
{
    QTreeWidget list;
    // The empty text is one of the six rows. Besides the count, only the leading numbers and the
    // order of a before b are checked.
    AddRows(list, {{"b"}, {"10"}, {""}, {"B"}, {"9"}, {"a"}});
    SortListView(&list, 0, true);
    const QStringList sorted = Column(list, 0);
    EXPECT_EQ(sorted.mid(0, 2), QStringList({"9", "10"}));
    EXPECT_EQ(sorted.size(), 6);
    EXPECT_LT(sorted.indexOf("a"), sorted.indexOf("b"));
    // "b" and "B" do not compare equal, so case takes part in the comparison.
    EXPECT_NE(CompareListTexts("b", "B"), 0);
}

TEST(ListViewSort, ComparisonIsAStrictWeakOrdering)
{
    // Twelve texts that mix integers, decimals, a negative number, an exponent, leading zeros,
    // "nan", "inf", case pairs and the empty text, checked over all 1728 triples.
    const QStringList texts = {"5", "5.0", "12.5", "-3", "abc", "ABC", "", "x1", "1e3", "nan", "inf", "007"};
    for (const QString& a : texts) {
        EXPECT_EQ(CompareListTexts(a, a), 0) << a.toStdString();
        for (const QString& b : texts) {
            const int ab = CompareListTexts(a, b);
            // Antisymmetry: a before b exactly when b after a.
            EXPECT_EQ(ab < 0, CompareListTexts(b, a) > 0) << a.toStdString() << " " << b.toStdString();
            for (const QString& c : texts)
                if (ab < 0 && CompareListTexts(b, c) < 0) {
                    // Transitivity: a < b and b < c must give a < c, or a sort could leave rows
                    // inconsistently placed.
                    EXPECT_LT(CompareListTexts(a, c), 0) << a.toStdString() << b.toStdString() << c.toStdString();
                }
        }
    }
}

TEST(ListViewSort, TheSelectedItemStaysSelected)
{
    QTreeWidget list;
    AddRows(list, {{"3"}, {"1"}, {"2"}});
    // Row "3" is current before the sort and moves to the bottom, yet it must stay both current
    // and selected.
    list.setCurrentItem(list.topLevelItem(0));
    SortListView(&list, 0, true);
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(0), "3");
    EXPECT_TRUE(list.currentItem()->isSelected());
}

} // namespace
