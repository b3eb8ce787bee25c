#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <span>
#include <utility>

class QObject;
class cPoly3DTree;

// What the superstructure and the parts of its building set (base, cab, suspension) share: the
// reading and writing of their records, the turned plan points and the walls they add to the
// painter's list.

// Points of a part's plan outline in screen pixels, turned about the slewing centre.
using TPartOutline = std::array<QPoint, 20>;

// Face kinds in the painter's list; faces are split only where parts of different kinds cross.
enum TPartFaceKind { fkBase = 0, fkCab = 1, fkSuspension = 2, fkCounterweight = 3 };

// The kind or style code of a record (item 1): 0 when it is missing or not a whole number.
int RecordCode(const QStringList& items);

// A record of a kind this program does not know (a damaged file, or one from a newer program) is
// kept as it was read and written back unchanged until the user chooses a kind for its part: the
// items of such a record, or none for a record of a known kind or one without a kind item (which
// names no part at all).
QStringList KeptItems(const QStringList& items, bool known);
// The kept items as the record's text, key ":" values joined by "," ";"; "" for none.
QString KeptRecordText(const QStringList& items);

// A list item's dialog read back with no kind chosen: an item of a kind this program does not know
// keeps its kept record, read anew, since nothing of it can be edited (true then). Otherwise the
// kept record is dropped: the chosen kind's values replace it.
template <class Item>
bool KeepsUnknownKind(Item& item, int chosen)
{
    if (chosen < 0 && !item.KeptItems.isEmpty()) {
        const QStringList kept = item.KeptItems;
        item.Clear();
        item.ReadRecord(kept);
        return true;
    }
    item.KeptItems.clear();
    return false;
}

// The record's items from `first` on into the fields, in order. Reading stops at the last item or
// at the first that is not a number; the fields read before it keep their new values and the
// others stay as they were.
void ReadRecordValues(const QStringList& items, qsizetype first, std::span<double* const> fields);
inline void ReadRecordValues(const QStringList& items, qsizetype first, std::initializer_list<double*> fields)
{
    ReadRecordValues(items, first, std::span(fields.begin(), fields.size()));
}

// Each value into its edit, formatted "0.00#" in the locale.
using TFormValue = std::pair<const char*, double>;
void FillFormValues(QObject* form, std::span<const TFormValue> values);
inline void FillFormValues(QObject* form, std::initializer_list<TFormValue> values)
{
    FillFormValues(form, std::span(values.begin(), values.size()));
}

// A building-set part's record written from the editor: "key:code;" for code 0, otherwise
// "key:code,," followed by the storage texts of the edits joined by "," and ";".
QString SubRecordFromForm(QObject* form, const char* key, int code, std::initializer_list<const char*> edits);

// Turns the first `count` points about (ox, oy) by the angle in degrees (an angle of exactly 360
// taken as 0), each coordinate truncated. Throws EDrawOverflow for a point without a pixel value,
// leaving the points as they were.
void TurnOutline(TPartOutline& points, int count, int ox, int oy, double angle);
// The same with the angle as given, 360 too.
void TurnPoints(TPartOutline& points, int count, int ox, int oy, double angle);

// One vertex of a wall: a plan point (x, depth) at a height in pixels above the level.
struct TWallVertex {
    TWallVertex(QPoint at, int height) : X(at.x()), Depth(at.y()), Height(height) {}
    TWallVertex(double x, double depth, int height) : X(x), Depth(depth), Height(height) {}
    double X;
    double Depth;
    int Height;
};

// Adds the face of the vertices, each at (x, level - height, depth), in the part's kind and colour.
void AddWallFace(cPoly3DTree* list, TPartFaceKind kind, int color, int level, std::initializer_list<TWallVertex> vertices);

// A vertical wall of the given height from plan point a to b: bottom and top at a, top and bottom
// at b, so the face's closing edge lies on the level.
void AddWall(cPoly3DTree* list, TPartFaceKind kind, int color, int level, QPoint a, QPoint b, int height);
