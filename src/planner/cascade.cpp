#include "planner/cplaner.h"

void cPlaner::FillCascade(int) {}
int cPlaner::RunLevel(int) { return -1; }
int cPlaner::RunPageLevel(int) { return -1; }
void cPlaner::RunFinalLevel() {}
void cPlaner::CloseRun() {}
