#include "loadchart/unit_loaddataimporthelper.h"

TFormLoadDataImportHelper::TFormLoadDataImportHelper(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("FormLoadDataImportHelper");
}
