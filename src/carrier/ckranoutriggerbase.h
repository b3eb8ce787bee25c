#pragma once

#include "crane/kranrecords.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QObject;
class TCanvas;

// The outriggers of one crane, owned by cKran.
class cKranOutriggerbase {
public:
    cKranOutriggerbase() { Clear(); }
    cKranOutriggerbase(const cKranOutriggerbase&) = delete;
    cKranOutriggerbase& operator=(const cKranOutriggerbase&) = delete;

    // The angle and the four distances; Type, Color, PreviewSpread and Unit stay.
    void Clear();
    // One AS record: key, type, values.
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The AS record; "" for another form.
    QString WriteRecord(QObject* form);
    // The outriggers in elevation, in the pass before the body or after it, and in plan. Not drawn
    // yet.
    void DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int chassisWidth, int offset,
                  int chassisBetweenHeight, int groundClearance, bool beforeBody);
    void DrawTop(TCanvas* canvas, double scale, double x, double y, double angle, double chassisWidth);

    int Type = 0;  // 0 none, 1 to 4
    int Color = 0; // the chassis colour, set by cKran
    double Angle = 0;
    double Distance1 = 0;
    double Distance2 = 0;
    double Distance3 = 0;
    double Distance4 = 0;
    double PreviewSpread = -1.0; // outrigger base to draw with; -1.0 none
    int Unit = 0;                // 1 imperial

private:
    cKeptRecords kept_;
};

// Fills a load chart's outrigger base choice: the crane's outrigger bases (the ";"-separated list
// text, in its display form) and then the codes for work without outriggers.
void FillOutriggerBaseCombo(QComboBox* combo, const QString& list);
