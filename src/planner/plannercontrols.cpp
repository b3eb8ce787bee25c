#include "planner/unit_planer.h"

// Stubs until the spin buttons, keys and trolley are wired.
void TFormPlaner::JvSpinButtonMainBoomLengthTopClick() {}
void TFormPlaner::JvSpinButtonMainBoomLengthBottomClick() {}
void TFormPlaner::JvSpinButtonMainBoomAngleTopClick() {}
void TFormPlaner::JvSpinButtonMainBoomAngleBottomClick() {}
void TFormPlaner::JvSpinButtonExtensionLengthTopClick() {}
void TFormPlaner::JvSpinButtonExtensionLengthBottomClick() {}
void TFormPlaner::JvSpinButtonExtensionAngleTopClick() {}
void TFormPlaner::JvSpinButtonExtensionAngleBottomClick() {}
void TFormPlaner::JvSpinButtonLoadUpDownTopClick() {}
void TFormPlaner::JvSpinButtonLoadUpDownBottomClick() {}
void TFormPlaner::JvSpinButtonChassisTopClick() {}
void TFormPlaner::JvSpinButtonChassisBottomClick() {}
void TFormPlaner::JvSpinButtonSuperstructureTopClick() {}
void TFormPlaner::JvSpinButtonSuperstructureBottomClick() {}
void TFormPlaner::imgChassisClick() {}
void TFormPlaner::imgSuperstructureClick() {}
void TFormPlaner::ConnectControls() {}
void TFormPlaner::JvUpDownLoadCatClick(TUDBtnType) {}
void TFormPlaner::KranViewFrontKeyDown(TKranView*, int, Qt::KeyboardModifiers) {}
int TFormPlaner::cboTelescopeMeasureItem(int) const { return 16; }
