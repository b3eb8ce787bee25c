#pragma once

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
