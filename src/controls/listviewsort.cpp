/*
 * Ordering, selection and refilling helpers for report lists held as the top-level items of a
 * QTreeWidget. A sort takes every item out of the list and orders the items with a stable sort by
 * a three-way comparison. It then adds them back and restores the current item. The selection
 * helpers beep when nothing is selected. RefillKeepingOrder records the captions, lets the caller
 * fill the list, and then moves the new items into the recorded order.
 */
#include "controls/listviewsort.h"

#include "app/beep.h"
#include "app/myutils.h"

#include <QSignalBlocker>
#include <QStringList>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// NaN marks a text that is no number; NaN equals nothing, so callers test it with isnan.
double NumberOf(const QString& text) { return StrToFloatDef(text, std::numeric_limits<double>::quiet_NaN()); }

} // namespace

int CompareListTexts(const QString& first, const QString& second)
{
    const double a = NumberOf(first);
    const double b = NumberOf(second);
    const bool aNumber = !std::isnan(a);
    const bool bNumber = !std::isnan(b);
    if (aNumber && bNumber)
        return a < b ? -1 : (a > b ? 1 : 0);
    // Exactly one is a number, and it comes first: "12" against "abc" gives -1.
    if (aNumber != bNumber)
        return aNumber ? -1 : 1;
    const int order = QString::localeAwareCompare(first, second);
    // Locale rules can call two different texts equal; the plain comparison breaks that tie, so
    // only identical texts give 0.
    return order != 0 ? order : first.compare(second);
}

int CompareListItems(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int column, bool ascending)
{
    const int order = CompareListTexts(item1->text(column), item2->text(column));
    // A descending order flips the result to -1, 0 or 1 instead of negating it, so 5 becomes -1.
    return ascending ? order : (order < 0) - (order > 0);
}

int CompareListWeights(QTreeWidgetItem* item1, QTreeWidgetItem* item2)
{
    const double first = StrToFloatDef(item1->text(1), 0);
    const double second = StrToFloatDef(item2->text(1), 0);
    return (first > second) - (first < second);
}

void SortListView(QTreeWidget* list, int column, bool ascending)
{
    SortListView(list, [column, ascending](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return CompareListItems(a, b, column, ascending);
    });
}

void SortListView(QTreeWidget* list, const TListCompare& compare)
{
    if (!list || !compare)
        return;
    QTreeWidgetItem* current = list->currentItem();
    std::vector<QTreeWidgetItem*> items;
    items.reserve(list->topLevelItemCount());
    while (list->topLevelItemCount() > 0)
        items.push_back(list->takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(),
                     [&compare](QTreeWidgetItem* a, QTreeWidgetItem* b) { return compare(a, b) < 0; });
    for (QTreeWidgetItem* item : items)
        list->addTopLevelItem(item);
    // Taking the items out leaves the list without a current item, so it is set again here.
    if (current)
        list->setCurrentItem(current);
}

QTreeWidgetItem* SelectedItemOrBeep(QTreeWidget* list)
{
    QTreeWidgetItem* item = list ? list->currentItem() : nullptr;
    if (item && item->isSelected())
        return item;
    Beep();
    return nullptr;
}

int SelectedItemId(QTreeWidget* list)
{
    const QTreeWidgetItem* item = SelectedItemOrBeep(list);
    // A caption such as "abc" gives -1, kept apart from -2 for no selection.
    return item ? StrToIntDef(item->text(0), -1) : NoSelectedItem;
}

void RefillKeepingOrder(QTreeWidget* list, const std::function<void()>& fill)
{
    if (!list)
        return;
    QStringList order;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        order << list->topLevelItem(i)->text(0);
    const QTreeWidgetItem* current = list->currentItem();
    const QString currentCaption = current ? current->text(0) : QString();
    const bool selected = current && current->isSelected();

    const QSignalBlocker listQuiet(list);
    const QSignalBlocker selectionQuiet(list->selectionModel());
    fill();
    int place = 0;
    // Each old caption moves the first matching item from place onwards to place, so matched items
    // end up in front in the old order. New captions stay behind them in fill order. Example: old
    // B, A and a fill of A, B, C give B, A, C.
    for (const QString& caption : order) {
        for (int i = place; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(0) != caption)
                continue;
            list->insertTopLevelItem(place++, list->takeTopLevelItem(i));
            break;
        }
    }
    if (!current)
        return;
    // The first item with the old current caption becomes current again and gets back its old
    // selected state.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item->text(0) != currentCaption)
            continue;
        list->setCurrentItem(item);
        item->setSelected(selected);
        break;
    }
    list->viewport()->update(); // the view missed the quiet selection
}
