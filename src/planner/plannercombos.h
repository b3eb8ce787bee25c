#pragma once

#include "db/sqlite_db.h"

#include <QString>
#include <QVariantList>

class QComboBox;

// The planner's combos show numbers in display form and keep, in each item, the value exactly as
// the database holds it: a choice is looked up by that value, so a stored 10.125 shown as "10.13"
// still finds its rows.

// Refills combo from one column of a bound query: each item shows the column's text (through
// StorageToDisplay when format is not empty) and keeps the raw text. The choice shown before stays
// when it is still listed (by its kept value, else by its text), else item 0; a value that is no
// number under a number format ends the filling with the items so far and nothing selected. No
// signal is raised.
void FillPlannerCombo(QComboBox* combo, const QString& sql, const QVariantList& params, const char* column,
                      const QString& format);
// The database's value of the chosen item: the kept raw text, or the shown text in stored form for
// an item added without one; "" without a choice.
QString ComboStoredValue(const QComboBox* combo);
// Selects the first item showing text (none when absent) without raising a signal.
void SelectComboText(QComboBox* combo, const QString& text);

// The "Tag" of a control: the telescope column of cboTelescope; -1 when never set.
int ComboTag(const QComboBox* combo);
void SetComboTag(QComboBox* combo, int tag);

// A chart query's conditions, each column compared with a bound value. A condition on a combo
// without a choice makes the whole query "no rows" without running it; a chosen item whose value
// is empty (a chart stored without an operating mode or tipping load) is a value like any other.
class cChartFilter {
public:
    explicit cChartFilter(int craneId);
    void Add(const char* column, const QString& storedValue);
    // The stored value of the combo's chosen item.
    void Add(const char* column, const QComboBox* choice);
    // "SELECT <select> FROM kranlast WHERE idkran=? AND ..." + tail.
    QString Sql(const QString& select, const QString& tail) const;
    const QVariantList& Params() const { return params_; }
    // The query's rows; none when a condition has no value or the query fails.
    sqlite_result Rows(const QString& select, const QString& tail) const;
    bool Empty() const { return empty_; }

private:
    QString where_;
    QVariantList params_;
    bool empty_ = false;
};

// A telescope state ("100;100;50;0;;") as the planner shows it: "100-100-50-0 %".
QString TelescopeStateCaption(const QString& state);
// The chosen state of a telescope combo so shown; " %" without a choice.
QString TelescopeStateCaption(const QComboBox* combo);
