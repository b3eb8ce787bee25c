#pragma once

#include "controls/tstringgrid.h"

#include <QStringList>

// The cells within a grid's counts, a row per entry as "a|b|c".
inline QStringList GridRows(const TStringGrid* grid)
{
    QStringList rows;
    for (int row = 0; row < grid->RowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->ColCount(); ++col)
            cells << grid->Cells(col, row);
        rows << cells.join('|');
    }
    return rows;
}
