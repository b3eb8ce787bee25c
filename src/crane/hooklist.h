#pragma once

class QTreeWidget;

// Fills the crane editor's hook block list from table kranhaken: one item per hook block of the
// crane, ordered by maximum load; caption the row id, then the hook block, ropes, maximum load,
// weight and height as the user reads them.
void FillHookListView(QTreeWidget* list, int craneId);
