#pragma once

#include "crane/kranrecords.h"

#include <QString>
#include <QStringList>

#include <vector>

class QObject;
class TCanvas;

// The wheel axles or crawler tracks of one crane, owned by cKran.
class cKranWheelChain {
public:
    cKranWheelChain() { Clear(); }
    cKranWheelChain(const cKranWheelChain&) = delete;
    cKranWheelChain& operator=(const cKranWheelChain&) = delete;

    // Unit stays.
    void Clear();
    // One RA record: key, type, values.
    void ReadRecord(const QStringList& items);
    // One RD record: key, wheel diameter.
    void ReadDiameterRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The RA record followed by the RD record; "" for another form.
    QString WriteRecord(QObject* form);
    // Wheels or chain in elevation, in the pass before the body or after it, and in plan. Not drawn
    // yet.
    void DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int chassisFrontX,
                  int chassisWidth, bool beforeBody);
    void DrawTop(TCanvas* canvas, double scale, double x, double y, double angle);
    // The stored distance at index; 0 beyond the stored ones.
    double AxleDistance(int index) const;

    int Type = -1; // -1 none, 0 wheels, 1 crawler chain
    double ChainLength = 0;
    double ChainAxle = 0;
    double ChainWidth = 0;
    double ChainHeight = 0;
    double ChainBetween = 0;
    bool UseOutriggerbase = false;
    double PreviewSpread = -1.0; // outrigger base to draw with; -1.0 none
    int AxleCount = 0;
    double WheelDiameter = 0;
    std::vector<double> AxleDistances;
    int Unit = 0; // 1 imperial

private:
    cKeptRecords kept_; // RA and RD in the order they came
};
