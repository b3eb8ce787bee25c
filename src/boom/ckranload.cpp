#include "boom/ckranload.h"

#include "app/myutils.h"
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "crane/kranrecords.h"
#include "db/sqlite_db.h"

QString cKranLoad::LoadUnit() const
{
    if (Id == -1)
        return QString();
    try {
        if (sqlite_db* db = WorkingDatabase()) {
            const sqlite_result rows = db->query("SELECT sonstiges FROM kranlast WHERE id=?;", {Id});
            for (const sqlite_fields& row : rows) {
                for (const QString& entry : SplitAsLines(FieldText(row, "sonstiges"), ";")) {
                    const QStringList items = SplitAsLines(entry, "=");
                    if (items.size() > 1 && items[0] == QLatin1String("otlu"))
                        return items[1];
                }
            }
        }
    } catch (...) {
    }
    return QStringLiteral("kN");
}

void cKranLoad::SetHookHeight(double value) { HookHeight = FormatFloat("0.00", value); }

void cKranLoad::Draw(TCanvas*, double, double, double, const cVector3D&, double, double, double, bool) {}
