#include "planner/unit_planer.h"

#include <QPainter>

// Stubs until the views can be panned and zoomed.
void TFormPlaner::KranViewFrontExit(TKranView*) {}
void TFormPlaner::tbRasterverkleinernClick() {}
void TFormPlaner::tbRastervergroessernClick() {}
void TFormPlaner::tbZoomAllClick() {}
void TFormPlaner::UpDownRotateClick(TUDBtnType) {}
void TFormPlaner::TrackBarRotatingChange() {}
void TFormPlaner::pc3DHelpViewChange() {}
void TFormPlaner::TabSheetRotateResize() {}
void TFormPlaner::pgViewsChange() {}
void TFormPlaner::ToolButtonViewTraglastClick() {}
void TFormPlaner::ToolButtonViewStuetzkraftClick() {}
void TFormPlaner::ConnectNavigation() {}
void TFormPlaner::KranViewFrontMouseDown(TKranView*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TFormPlaner::KranViewFrontMouseMove(TKranView*, Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
void TFormPlaner::KranViewFrontMouseUp(TKranView*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
bool TFormPlaner::KranViewFrontMouseWheel(TKranView*, Qt::KeyboardModifiers, int, QPoint) { return false; }
bool TFormPlaner::sgTableDrawCell(QPainter&, int, int, const QRect&, bool) { return false; }
