#include "loadchart/unit_oosheetimport.h"

TFormOOSheetImport::TFormOOSheetImport(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("FormOOSheetImport");
}
