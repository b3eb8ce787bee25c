#include "planner/ccranes.h"

void cCranes::UpdateInfoPanel() {}
