#pragma once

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

    // The angle, the four distances and the kept record; Type, Color, PreviewSpread and Unit stay.
    void Clear();
    // One AS record: key, type, values. A value that is no number ends the reading.
    void ReadRecord(const QStringList& items);
    void FillForm(QObject* form);
    // The AS record of the chosen type; when none is chosen the kept record, else ""; "" for
    // another form.
    QString WriteRecord(QObject* form);
    // The outriggers in elevation: behind the body (far side) or in front of it (near side).
    // offset is passed as 0 and not used.
    void DrawSide(TCanvas* canvas, double scale, double x, double y, double angle, int chassisWidth,
                  int offset, int chassisBetweenHeight, int groundClearance, bool beforeBody);
    void DrawTop(TCanvas* canvas, double scale, double x, double y, double angle, double chassisWidth);

    // Before the first AS record: no type (nothing drawn, nothing written), the chassis grey.
    int Type = -1;        // 0 none, 1 to 4
    int Color = 0x808080; // the chassis colour, set by cKran
    double Angle = 0;     // swing-out angle of types 2 and 3
    double Distance1 = 0;
    double Distance2 = 0;
    double Distance3 = 0;
    double Distance4 = 0;
    // The record of a type not listed (or none that is a whole number), as read (see KeptItems()).
    QStringList KeptItems;
    double PreviewSpread = -1.0; // outrigger base to draw with; -1.0 none
    int Unit = 0;                // 1 imperial
};

// The text of an outrigger base of a load chart: a width, or a code for work on the tyres.
QString OutriggerBaseValueText(double value);
// The same for a width in display form; a text that is no number counts as 0.
QString OutriggerBaseText(const QString& text);

// Fills a load chart's outrigger base choice: the crane's outrigger bases (the ";"-separated list
// text, in its display form) and then the codes for work without outriggers.
void FillOutriggerBaseCombo(QComboBox* combo, const QString& list);
