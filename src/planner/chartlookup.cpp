#include "planner/ccranes.h"
#include "planner/cplaner.h"

void cPlaner::FindLoadChart() {}
void cPlaner::BoomLengthChanged() {}
void cCranes::LoadAtRadius(double&, double&, double, int, double, double, double) {}
