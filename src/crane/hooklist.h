#pragma once

class QTreeWidget;
class cKranHook;

// Fills the crane editor's hook block list from table kranhaken: one item per hook block of the
// crane, ordered by maximum load; caption the row id, then the hook block, ropes, maximum load,
// weight and height as the user reads them.
void FillHookListView(QTreeWidget* list, int craneId);

// The editor's hook block commands on its list; the selected item's caption is the kranhaken id.
// Each returns whether it acted, after which the editor fills the list again and stores the crane.
// New always acts. Edit and Delete beep without a selection and do nothing for an id below 0;
// Delete asks first ("msg.DeleteHook") and acts only on Yes.
bool NewHookCommand(const cKranHook& hook, int craneId);
bool EditHookCommand(QTreeWidget* list, const cKranHook& hook);
bool DeleteHookCommand(QTreeWidget* list);
