#pragma once

#include "crane/formaccess.h"

#include <QStringList>
#include <QTreeWidget>

#include <vector>

// The commands of a part's list of items held by value (counterweights, suspended counterweights,
// lattice configurations): the item's dialog decides, the list changes only after its OK (Tag 1).
// An index beyond the list does nothing.

// The item dialog shown for a new item; the item is appended only after OK.
template <class Dialog, class Item>
void NewItem(std::vector<Item>& list)
{
    Dialog dialog;
    dialog.exec();
    if (dialog.Tag == 1)
        list.emplace_back().ReadForm(&dialog);
}

template <class Dialog, class Item>
void EditItem(std::vector<Item>& list, unsigned index)
{
    if (index >= list.size())
        return;
    Dialog dialog;
    list[index].FillForm(&dialog);
    dialog.exec();
    if (dialog.Tag == 1) {
        list[index].Clear();
        list[index].ReadForm(&dialog);
    }
}

template <class Item>
void CopyItem(std::vector<Item>& list, unsigned index)
{
    if (index >= list.size())
        return;
    Item copy;
    copy.Assign(list[index]);
    list.push_back(copy);
}

template <class Item>
void DeleteItem(std::vector<Item>& list, unsigned index)
{
    if (index < list.size())
        list.erase(list.begin() + index);
}

// The crane editor's list of the items emptied and filled with one row per item: caption the
// index, then the item's texts. nullptr when the form is no crane editor or has no such list.
template <class Item, class Texts>
QTreeWidget* FillItemList(QObject* form, const char* name, const std::vector<Item>& items, Texts texts)
{
    if (!IsCraneForm(form))
        return nullptr;
    auto* list = FormControl<QTreeWidget>(form, name);
    if (!list)
        return nullptr;
    list->clear();
    for (size_t i = 0; i < items.size(); ++i)
        new QTreeWidgetItem(list, QStringList{QString::number(i)} + texts(items[i]));
    return list;
}
