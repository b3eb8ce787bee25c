#pragma once

#include "geometry/cvector3d.h"

#include <QString>

#include <vector>

class QObject;
class TCanvas;
class TFormPlaner;
class cDraw;
class cKran;

// One crane placed on the planner's plan, with its own copy of the crane record and the
// configuration chosen for it.
class cCranePosition {
public:
    cCranePosition();
    ~cCranePosition();
    cCranePosition(const cCranePosition&) = delete;
    cCranePosition& operator=(const cCranePosition&) = delete;

    void SetCounterweight(const QString& text);
    void SetCentralCounterweight(const QString& text);
    void SetSuspendCounterweight(const QString& text);
    void SetWorkingArea(const QString& text);
    void SetOutriggerBase(const QString& text);
    void SetTippingLoad(const QString& text);

    bool Selected = false;
    bool Visible = true;
    cVector3D Location;
    QString Counterweight;
    QString CentralCounterweight;
    QString SuspendCounterweight;
    QString WorkingArea;
    QString OutriggerBase;
    QString TippingLoad;
    cKran* Kran = nullptr;
};

// One entry of an elevation's drawing order.
struct TSortPosition {
    int Index = 0;
    double X = 0;
    double Depth = 0;
};
bool SortPositionLess(const TSortPosition& a, const TSortPosition& b);

// The cranes placed in the planner with one selected position, which the planner's choices act on.
class cCranes {
public:
    cCranes() = default;
    ~cCranes();
    cCranes(const cCranes&) = delete;
    cCranes& operator=(const cCranes&) = delete;

    void SetOwner(QObject* owner);
    void AddPosition(int craneId);
    void SetCrane(int index, int craneId);
    void Select(int index);
    void UpdateLabels();
    void Draw(cDraw* draw, TCanvas* canvas, int viewType, double viewAngle);
    // Boom geometry from the configuration, the boom angles held inside the chart's radius range,
    // and the info labels.
    void UpdateInfoPanel();
    // Load and outrigger pressure of the current chart at radius; column -1 takes every column.
    void LoadAtRadius(double& load, double& pressure, double radius, int column, double mainBoomLength,
                      double jibAngle, double jibLength);

    // The selected position and its crane; nullptr when none is selected.
    cCranePosition* SelectedPosition() const;
    cKran* SelectedKran() const;
    // The selected crane's id; -1 when there is none.
    int CraneId() const;

    // Forwarders to the selected position's crane; without a selected position they do nothing.
    void SetAddOn(const QString& text);
    void SetOperationMode(const QString& text);
    void SetCounterweight(const QString& text);
    void SetCentralCounterweight(const QString& text);
    void SetSuspendCounterweight(const QString& text);
    void SetWorkingArea(const QString& text);
    void SetOutriggerBase(const QString& text);
    void SetTippingLoad(const QString& text);
    void SetMainBoomLength(const QString& text);
    void SetExtensionLength(const QString& text);
    void SetJibAngle(const QString& text);
    void SetBoomAngle(const QString& text);
    void SetJibLength(const QString& text);
    void SetTelescopeState(const QString& text);
    void SetBoomLowerEdge(const QString& text);
    void SetBoomLength(const QString& text);
    QString LoadUnit() const;
    QString MainBoomLength() const;
    QString JibLength() const;
    double BoomAngleValue() const;
    double JibAngleValue() const;

    TFormPlaner* Owner = nullptr;
    int Selected = -1;
    std::vector<cCranePosition*> Positions;
};
