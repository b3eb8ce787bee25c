#pragma once

#include <QString>
#include <QStringList>

class QObject;

// A counterweight hung from the boom (a lattice crane's superlift ballast). The planner chooses it
// by weight; type 1 gives it a block of three lengths to draw.
class cSuspendCounterweight {
public:
    cSuspendCounterweight() { Clear(); }

    void Clear();
    void Assign(const cSuspendCounterweight& source);
    // One SuspendCounterweight record: key, then the values. A value that is no number ends the
    // reading; the values before it stay.
    void ReadRecord(const QStringList& items);
    QString WriteRecord() const;
    // The dialog's controls (a TFormCraneSuspendCounterweight only).
    void FillForm(QObject* form) const;
    void ReadForm(QObject* form);

    double Weight = 0; // in the crane's weight unit
    int Type = 0;      // 0 no drawing data, 1 a block
    double Length1 = 0; // height of the block
    double Length2 = 0; // front width
    double Length3 = 0; // depth
};
