#pragma once

#include "planner/plannercombos.h"

#include <QString>
#include <QStringList>

#include <array>

class QComboBox;
class TFormPlaner;

// The nine settings every chart has, in cascade order: the combo that offers each, the kranlast
// column it comes from, and how the combo lists it.
struct TCommonChoice {
    QComboBox* TFormPlaner::*combo;
    const char* column;
    bool descending;
    const char* format;
};
extern const std::array<TCommonChoice, 9> kCommonChoices;

// The conditions of the first count common settings, on the stored values of their choices.
cChartFilter CommonChartFilter(const TFormPlaner& window, int craneId, int count = int(kCommonChoices.size()));
// The code of the chosen boom type; -1 when it is no number.
int BoomTypeCode(const TFormPlaner& window);
// Between the two ends of a hydraulic jib's angle range ("0.0 to 45.0").
QString AngleRangeSeparator();
// A short-jib chart's mounting angles as listed: its ";"-separated entries in the locale's number
// form, trimmed, blank ones left out.
QStringList MountingAngles(const QString& list);
