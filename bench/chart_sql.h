#pragma once

#include <QString>

// The statements the benchmarks fill the working database's load chart tables with.
inline const QString kClearCharts =
    QStringLiteral("DELETE FROM kranlast; DELETE FROM teleskopzustand; DELETE FROM kranlastdaten;");
// A chart row of crane 1 with the given values for the columns after idkran.
inline QString InsertChartSql(const QString& values)
{
    return QStringLiteral("INSERT INTO kranlast (idkran,auslegertyp,auslegerzusatz,betriebsart,ballast,zentralballast,"
                          "schwebeballast,arbeitsbereich,abstuetzbasis,kipplast,hauptauslegerlaenge,abgewinkelt,"
                          "abgewinkeltbis,verlaengerung,auslegerhoehe,minhaken,zusatzspitzenlaenge,"
                          "zusatzspitzenwinkel,montagespitzenwinkel,winkelabstand,zusatz,sonstiges) VALUES(1,") +
           values + QStringLiteral(");");
}
// (idkranlast, cellx, auslegerlaenge, tabellennr, teleskopnr, zustand)
inline const QString kInsertTelescope =
    QStringLiteral("INSERT INTO teleskopzustand (idkranlast,cellx,auslegerlaenge,tabellennr,teleskopnr,zustand,"
                   "sonstiges) VALUES(?,?,?,?,?,?,'');");
// (idkranlast, cellx, celly, traglast, stuetzkraft, auslegerlaenge, ausladung)
inline const QString kInsertChartData =
    QStringLiteral("INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,stuetzkraft,auslegerlaenge,ausladung,"
                   "sonstiges) VALUES(?,?,?,?,?,?,?,' ');");
