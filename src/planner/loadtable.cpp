#include "planner/cplaner.h"

// Stub until the chart table is filled.
void cPlaner::FillLoadTableGrid(TStringGrid*) {}
