/*
 * Helpers shared by the superstructure's building-set parts. Record items are parsed into codes
 * and values, and records of unknown kinds are kept as their text. Edits are filled from values,
 * and a part's record is written back from them. Outline points are turned about the slewing
 * centre through TPlanTurn, and wall faces are built from plan points and pixel heights for the
 * painter's list.
 */
#include "carrier/superstructureparts.h"

#include "app/myutils.h"
#include "carrier/planturn.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"
#include "geometry/ckranpoly3dtree.h"

int RecordCode(const QStringList& items)
{
    int code = 0;
    // A list with fewer than two items, or a kind item that is not a whole number (such as "x"),
    // gives 0, the same as an explicit 0.
    if (items.size() < 2 || !TryStrToInt(items[1], code))
        return 0;
    return code;
}

QStringList KeptItems(const QStringList& items, bool known)
{
    // A kind item of spaces only counts as a missing kind item, so such a record is not kept.
    if (known || items.size() < 2 || items[1].trimmed().isEmpty())
        return {};
    return items;
}

QString KeptRecordText(const QStringList& items)
{
    cKeptRecords record;
    record.Keep(items);
    return record.Text();
}

void ReadRecordValues(const QStringList& items, qsizetype first, std::span<double* const> fields)
{
    qsizetype i = first;
    // The EConvertError from RecordValue only ends the loop; the caller never sees it.
    try {
        for (double* field : fields) {
            if (i >= items.size())
                return;
            *field = RecordValue(items[i++]);
        }
    } catch (const EConvertError&) {
    }
}

void FillFormValues(QObject* form, std::span<const TFormValue> values)
{
    static const QString format = QStringLiteral("0.00#");
    for (const auto& [edit, value] : values)
        SetFormText(form, edit, FormatFloat(format, value));
}

QString SubRecordFromForm(QObject* form, const char* key, int code, std::initializer_list<const char*> edits)
{
    // With key "K", code 3 and edits holding the storage texts a and b: "K:3" becomes "K:3,", then
    // "K:3,,a,b", and finally "K:3,,a,b;".
    QString record = QLatin1String(key) + ':' + QString::number(code);
    if (code != 0) {
        record += QLatin1String(",");
        for (const char* edit : edits)
            record += ',' + DisplayToStorage(FormText(form, edit));
    }
    return record + ';';
}

void TurnOutline(TPartOutline& points, int count, int ox, int oy, double angle)
{
    TurnPoints(points, count, ox, oy, angle == 360 ? 0 : angle);
}

void TurnPoints(TPartOutline& points, int count, int ox, int oy, double angle)
{
    const TPlanTurn turn = TPlanTurn::ByAngle(ox, oy, angle);
    // The turned points go into a copy and replace the originals only once every Pixel call has
    // succeeded, so an EDrawOverflow leaves the points untouched; points at count and beyond are
    // copied over unturned.
    TPartOutline turned = points;
    for (int i = 0; i < count && i < int(points.size()); ++i)
        turned[size_t(i)] = turn.Pixel(points[size_t(i)]);
    points = turned;
}

void AddWallFace(cPoly3DTree* list, TPartFaceKind kind, int color, int level, std::initializer_list<TWallVertex> vertices)
{
    if (!list)
        return;
    cPolyNode face(kind, color);
    for (const TWallVertex& v : vertices)
        face.Add(v.X, double(level) - v.Height, v.Depth);
    list->Add(face);
}

void AddWall(cPoly3DTree* list, TPartFaceKind kind, int color, int level, QPoint a, QPoint b, int height)
{
    AddWallFace(list, kind, color, level, {{a, 0}, {a, height}, {b, height}, {b, 0}});
}
