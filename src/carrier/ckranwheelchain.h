#pragma once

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

    // Unit and ChassisTypeShown stay; no record is kept.
    void Clear();
    // One RA record: key, type, values. A value that is no number ends the reading; what was read
    // stays.
    void ReadRecord(const QStringList& items);
    // One RD record: key, wheel diameter. Throws EConvertError for a diameter that is no number.
    void ReadDiameterRecord(const QStringList& items);
    // Also notes the chassis type the editor shows with it.
    void FillForm(QObject* form);
    // The RA record of the wheel page shown, then the RD record; "" for another form. The chassis
    // type chooses the wheel page: while the editor shows the type it was filled with, a kept
    // record is written in place of the page's.
    QString WriteRecord(QObject* form);
    // Wheels or chain in elevation: beforeBody paints what lies behind the chassis, the other pass
    // what lies in front of it. chassisFrontX is the front end in pixels before the turn.
    void DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int chassisFrontX,
                  int chassisWidth, bool beforeBody);
    // The crawler tracks in plan; wheels are not drawn there.
    void DrawTop(TCanvas* canvas, double scale, double x, double y, double angle);
    // The stored distance at index; 0 beyond the stored ones.
    double AxleDistance(int index) const;
    // Clear distance between the tracks: from the outrigger base drawn with, when there is one.
    double EffectiveWidth() const;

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
    // The RA record of a type not listed (or none that is a whole number), as read (see KeptItems()).
    QStringList KeptItems;
    // The editor's chassis type when it was last filled; -2 before that.
    int ChassisTypeShown = -2;

private:
    void DrawWheels(TCanvas* canvas, double scale, double ox, double oy, double angle, int chassisFrontX,
                    int chassisWidth, bool beforeBody);
    void DrawChain(TCanvas* canvas, double scale, double ox, double oy, double angle, bool beforeBody);
};
