#pragma once

#include <QString>

class QComboBox;

// Fill combo boxes from the working database and translate manufacturers. Filling never fires the
// combo's user-choice handler (QComboBox::activated).
void FillManufacturerCombo(QComboBox* combo);
void FillComboFromQuery(QComboBox* combo, const QString& sql, const char* column, const QString& format);
int ManufacturerIdByName(const QString& name);
QString ManufacturerNameById(int id);
