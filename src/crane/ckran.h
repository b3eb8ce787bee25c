#pragma once

#include "crane/kranrecords.h"

#include <QString>
#include <QStringList>

#include <vector>

class QObject;
class TCanvas;
class TFormWait;
class TQelMain;
class cKranLines;
class cKranLoad;
class cKranChassis;
class cKranSuperstructure;
class cKranOutriggerbase;
class cKranWheelChain;
class cKranBoom;

// One crane: the fields of its kran row, the manufacturer name, the outrigger base list and the
// seven part objects it owns. Never copied.
class cKran {
public:
    // Import records handed from the exchange file readers to the store step.
    struct TDBTelescope {
        QString cellx, auslegerlaenge, tabellennr, teleskopnr, zustand, sonstiges;
    };
    struct TDBCraneLoadData {
        QString cellx, celly, traglast, stuetzkraft, auslegerlaenge, ausladung, sonstiges;
    };
    struct TDBLoad {
        QString auslegertyp, auslegerzusatz, betriebsart, ballast, zentralballast, schwebeballast,
            arbeitsbereich, abstuetzbasis, kipplast, hauptauslegerlaenge, abgewinkelt, abgewinkeltbis,
            verlaengerung, auslegerhoehe, minhaken, zusatzspitzenlaenge, zusatzspitzenwinkel,
            montagespitzenwinkel, winkelabstand, zusatz, sonstiges;
        std::vector<TDBTelescope> Telescopes;
        std::vector<TDBCraneLoadData> LoadData;
    };
    struct THookData {
        int Id = 0;     // neither filled nor read by the import
        int IdKran = 0; // neither filled nor read by the import
        QString geschirr, seilstraenge, traglast, gewicht, hoehe, sonstiges;
    };

    cKran();
    ~cKran();
    cKran(const cKran&) = delete;
    cKran& operator=(const cKran&) = delete;

    void SetUnit(int unit);
    void Clear();
    // What the measurements text gave: every part and the records kept as read.
    void ClearMeasurements();
    bool LoadCrane(int id);
    void getFromDBFieldsVars();
    void FillForm(QObject* form);
    void ReadForm(QObject* form);
    void SaveCrane();

    // Whole-crane drawing.
    void BuildLines();
    bool DrawSide(TCanvas* canvas, double scale, double ox, double oy, int highlight, double angle);
    bool DrawTop(TCanvas* canvas, double scale, double ox, double oy, int highlight, double angle);
    void DrawSideDimensions(TCanvas* canvas, double scale, double ox, double oy, int highlight, double angle);
    void DrawTopDimensions(TCanvas* canvas, double scale, double ox, double oy, int highlight, double angle);
    // orientation "h" runs along x at the height at, "v" along y at the x position at; any other
    // draws nothing.
    void DrawDimensionLine(TCanvas* canvas, const QString& orientation, const QString& label, int from, int to,
                           int at);
    // The angles the parts are drawn at, for a view angle: the elevation turns an exact 360 into 0,
    // the plan does not.
    double SideCarrierAngle(double angle) const;
    double TopCarrierAngle(double angle) const;
    double SuperstructureAngle(double angle) const;

    // Exchange file (exchange/).
    static void ExportCrane(int id, const QString& fileName);
    // The export's result, so that Save can tell success from failure. A failure is shown here already;
    // error gets the same text.
    static bool ExportCraneChecked(int id, const QString& fileName, QString* error = nullptr);
    // "" when cancelled, declined or failed.
    static QString ExportCraneDialog(const QString& proposedName, int id);
    // The imports say whether a crane was stored; a refused, unreadable or failed file stores nothing.
    static bool ImportCranes(const QString& fileName, bool container);
    static bool ImportCraneFile(const QString& fileName, TFormWait* wait);
    static bool ReadCraneFileV2(const QString& fileName, TFormWait* wait);
    static bool ReadCraneFileV1(const QString& fileName, TFormWait* wait);
    static void UnpackContainer(TQelMain* main, const QString& containerName, const QString& tempFolder,
                                const QString& targetName);
    // One transaction: all of the crane is stored, or nothing.
    static bool StoreImportedCrane(TFormWait* wait, const QString& uuid, int version, const QString& hersteller,
                                   const QString& seriennr, const QString& quelltyp, const QString& quelle,
                                   const QString& krantyp, const QString& bezeichnung,
                                   const QString& tragfaehigkeit, const QString& auslegerlaenge,
                                   const QString& farben, const QString& abmessungen, const QString& sonstiges,
                                   const std::vector<TDBLoad>& loads, const std::vector<THookData>& hooks);
    static void DeleteCrane(int id);

    cKranLines* Lines = nullptr;
    int Id = -1;
    QString Uuid;
    int Version = -1;
    int KranTyp = -1;
    int IdHersteller = -1;
    QString Hersteller;
    QString SerienNr;
    int QuellTyp = -1;
    QString Quelle;
    QString Bezeichnung;
    QString Tragfaehigkeit;
    QString Auslegerlaenge;
    QString Abmessungen;
    QString Sonstiges;
    QString Farben;
    QString OutriggerBaseList;
    // The measurements records of a key this program does not know (a newer program's, say), as read
    // and in their order: written back after the known ones, before the AB record.
    QStringList UnknownRecords;
    // The form each record of the measurements text was read in, which the parts' kept records keep.
    cRecordForms RecordForms;
    int Unit = 0;
    int FleetId = -1;
    cKranLoad* Load = nullptr;
    cKranChassis* Chassis = nullptr;
    cKranSuperstructure* Superstructure = nullptr;
    cKranOutriggerbase* Outriggerbase = nullptr;
    cKranWheelChain* WheelChain = nullptr;
    cKranBoom* Boom = nullptr;
};
