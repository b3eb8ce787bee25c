#include "app/myutils.h"
#include "app/qeltools.h"
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "planner/ccranes.h"
#include "planner/commonchoices.h"
#include "planner/plannercombos.h"
#include "planner/unit_planer.h"

#include <QComboBox>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// A stored number as the chart shows it, read back; 0 when it is none.
double ChartNumber(const QString& stored, const QString& format)
{
    try {
        return StrToFloatDef(StorageToDisplay(stored, format), 0);
    } catch (...) {
        return 0;
    }
}

struct TChartRow {
    double Radius = -1.0;
    double Load = -1.0;
    double Pressure = -1.0;
};

// Of rows at the same radius the one with the smallest load is taken, so that columns (or repeated
// rows) that disagree never give more than the weakest of them allows. Radius-only rows (column 0)
// carry no load; with no column given every load column counts. The unary + keeps SQLite off the
// boom length and radius indexes, which hold the rows of every chart of the crane, and on the
// chart's own few rows.
QString RowSql(bool lower, bool anyColumn)
{
    return QStringLiteral("SELECT traglast,stuetzkraft,ausladung FROM kranlastdaten WHERE idkranlast=? AND "
                          "+auslegerlaenge=? AND +ausladung%1? AND %2 ORDER BY ausladung%3, traglast, stuetzkraft DESC "
                          "LIMIT 1;")
        .arg(lower ? "<=" : ">=", anyColumn ? "cellx<>0" : "cellx=?", lower ? " DESC" : "");
}

const QString kLowerSql[2] = {RowSql(true, false), RowSql(true, true)};
const QString kUpperSql[2] = {RowSql(false, false), RowSql(false, true)};

} // namespace

void cCranes::LoadAtRadius(double& load, double& pressure, double radius, int column, double mainBoomLength,
                           double jibAngle, double jibLength)
{
    TFormPlaner* form = Owner;
    if (!form)
        return;
    load = -1.0;
    pressure = -1.0;
    const cKran* kran = SelectedKran();
    sqlite_db* db = WorkingDatabase();
    if (!kran || !db || kran->Load->Id == -1)
        return;
    const double r = StrToFloatDef(FormatFloat("0.0", radius), 0);
    const int code = BoomTypeCode(*form);
    const double pivot = kran->Boom->Pivot.x;
    const bool anyColumn = column == -1;
    // Without the column's affinity a length bound as text would never equal the stored number.
    const QString storedLength = ComboStoredValue(form->cboBoomLength);
    bool isNumber = false;
    const double length = QLocale::c().toDouble(storedLength.trimmed(), &isNumber);
    QVariantList params{kran->Load->Id, isNumber ? QVariant(length) : QVariant(storedLength), r};
    if (!anyColumn)
        params << column;

    TChartRow lower;
    const sqlite_result lowerRows = db->query(kLowerSql[anyColumn], params);
    if (lowerRows.empty())
        return;
    const sqlite_fields& lowerRow = lowerRows.front();
    lower.Radius = ChartNumber(FieldText(lowerRow, "ausladung"), QStringLiteral("0.0##"));
    lower.Load = ChartNumber(FieldText(lowerRow, "traglast"), QStringLiteral("0.0##"));
    lower.Pressure = ChartNumber(FieldText(lowerRow, "stuetzkraft"), QStringLiteral("0.0##"));

    TChartRow upper;
    bool hasUpper = false;
    const sqlite_result upperRows = db->query(kUpperSql[anyColumn], params);
    if (!upperRows.empty()) {
        const sqlite_fields& upperRow = upperRows.front();
        const QString stored = FieldText(upperRow, "ausladung");
        upper.Load = ChartNumber(FieldText(upperRow, "traglast"), QStringLiteral("0.0##"));
        upper.Pressure = ChartNumber(FieldText(upperRow, "stuetzkraft"), QStringLiteral("0.0##"));
        hasUpper = true;
        if (ChartNumber(stored, QStringLiteral("0")) == 1000) {
            // The boom lowered to horizontal: its reach follows from the boom geometry. A reach that
            // is not beyond the lower row would let the load rise or divide by nothing, so the row
            // then counts as absent.
            if (code == 0)
                upper.Radius = mainBoomLength - pivot;
            else if (code == 50)
                upper.Radius = SafeSqrt(std::pow(jibLength * CosDeg(jibAngle) + mainBoomLength, 2) +
                                        std::pow(jibLength * SinDeg(jibAngle), 2)) -
                               pivot;
            hasUpper = (code == 0 || code == 50) && upper.Radius > lower.Radius;
        } else {
            upper.Radius = ChartNumber(stored, QStringLiteral("0.0##"));
        }
    }

    if (!hasUpper) {
        // Beyond the chart's last radius nothing may be lifted.
        if (r > lower.Radius) {
            load = 0;
            pressure = 0;
        } else {
            load = lower.Load;
            pressure = lower.Pressure;
        }
        return;
    }
    pressure = std::max(lower.Pressure, upper.Pressure);
    if (FormatFloat("0.00", lower.Load) == FormatFloat("0.00", upper.Load))
        load = lower.Load;
    else if (upper.Radius <= lower.Radius)
        // Radii that read the same but hold different loads: the smaller one holds.
        load = std::min(lower.Load, upper.Load);
    else
        load = lower.Load + (upper.Load - lower.Load) * (r - lower.Radius) / (upper.Radius - lower.Radius);
}
