#pragma once

class QTreeWidget;
class TFormCrane;

// Fills the crane editor's load chart list from table kranlast: one item per chart of the crane,
// ordered by boom type, counterweight, main boom length, outrigger base and angle; the caption is
// the chart id.
void FillLoadListView(QTreeWidget* list, int craneId);

// The editor's load chart commands on its list lvLoad. Each returns whether it acted, after which
// the editor fills the list again and stores the crane.
// New opens the new-chart dialog for the editor's crane and always acts, whatever the dialog's
// outcome. Edit opens the one load chart editor on the selected chart; it does nothing without that
// editor or when the chart cannot be read. Delete asks first ("msg.KranLoadKill") and removes the
// chart's rows of all three chart tables together, or none of them. Edit and Delete beep without a
// selection and do nothing for an id below 0.
bool NewLoadChartCommand(TFormCrane& form);
bool EditLoadChartCommand(TFormCrane& form);
bool DeleteLoadChartCommand(QTreeWidget* list);
