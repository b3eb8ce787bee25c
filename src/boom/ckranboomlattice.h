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

    // Styles and values 0; the name and the kept parts stay, so that a dialog that leaves a style
    // unchosen gives its part back.
    void Clear();
    void Assign(const cKranBoomLattice& source);
    // One LatticeCrane record: key, name, main part, jib part; a part's values are joined by "#".
    // A value that is no number ends its part only.
    void ReadRecord(const QStringList& items);
    // A part of a style not listed is written as it was read.
    QString WriteRecord() const;
    // The dialog's controls (a TFormCraneLattice only). A style picker that shows nothing leaves a
    // kept part as it was read.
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
    // A part ("style#value#...") of a style not listed, as read; "" for a known style. Such a part
    // comes from a damaged file or a newer program, and stays until the user chooses a style.
    QString KeptMain;
    QString KeptJib;
};
