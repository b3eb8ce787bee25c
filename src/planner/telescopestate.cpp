#include "planner/cplaner.h"

void cPlaner::UpdateTelescopeState() {}
