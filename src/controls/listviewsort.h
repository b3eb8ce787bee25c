#pragma once

#include <QString>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// Order of two cell texts of a report list: texts that are numbers (in the locale's writing)
// compare as numbers and come before other texts, which compare by the locale's rules, letter
// case included. Negative, zero or positive.
int CompareListTexts(const QString& first, const QString& second);
// Two items by the texts of a column (0 the caption, n the sub item n-1), in either direction.
int CompareListItems(const QTreeWidgetItem* item1, const QTreeWidgetItem* item2, int column, bool ascending);

// Two items by the weight in their first sub item, as a number in the locale's writing (0 for
// another text); ascending.
int CompareListWeights(QTreeWidgetItem* item1, QTreeWidgetItem* item2);

// Sorts the items of a report list by a column (0 the caption, n the sub item n-1). Items that
// compare equal keep their order, so a sort is always defined and a second key can be had by
// sorting twice.
void SortListView(QTreeWidget* list, int column, bool ascending);
// The same by a list's own comparison (negative, zero or positive), such as a form's OnCompare handler.
using TListCompare = std::function<int(QTreeWidgetItem* item1, QTreeWidgetItem* item2)>;
void SortListView(QTreeWidget* list, const TListCompare& compare);

// The list's selected item; nullptr, after a beep, when none is selected (a command that needs one
// does nothing else then).
QTreeWidgetItem* SelectedItemOrBeep(QTreeWidget* list);
// The id in the selected item's caption; NoSelectedItem (after a beep) when none is selected, -1
// for a caption that is no id.
constexpr int NoSelectedItem = -2;
int SelectedItemId(QTreeWidget* list);

// Fills the list anew (fill does the filling) and puts its items back in the order and with the
// selection they had, matched by caption; the list's signals stay quiet meanwhile, since to the
// user nothing was chosen. For texts that changed with the language.
void RefillKeepingOrder(QTreeWidget* list, const std::function<void()>& fill);
