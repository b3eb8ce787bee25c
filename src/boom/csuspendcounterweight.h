#pragma once

#include <QString>
#include <QStringList>

class QObject;

// A counterweight hung from the boom (a lattice crane's superlift ballast). The planner chooses it
// by weight; type 1 gives it a block of three lengths to draw.
class cSuspendCounterweight {
public:
    cSuspendCounterweight() { Clear(); }

    // Type 0 and every value 0; the kept record stays, so that a dialog that leaves the type
    // unchosen gives the record back.
    void Clear();
    void Assign(const cSuspendCounterweight& source);
    // One SuspendCounterweight record: key, then the values. A value that is no number ends the
    // reading; the values before it stay.
    void ReadRecord(const QStringList& items);
    // For a type other than 0 and 1 the kept record; without one, the type alone.
    QString WriteRecord() const;
    // The dialog's controls (a TFormCraneSuspendCounterweight only). A dialog whose type picker
    // shows nothing leaves an item of a kept record as the record has it.
    void FillForm(QObject* form) const;
    void ReadForm(QObject* form);

    double Weight = 0; // in the crane's weight unit
    int Type = 0;      // 0 no drawing data, 1 a block
    double Length1 = 0; // height of the block
    double Length2 = 0; // front width
    double Length3 = 0; // depth
    QStringList KeptItems; // the record of a type not listed, as read (see KeptItems())
};
