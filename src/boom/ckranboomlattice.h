#pragma once

#include <QString>
#include <QStringList>

#include <array>

class QObject;

// A named configuration of a lattice boom crane: its name is the operating mode a load chart
// names, and its styles and values say how main boom and jib are drawn.
class cKranBoomLattice {
public:
    cKranBoomLattice() { Clear(); }

    // Styles and values 0; the name stays.
    void Clear();
    void Assign(const cKranBoomLattice& source);
    // One LatticeCrane record: key, name, main part, jib part; a part's values are joined by "#".
    // A value that is no number ends its part only.
    void ReadRecord(const QStringList& items);
    QString WriteRecord() const;
    // The dialog's controls (a TFormCraneLattice only).
    void FillForm(QObject* form) const;
    void ReadForm(QObject* form);

    QString OperatingMode;
    int MainStyle = 0; // 0 none, 1 to 3
    std::array<double, 5> MainLength{}; // main boom length n at [n - 1]
    double MainAngle = 0;
    int JibStyle = 0; // 0 none, 1 to 4
    double JibLength1 = 0;
    double JibLength2 = 0;
    double JibAngle1 = 0;
    double JibAngle2 = 0;
};
