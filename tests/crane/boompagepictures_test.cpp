// The pictures of the crane editor's boom pages: the members and dimension lines they draw, the
// edits laid over them, and the edits' work in the editor.
#include "crane/boompagepictures.h"

#include "app/clanguage.h"
#include "controls/tcanvas.h"
#include "controls/trecordingcanvas.h"
#include "crane/unit_crane.h"
#include "support/crane_editor_fixture.h"
#include "support/image_probe.h"
#include "support/keyboard.h"
#include "support/locale_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

// Colour values as PixelColor and the recording canvas report them; the checks below compare
// against these names.
constexpr int kNavy = 0x800000;
constexpr int kGrey = 0x808080;
constexpr int kSilver = 0xC0C0C0;

// The edits of each picture in the order of their numbers, with the tag beside each.
struct PictureEdits {
    TBoomPicture picture;
    const char* image; // the picture label's name
    // Ordered as the numbers in their tags run. The page tests expect the same order for the
    // creation of the edits and for the Tab order.
    std::vector<std::pair<const char*, QString>> edits;
};

// Builds one self-erecting style's list: lengths edits tagged L1 upwards, then the angle edit at
// index lengths, tagged α. For example, style 3 with 8 lengths gives Length1 to Length8 tagged L1
// to L8, then Angle1 at index 8. Row 0 stays empty because the styles are numbered from 1.
std::vector<std::pair<const char*, QString>> SelfErectingEdits(int style, int lengths)
{
    // Names spelt out rather than built, so that a wrong name in the pages shows here.
    static const char* const names[4][14] = {
        {},
        {"edtSelfMobStyle1_Length1", "edtSelfMobStyle1_Length2", "edtSelfMobStyle1_Length3",
         "edtSelfMobStyle1_Length4", "edtSelfMobStyle1_Length5", "edtSelfMobStyle1_Length6",
         "edtSelfMobStyle1_Length7", "edtSelfMobStyle1_Length8", "edtSelfMobStyle1_Length9",
         "edtSelfMobStyle1_Length10", "edtSelfMobStyle1_Angle1"},
        {"edtSelfMobStyle2_Length1", "edtSelfMobStyle2_Length2", "edtSelfMobStyle2_Length3",
         "edtSelfMobStyle2_Length4", "edtSelfMobStyle2_Length5", "edtSelfMobStyle2_Length6",
         "edtSelfMobStyle2_Length7", "edtSelfMobStyle2_Length8", "edtSelfMobStyle2_Length9",
         "edtSelfMobStyle2_Length10", "edtSelfMobStyle2_Length11", "edtSelfMobStyle2_Length12",
         "edtSelfMobStyle2_Length13", "edtSelfMobStyle2_Angle1"},
        {"edtSelfMobStyle3_Length1", "edtSelfMobStyle3_Length2", "edtSelfMobStyle3_Length3",
         "edtSelfMobStyle3_Length4", "edtSelfMobStyle3_Length5", "edtSelfMobStyle3_Length6",
         "edtSelfMobStyle3_Length7", "edtSelfMobStyle3_Length8", "edtSelfMobStyle3_Angle1"},
    };
    std::vector<std::pair<const char*, QString>> edits;
    for (int k = 0; k < lengths; ++k)
        edits.push_back({names[style][k], QString("L%1").arg(k + 1)});
    edits.push_back({names[style][lengths], QString::fromUtf8("\u03B1")});
    return edits;
}

const std::vector<PictureEdits>& AllPictures()
{
    // Built once, on the first call. LuffingJib0 has an empty list, so loops over edits pass it
    // by.
    static const std::vector<PictureEdits> pictures = {
        {TBoomPicture::SuperliftMast, "imgSuperliftMast", {{"edtSLPosition", "X"}, {"edtSLLength", "L"}}},
        {TBoomPicture::LuffingJib0, "imgLuffingJib0", {}},
        {TBoomPicture::LuffingJib1,
         "imgLuffingJib1",
         {{"edtLufJibStyle1_Lenth1", "L1"},
          {"edtLufJibStyle1_Angle1", QString::fromUtf8("\u03B11")},
          {"edtLufJibStyle1_Lenth2", "L2"},
          {"edtLufJibStyle1_Angle2", QString::fromUtf8("\u03B12")},
          {"edtLufJibStyle1_Lenth3", "L3"}}},
        {TBoomPicture::LuffingJib2,
         "imgLuffingJib2",
         {{"edtLufJibStyle2_Length1", "L1"},
          {"edtLufJibStyle2_Angle1", QString::fromUtf8("\u03B11")},
          {"edtLufJibStyle2_Length2", "L2"}}},
        {TBoomPicture::SelfErecting1, "imgSelfErecting1", SelfErectingEdits(1, 10)},
        {TBoomPicture::SelfErecting2, "imgSelfErecting2", SelfErectingEdits(2, 13)},
        {TBoomPicture::SelfErecting3, "imgSelfErecting3", SelfErectingEdits(3, 8)},
    };
    return pictures;
}

QLineEdit* EditOf(const TFormCrane* form, const char* name)
{
    // Searches the whole form by object name and gives null when no edit has that name.
    return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}

bool IsAngle(const QLineEdit* edit)
{
    // Angle edits are told apart by name alone, so an edit without "Angle" in its name is checked
    // as a length.
    return edit->objectName().contains("Angle");
}

// The box of an edit together with its "°".
QRect EditBlock(const QLineEdit* edit)
{
    // The block keeps the edit's position and height but takes the length edit width. For the
    // narrower angle edit, the block then also covers its "°" label, as
    // AngleEditsCarryADegreeLabelRightBesideThem checks.
    QRect block = edit->geometry();
    block.setWidth(BoomPictureEditWidth);
    return block;
}

// ---- What the recording canvas saw ----

struct DrawnLine {
    QPoint a, b;
    int colour;
};

// centre and radius come from the arc's bounding box; from and to are the start and end points
// passed to Arc.
struct DrawnArc {
    QPoint centre;
    int radius;
    QPoint from, to;
};

struct DrawnText {
    QRect box;
    QString text;
};

struct Drawing {
    std::vector<DrawnLine> lines; // MoveTo and the LineTo after it
    std::vector<DrawnArc> arcs;
    // Only polygons filled with kNavy are kept; ArrowAt treats them as arrow heads.
    std::vector<std::vector<QPoint>> navyPolygons;
    // Each text with a box built from its font's metrics at the drawn position.
    std::vector<DrawnText> texts;
};

// Replays the picture onto a recording canvas and turns the call list into shapes. The MoveTo
// position is carried along, so each LineTo becomes a segment from the last point, and chained
// LineTo calls become consecutive segments.
Drawing Record(TBoomPicture picture)
{
    TRecordingCanvas canvas;
    DrawBoomPicture(&canvas, picture);
    Drawing drawing;
    QPoint at;
    for (const TCanvasCall& call : canvas.Calls()) {
        const auto& a = call.Args;
        if (call.Name == "MoveTo") {
            at = {a[0], a[1]};
        } else if (call.Name == "LineTo") {
            drawing.lines.push_back({at, {a[0], a[1]}, call.Pen.Color});
            at = {a[0], a[1]};
        } else if (call.Name == "Arc") {
            // Arc's first four arguments are the bounding box corners, and the -1 treats the right
            // and bottom as one past the last pixel. For example, (183, 10) to (384, 211) gives
            // centre (283, 110) and radius 100.
            drawing.arcs.push_back({{(a[0] + a[2] - 1) / 2, (a[1] + a[3] - 1) / 2},
                                    (a[2] - a[0] - 1) / 2,
                                    {a[4], a[5]},
                                    {a[6], a[7]}});
        } else if (call.Name == "Polygon" && call.Brush.Color() == kNavy) {
            std::vector<QPoint> points;
            // Arguments come in x, y pairs; i + 1 < size stops before a lone trailing value.
            for (size_t i = 0; i + 1 < a.size(); i += 2)
                points.push_back({a[i], a[i + 1]});
            drawing.navyPolygons.push_back(points);
        } else if (call.Name == "TextOut") {
            // The TextOut position is taken as the text's top left; the box spans its advance
            // width and the font height.
            const QFontMetrics metrics(ToQFont(call.Font));
            drawing.texts.push_back(
                {QRect(a[0], a[1], metrics.horizontalAdvance(call.Text), metrics.height()), call.Text});
        }
    }
    return drawing;
}

bool HasLine(const Drawing& d, QPoint a, QPoint b, int colour)
{
    // A line matches in either direction, since a segment may be drawn from either end; its colour
    // must match exactly.
    for (const DrawnLine& line : d.lines)
        if (line.colour == colour && ((line.a == a && line.b == b) || (line.a == b && line.b == a)))
            return true;
    return false;
}

// An arrow head whose tip is the point.
bool ArrowAt(const Drawing& d, QPoint tip)
{
    // The first polygon point counts as the tip, which may lie one pixel off the given point.
    for (const std::vector<QPoint>& polygon : d.navyPolygons)
        if (!polygon.empty() && (polygon.front() - tip).manhattanLength() <= 1)
            return true;
    return false;
}

// The dimension lines: navy lines with an arrow head at either end.
std::vector<DrawnLine> DimensionLines(const Drawing& d)
{
    std::vector<DrawnLine> lines;
    // A navy line counts only if both of its ends carry an arrow, which leaves out navy lines with
    // bare ends.
    for (const DrawnLine& line : d.lines)
        if (line.colour == kNavy && ArrowAt(d, line.a) && ArrowAt(d, line.b))
            lines.push_back(line);
    return lines;
}

// Distance of p from the segment, and where along it (0 at a, 1 at b) its foot lies.
std::pair<double, double> FromSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    // t is the projection of p onto the segment, divided by the segment's squared length. It is
    // returned unclamped, so callers can tell whether the foot lies strictly between the ends,
    // while the distance uses the clamped foot. For p (5, 3) on (0, 0)-(10, 0), t is 0.5 and the
    // distance is 3.
    const double t = QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d);
    const QPointF foot = a + d * std::clamp(t, 0.0, 1.0);
    return {std::hypot(p.x() - foot.x(), p.y() - foot.y()), t};
}

double ScreenAngle(QPointF centre, QPointF p)
{
    // Degrees counter-clockwise from the positive x axis, with y flipped because screen y grows
    // downwards: a point straight above the centre gives 90.
    return std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180 / M_PI;
}

// Whether any point of the segment lies inside the box.
bool Crosses(const DrawnLine& line, const QRect& box)
{
    const QPointF a = line.a, b = line.b;
    // The segment is sampled about every half pixel, ends included, so a box the segment passes
    // through is hit even when neither end lies inside it. A 10-pixel line is tested at 21 points.
    const int steps = std::max(1, int(2 * std::hypot(b.x() - a.x(), b.y() - a.y())));
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = a + (b - a) * (double(i) / steps);
        if (QRectF(box).contains(p))
            return true;
    }
    return false;
}

// ---- The pictures alone ----

struct KeyLine {
    QPoint a, b;
    int colour;
};

struct KeyArc {
    QPoint centre;
    int radius;
    QPoint from, to;
};

// what labels the case in failure output. lines and arcs are shapes the picture must contain, not
// everything it draws.
struct PictureCase {
    TBoomPicture picture;
    const char* what;
    std::vector<KeyLine> lines;
    std::vector<KeyArc> arcs;
};

TEST(BoomPictures, MembersAndDimensionsFollowTheLineModel)
{
    // Points in pixels of each picture, y downwards. Mast: foot (150, 156), boom at 36 degrees to
    // its head (344, 15), the mast foot (235, 94) 105 along, the mast 72 long square to the boom up
    // to (193, 36). Luffing jib: boom head B (283, 110), jib at 8 degrees to (793, 38), the front
    // strut's top (290, 40) at 85 degrees, the back strut's top (242, 51) at 125 degrees, the guy
    // anchored 190 (style 2: 150) behind the foot (264, 170). Self-erecting: tower top T
    // (330, 116), the strut top W (365, 20) 96 above T at 70 degrees to the jib.
    const PictureCase cases[] = {
        {TBoomPicture::SuperliftMast,
         "mast: guys to the head and to the foot; X along the boom, L along the mast",
         {{{193, 36}, {344, 15}, kGrey},
          {{193, 36}, {150, 156}, kGrey},
          {{168, 180}, {253, 119}, kNavy},
          {{259, 77}, {217, 18}, kNavy}},
         {}},
        {TBoomPicture::LuffingJib1,
         "luffing jib 1: the guys from anchor to back strut to front strut to jib head; L3 at the foot",
         {{{74, 170}, {242, 51}, kGrey},
          {{242, 51}, {290, 40}, kGrey},
          {{290, 40}, {793, 38}, kGrey},
          {{74, 156}, {264, 156}, kNavy},
          {{311, 113}, {317, 43}, kNavy},
          {{261, 126}, {219, 67}, kNavy}},
         // α1 from the jib to the front strut, α2 from there to the back strut.
         {{{283, 110}, 100, {382, 96}, {292, 10}}, {{283, 110}, 100, {292, 10}, {226, 28}}}},
        {TBoomPicture::LuffingJib2,
         "luffing jib 2: one strut guyed to the anchor 150 behind the foot",
         {{{114, 170}, {290, 40}, kGrey}, {{290, 40}, {793, 38}, kGrey}, {{114, 156}, {264, 156}, kNavy}},
         {{{283, 110}, 100, {382, 96}, {292, 10}}}},
        {TBoomPicture::SelfErecting1,
         "self-erecting 1: post top 110 behind and 56 below T, peak 190 behind and 50 above; ties",
         {{{220, 172}, {330, 116}, clBlack},
          {{330, 116}, {140, 66}, clBlack},
          {{365, 20}, {330, 116}, clBlack},
          {{365, 20}, {480, 116}, clBlack},
          {{660, 70}, {790, 116}, clBlack},
          {{140, 66}, {365, 20}, kGrey},
          {{330, 140}, {480, 140}, kNavy},
          {{480, 140}, {650, 140}, kNavy},
          {{140, 12}, {330, 12}, kNavy}},
         {{{330, 116}, 70, {400, 116}, {354, 50}}}},
        {TBoomPicture::SelfErecting2,
         "self-erecting 2: the upper chord W-N-Q and its ties; L11 and L12 over it",
         {{{365, 20}, {750, 66}, clBlack},
          {{590, 47}, {550, 116}, clBlack},
          {{590, 47}, {640, 116}, clBlack},
          {{365, 12}, {590, 12}, kNavy},
          {{590, 12}, {750, 12}, kNavy},
          {{640, 140}, {720, 140}, kNavy}},
         {{{330, 116}, 70, {400, 116}, {354, 50}}}},
        {TBoomPicture::SelfErecting3,
         "self-erecting 3: D 150 behind and 50 above T, guyed down; G 330 from W and 50 above the jib",
         {{{180, 66}, {330, 116}, clBlack},
          {{365, 20}, {180, 66}, clBlack},
          {{365, 20}, {695, 66}, clBlack},
          {{695, 66}, {800, 116}, clBlack},
          {{180, 190}, {180, 66}, kGrey},
          {{365, 12}, {695, 12}, kNavy},
          {{180, 150}, {330, 150}, kNavy}},
         {{{330, 116}, 70, {400, 116}, {354, 50}}}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawing d = Record(c.picture);
        for (const KeyLine& line : c.lines) {
            EXPECT_TRUE(HasLine(d, line.a, line.b, line.colour))
                << line.a.x() << "," << line.a.y() << " to " << line.b.x() << "," << line.b.y();
        }
        for (const KeyArc& arc : c.arcs) {
            const bool found = std::any_of(d.arcs.begin(), d.arcs.end(), [&arc](const DrawnArc& drawn) {
                return drawn.centre == arc.centre && drawn.radius == arc.radius && drawn.from == arc.from &&
                       drawn.to == arc.to;
            });
            EXPECT_TRUE(found) << "arc from " << arc.from.x() << "," << arc.from.y();
            // Each angle arc carries arrow heads at both of its ends, like the dimension lines.
            EXPECT_TRUE(ArrowAt(d, arc.from));
            EXPECT_TRUE(ArrowAt(d, arc.to));
        }
        // Dimension lines carry arrow heads at both ends.
        for (const KeyLine& line : c.lines)
            if (line.colour == kNavy) {
                EXPECT_TRUE(ArrowAt(d, line.a) && ArrowAt(d, line.b)) << line.a.x() << "," << line.a.y();
            }
    }
}

TEST(BoomPictures, EverythingDrawnLiesInThePicture)
{
    for (const PictureEdits& p : AllPictures()) {
        SCOPED_TRACE(p.image);
        // The frame is the picture's own size, placed at the origin.
        const QRect frame(QPoint(), BoomPictureSize(p.picture));
        const Drawing d = Record(p.picture);
        // Only dimensions, arrows, arcs and texts are held to the frame; member lines in other
        // colours are not checked here.
        for (const DrawnLine& line : d.lines)
            if (line.colour == kNavy) {
                EXPECT_TRUE(frame.contains(line.a) && frame.contains(line.b))
                    << line.a.x() << "," << line.a.y() << " " << line.b.x() << "," << line.b.y();
            }
        for (const std::vector<QPoint>& arrow : d.navyPolygons)
            for (const QPoint& corner : arrow)
                EXPECT_TRUE(frame.contains(corner)) << corner.x() << "," << corner.y();
        for (const DrawnArc& arc : d.arcs) {
            EXPECT_TRUE(frame.contains(arc.from) && frame.contains(arc.to));
        }
        for (const DrawnText& text : d.texts)
            EXPECT_TRUE(frame.contains(text.box)) << text.text.toStdString();
    }
    // The mast picture is narrower than the four pictures listed after it, which share one size.
    EXPECT_EQ(BoomPictureSize(TBoomPicture::SuperliftMast), QSize(420, 190));
    for (const TBoomPicture picture : {TBoomPicture::LuffingJib0, TBoomPicture::LuffingJib2,
                                       TBoomPicture::SelfErecting2, TBoomPicture::SelfErecting3})
        EXPECT_EQ(BoomPictureSize(picture), QSize(820, 190));
}

TEST(BoomPictures, RenderedWithMachineMembersRopesAndDimensions)
{
    struct Case {
        TBoomPicture picture;
        // Pixels, each with the colour it must have in the rendered image.
        std::initializer_list<PixelProbe> probes;
    };
    // The platform under the boom foot runs 6 to 18 below it, grey rear ballast above it at the
    // back; the tower's chords stand 5 either side of its axis x 330, the jib's 5 above and under
    // y 116.
    const Case cases[] = {
        {TBoomPicture::SuperliftMast, {{120, 168, kSilver}, {75, 160, 0xA4A0A0}, {400, 100, clWhite}}},
        {TBoomPicture::LuffingJib0, {{200, 182, kSilver}, {100, 156, clWhite}, {600, 150, clWhite}}},
        {TBoomPicture::LuffingJib1, {{200, 182, kSilver}, {100, 156, kNavy}, {600, 150, clWhite}}},
        {TBoomPicture::LuffingJib2, {{200, 182, kSilver}, {130, 156, kNavy}, {600, 150, clWhite}}},
        {TBoomPicture::SelfErecting1,
         {{325, 175, clBlack}, {600, 111, clBlack}, {345, 140, kNavy}, {50, 150, clWhite}}},
        {TBoomPicture::SelfErecting2,
         {{335, 175, clBlack}, {600, 121, clBlack}, {400, 12, kNavy}, {50, 150, clWhite}}},
        {TBoomPicture::SelfErecting3,
         {{325, 175, clBlack}, {180, 175, kGrey}, {340, 140, kNavy}, {50, 30, clWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.picture));
        // BoomPicture renders the same drawing into an image of the picture's size.
        const QImage image = BoomPicture(c.picture);
        ASSERT_EQ(image.size(), BoomPictureSize(c.picture));
        ExpectPixels(image, c.probes);
    }
    // The ropes are drawn in grey: the mast's guy to the boom head, the luffing jib's guy to its head.
    EXPECT_TRUE(PaintedNear(BoomPicture(TBoomPicture::SuperliftMast), 268, 26, kGrey));
    EXPECT_TRUE(PaintedNear(BoomPicture(TBoomPicture::LuffingJib1), 540, 39, kGrey));
    // Without a style the luffing jib shows no dimension at all.
    EXPECT_EQ(PaintedCount(BoomPicture(TBoomPicture::LuffingJib0), kNavy), 0);
}

// ---- The pages: pictures with their edits ----

TEST(BoomPicturePages, EditsMadeInTheOrderOfTheirNumbersOverThePicture)
{
    for (const PictureEdits& p : AllPictures()) {
        SCOPED_TRACE(p.image);
        std::unique_ptr<QWidget> page(NewBoomPicturePage(nullptr, p.picture));
        EXPECT_EQ(page->size(), BoomPictureSize(p.picture));
        auto* image = page->findChild<QLabel*>(p.image);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->geometry(), QRect(QPoint(), BoomPictureSize(p.picture)));
        // The label's pixmap must equal a fresh render pixel for pixel. Both images are converted
        // to one format, so a difference of format alone does not fail the test.
        EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  BoomPicture(p.picture).convertToFormat(QImage::Format_RGB32));
        // findChildren lists direct children in the order they were added, so this index order is
        // the order in which the page made the edits.
        const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), qsizetype(p.edits.size()));
        for (size_t i = 0; i < p.edits.size(); ++i) {
            EXPECT_EQ(edits[qsizetype(i)]->objectName(), p.edits[i].first);
            EXPECT_EQ(edits[qsizetype(i)]->accessibleName(), p.edits[i].second);
            EXPECT_EQ(edits[qsizetype(i)]->height(), BoomPictureEditHeight);
            EXPECT_EQ(edits[qsizetype(i)]->width(),
                      IsAngle(edits[qsizetype(i)]) ? BoomPictureAngleEditWidth : BoomPictureEditWidth);
        }
    }
}

TEST(BoomPicturePages, EachEditLiesOnItsOwnDimensionBesideItsTag)
{
    for (const PictureEdits& p : AllPictures()) {
        SCOPED_TRACE(p.image);
        std::unique_ptr<QWidget> page(NewBoomPicturePage(nullptr, p.picture));
        const Drawing d = Record(p.picture);
        const std::vector<DrawnLine> lines = DimensionLines(d);
        // Each dimension line and each arc may be claimed by one edit only.
        std::set<int> usedLines, usedArcs;
        for (const auto& [name, tag] : p.edits) {
            SCOPED_TRACE(name);
            auto* edit = page->findChild<QLineEdit*>(name);
            ASSERT_NE(edit, nullptr);
            const QRect block = EditBlock(edit);
            const QPointF centre = QRectF(block).center();
            // Under the edit's middle runs its dimension, whose two ends the edit leaves in sight.
            std::optional<int> line, arc;
            for (size_t i = 0; i < lines.size(); ++i) {
                const auto [distance, along] = FromSegment(centre, lines[i].a, lines[i].b);
                // A match needs the block's centre within 1.5 pixels of the line and its foot
                // strictly between the ends. Neither end may lie inside the block, so both arrows
                // stay visible.
                if (distance <= 1.5 && along > 0 && along < 1 && !block.contains(lines[i].a) &&
                    !block.contains(lines[i].b))
                    line = int(i);
            }
            if (IsAngle(edit)) {
                for (size_t i = 0; i < d.arcs.size(); ++i) {
                    const DrawnArc& a = d.arcs[i];
                    // For an arc, the centre must lie within 1.5 pixels of the radius, at a screen
                    // angle between those of from and to. That assumes from has the smaller angle,
                    // as with the counter-clockwise arcs listed in the first test.
                    const double radius = std::hypot(centre.x() - a.centre.x(), centre.y() - a.centre.y());
                    const double at = ScreenAngle(a.centre, centre);
                    if (std::abs(radius - a.radius) <= 1.5 && at > ScreenAngle(a.centre, a.from) &&
                        at < ScreenAngle(a.centre, a.to) && !block.contains(a.from) && !block.contains(a.to))
                        arc = int(i);
                }
                ASSERT_TRUE(arc.has_value()) << "no angle arc under " << centre.x() << "," << centre.y();
                EXPECT_TRUE(usedArcs.insert(*arc).second) << "arc shared with another edit";
            } else {
                ASSERT_TRUE(line.has_value())
                    << "no dimension line under " << centre.x() << "," << centre.y();
                EXPECT_TRUE(usedLines.insert(*line).second) << "line shared with another edit";
            }
            // The tag stands right beside the edit, touching nothing else it could be read with.
            const auto text = std::find_if(d.texts.begin(), d.texts.end(),
                                           [&tag](const DrawnText& t) { return t.text == tag; });
            ASSERT_NE(text, d.texts.end()) << tag.toStdString();
            EXPECT_EQ(std::count_if(d.texts.begin(), d.texts.end(),
                                    [&tag](const DrawnText& t) { return t.text == tag; }),
                      1);
            EXPECT_FALSE(text->box.intersects(block));
            EXPECT_TRUE(text->box.adjusted(-4, -4, 4, 4).intersects(block)) << tag.toStdString();
        }
        // Together with the count of one for each tag, this leaves no text without an edit.
        EXPECT_EQ(d.texts.size(), p.edits.size()) << "one tag for each edit";
        // Every dimension belongs to an edit.
        EXPECT_EQ(usedLines.size(), lines.size());
        EXPECT_EQ(usedArcs.size(), d.arcs.size());
    }
}

TEST(BoomPicturePages, EditsAndTagsCoverNoMember)
{
    for (const PictureEdits& p : AllPictures()) {
        SCOPED_TRACE(p.image);
        std::unique_ptr<QWidget> page(NewBoomPicturePage(nullptr, p.picture));
        const QImage image = BoomPicture(p.picture);
        const Drawing d = Record(p.picture);
        const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
        std::vector<QRect> covers;
        for (QLineEdit* edit : edits) {
            const std::string name = edit->objectName().toStdString();
            const QRect block = EditBlock(edit);
            // The block must lie inside the image before its pixels are read below.
            ASSERT_TRUE(image.rect().contains(block)) << name;
            // Only white ground and navy dimensions under the edit and its "°".
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x) {
                    const int colour = PixelColor(image, x, y);
                    // ASSERT stops at the first covering pixel, so a picture reports one failure
                    // rather than one per pixel.
                    ASSERT_TRUE(colour == clWhite || colour == kNavy) << name << " covers " << x << "," << y;
                }
            covers.push_back(block);
        }
        for (const DrawnText& text : d.texts) {
            // The tags stand on white ground, which would hide a member under them.
            for (const DrawnLine& line : d.lines)
                if (line.colour != kNavy) {
                    EXPECT_FALSE(Crosses(line, text.box)) << text.text.toStdString() << " hides a member";
                }
            covers.push_back(text.box);
        }
        // All edit blocks and tag boxes are compared in pairs, so no two edits, no two tags, and
        // no edit and tag overlap.
        for (size_t i = 0; i < covers.size(); ++i)
            for (size_t j = i + 1; j < covers.size(); ++j)
                EXPECT_FALSE(covers[i].intersects(covers[j])) << i << " and " << j << " overlap";
    }
}

TEST(BoomPicturePages, AngleEditsCarryADegreeLabelRightBesideThem)
{
    for (const PictureEdits& p : AllPictures()) {
        SCOPED_TRACE(p.image);
        std::unique_ptr<QWidget> page(NewBoomPicturePage(nullptr, p.picture));
        QList<QLabel*> degrees;
        // Labels without a pixmap are taken as degree labels; the picture label is the one with a
        // pixmap.
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->pixmap().isNull())
                degrees << label;
        int angles = 0;
        for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
            if (!IsAngle(edit))
                continue;
            ++angles;
            // The degree label must start at most 3 pixels right of the edit, on the same row and
            // at the same height.
            const auto beside = std::find_if(degrees.begin(), degrees.end(), [edit](QLabel* label) {
                return label->x() > edit->geometry().right() && label->x() - edit->geometry().right() <= 3 &&
                       label->y() == edit->y() && label->height() == edit->height();
            });
            ASSERT_NE(beside, degrees.end()) << edit->objectName().toStdString();
            EXPECT_EQ((*beside)->text(), QString::fromUtf8("\u00B0"));
            EXPECT_LE((*beside)->geometry().right(), EditBlock(edit).right());
        }
        // Every label without a pixmap belongs to an angle edit.
        EXPECT_EQ(degrees.size(), angles);
        // Luffing jib 1 has two angles, the mast and luffing jib 0 have none, and each
        // self-erecting picture and luffing jib 2 has one.
        EXPECT_EQ(angles, p.picture == TBoomPicture::LuffingJib1 ? 2
                          : p.picture == TBoomPicture::SuperliftMast || p.picture == TBoomPicture::LuffingJib0
                              ? 0
                              : 1);
    }
}

// ---- In the crane editor ----

// A page of the boom sheet: the sheet, its style list and the style that shows the picture.
struct BoomPage {
    const char* name;
    // Pointer to the TFormCrane member holding the sheet, read as form->*sheet.
    QWidget* TFormCrane::*sheet;
    QComboBox* TFormCrane::*style; // none for the mast sheet
    // The style's index in the list, which is also the page's index in the stacked widget holding
    // the pictures, as the first editor test checks.
    int index;
    TBoomPicture picture;
};

// The self-erecting styles are numbered from 1; index 0 of that list is the page with no picture,
// checked to be empty below.
const BoomPage kPages[] = {
    {"addon", &TFormCrane::tsAddOn, nullptr, 0, TBoomPicture::SuperliftMast},
    {"luffingjib0", &TFormCrane::tsLuffingJib, &TFormCrane::cbbLuffingJibType, 0, TBoomPicture::LuffingJib0},
    {"luffingjib1", &TFormCrane::tsLuffingJib, &TFormCrane::cbbLuffingJibType, 1, TBoomPicture::LuffingJib1},
    {"luffingjib2", &TFormCrane::tsLuffingJib, &TFormCrane::cbbLuffingJibType, 2, TBoomPicture::LuffingJib2},
    {"selferecting1", &TFormCrane::tsSelferrectionMobileCrane, &TFormCrane::cbbSelferectingMobileCranes, 1,
     TBoomPicture::SelfErecting1},
    {"selferecting2", &TFormCrane::tsSelferrectionMobileCrane, &TFormCrane::cbbSelferectingMobileCranes, 2,
     TBoomPicture::SelfErecting2},
    {"selferecting3", &TFormCrane::tsSelferrectionMobileCrane, &TFormCrane::cbbSelferectingMobileCranes, 3,
     TBoomPicture::SelfErecting3},
};

const PictureEdits& EditsOf(TBoomPicture picture)
{
    for (const PictureEdits& p : AllPictures())
        if (p.picture == picture)
            return p;
    // Falls back to the first picture when none matches.
    return AllPictures().front();
}

class CraneEditorBoomPictures : public LoadedCraneEditorTest {
protected:
    // Shows the page as the user reaches it: the measurements, the boom sheet, the sheet of the
    // page, and its style chosen in the list.
    void Show(const BoomPage& page)
    {
        form->show();
        form->pgKrandaten->setCurrentWidget(form->TabSheetMeasurements);
        form->pcAbmessungen->setCurrentWidget(form->tsBoom);
        QWidget* sheet = form.get()->*page.sheet;
        form->pgcBoom->setTabVisible(form->pgcBoom->indexOf(sheet), true);
        form->pgcBoom->setCurrentWidget(sheet);
        if (page.style) {
            QComboBox* style = form.get()->*page.style;
            if (style->currentIndex() != page.index) {
                style->setCurrentIndex(page.index);
                // setCurrentIndex alone does not emit activated, which Qt sends only on a user's
                // choice. It is emitted by hand so that the form's handling of a choice runs, and
                // it is skipped when the style is already chosen.
                emit style->activated(page.index);
            }
        }
        // processEvents lets layouts and deferred updates settle before the checks.
        QApplication::processEvents();
    }
    QLineEdit* Edit(const char* name) const { return EditOf(form.get(), name); }
};

TEST_F(CraneEditorBoomPictures, EachEditIsFoundByNameOnThePictureOfItsStyle)
{
    // The record sets no luffing jib or self-erecting style, yet the edits of every picture must
    // already exist.
    ASSERT_NO_FATAL_FAILURE(LoadCrane("MN:0.00,0.00,0.00;RA:0,0,,;RD:0.00;BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;AB:;"));
    for (const BoomPage& page : kPages) {
        SCOPED_TRACE(page.name);
        const PictureEdits& p = EditsOf(page.picture);
        QWidget* sheet = form.get()->*page.sheet;
        auto* picture = form->findChild<QLabel*>(p.image);
        ASSERT_NE(picture, nullptr);
        // The page is the picture label's parent, and each edit of the picture must sit directly
        // on it.
        QWidget* onPage = picture->parentWidget();
        EXPECT_TRUE(sheet->isAncestorOf(onPage));
        if (page.style) {
            // On a sheet with a style list, the page lives in a QStackedWidget at the style's
            // index.
            auto* book = qobject_cast<QStackedWidget*>(onPage->parentWidget());
            ASSERT_NE(book, nullptr);
            EXPECT_EQ(book->indexOf(onPage), page.index);
        }
        for (const auto& [name, tag] : p.edits) {
            QLineEdit* edit = Edit(name);
            ASSERT_NE(edit, nullptr) << name;
            EXPECT_EQ(edit->parentWidget(), onPage) << name;
            // The name is unique across the whole form, so a lookup by name finds this edit alone.
            EXPECT_EQ(form->findChildren<QLineEdit*>(name).size(), 1) << name;
        }
    }
    // The page without a self-erecting style stays empty.
    EXPECT_TRUE(form->nbcbbSelferectingMobileCranes->widget(0)->findChildren<QWidget*>().isEmpty());
}

TEST_F(CraneEditorBoomPictures, TypingIntoAPictureEditStoresTheBoomRecord)
{
    // The C locale makes the point the decimal separator for the typed values.
    LocaleGuard locale(QLocale::c());
    ASSERT_NO_FATAL_FAILURE(LoadCrane("MN:0.00,0.00,0.00;RA:0,0,,;RD:0.00;BM:1.00,0.80;SL:3.50,12.00;"
              "LJib:1,9.00,7.00,4.00,45.00,35.00;SEMC:2,1,2,3,4,5,6,7,8,9,10,11,12,13,75;AB:;"));
    struct Case {
        const BoomPage& page;
        const char* edit;
        const char* typed;
        const char* stored;
    };
    // The cases run in order on one form, so each expected record includes the earlier changes.
    // For example, after Lenth1 becomes 12.5, the Angle2 case still shows 12.5.
    const Case cases[] = {
        {kPages[2], "edtLufJibStyle1_Lenth1", "12.5", "LJib:1,12.5,7.00,4.00,45.00,35.00;"},
        {kPages[2], "edtLufJibStyle1_Angle2", "30", "LJib:1,12.5,7.00,4.00,45.00,30;"},
        {kPages[0], "edtSLLength", "8", "SL:3.50,8;"},
        {kPages[5], "edtSelfMobStyle2_Length13", "2.25",
         "SEMC:2,1.00,2.00,3.00,4.00,5.00,6.00,7.00,8.00,9.00,10.00,11.00,12.00,2.25,75.00;"},
        {kPages[5], "edtSelfMobStyle2_Angle1", "80",
         "SEMC:2,1.00,2.00,3.00,4.00,5.00,6.00,7.00,8.00,9.00,10.00,11.00,12.00,2.25,80;"},
        // A new style stores what its page's edits show.
        {kPages[3], "edtLufJibStyle2_Length2", "6", "LJib:2,0.7,6,0.7;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Show(c.page);
        QLineEdit* edit = Edit(c.edit);
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(edit->isVisible());
        ASSERT_NO_FATAL_FAILURE(GiveFocus(edit, Qt::OtherFocusReason));
        // Modified is cleared before each case, so the check below sees this case's typing alone.
        form->Modified = false;
        // Ctrl+A selects the edit's text, so that the typing replaces it.
        ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_A, Qt::ControlModifier));
        // Letters are kept out as on every number edit of the editor.
        ASSERT_NO_FATAL_FAILURE(TypeText(QString("x") + c.typed));
        EXPECT_EQ(edit->text(), c.typed);
        EXPECT_TRUE(form->Modified);
        // The case's segment must appear in what Stored returns, which is printed in full on
        // failure.
        EXPECT_TRUE(Stored().contains(c.stored)) << Stored().toStdString();
    }
}

TEST_F(CraneEditorBoomPictures, TabGoesThroughAPictureInTheOrderOfTheNumbers)
{
    ASSERT_NO_FATAL_FAILURE(LoadCrane("MN:0.00,0.00,0.00;RA:0,0,,;RD:0.00;AB:;"));
    for (const BoomPage& page : kPages) {
        const PictureEdits& p = EditsOf(page.picture);
        // LuffingJib0 has no edits and is skipped.
        if (p.edits.empty())
            continue;
        SCOPED_TRACE(page.name);
        Show(page);
        // Focus starts on the first edit, and each Tab must land on the next edit in the list.
        ASSERT_NO_FATAL_FAILURE(GiveFocus(Edit(p.edits.front().first), Qt::OtherFocusReason));
        for (size_t i = 1; i < p.edits.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Tab));
            ASSERT_EQ(QApplication::focusWidget(), Edit(p.edits[i].first)) << p.edits[i].first;
        }
    }
}

// The editor at the size it opens with, in both languages: every page of a picture shows it whole,
// with its style list beside it, and the form needs no scrolling for it.
class CraneEditorAtItsSize : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form = std::make_unique<TFormCrane>();
    }
    void TearDown() override
    {
        // The form is released before the main window's teardown, the reverse of the order in
        // SetUp.
        form.reset();
        MainWindowTest::TearDown();
    }
    // Unlike the fixture above, this sets the style and emits activated every time, even when the
    // style is already chosen.
    void Show(const BoomPage& page)
    {
        form->show();
        form->pgKrandaten->setCurrentWidget(form->TabSheetMeasurements);
        form->pcAbmessungen->setCurrentWidget(form->tsBoom);
        QWidget* sheet = form.get()->*page.sheet;
        form->pgcBoom->setTabVisible(form->pgcBoom->indexOf(sheet), true);
        form->pgcBoom->setCurrentWidget(sheet);
        if (page.style) {
            (form.get()->*page.style)->setCurrentIndex(page.index);
            emit(form.get()->*page.style)->activated(page.index);
        }
        QApplication::processEvents();
    }
    QLineEdit* Edit(const char* name) const { return EditOf(form.get(), name); }
    static bool WhollyInSight(const QWidget* widget)
    {
        // Wholly in sight means visible, with a visible region whose bounding rect is the full
        // rect, so no part is clipped or obscured.
        return widget->isVisible() && widget->visibleRegion().boundingRect() == widget->rect();
    }

    std::unique_ptr<TFormCrane> form;
};

TEST_F(CraneEditorAtItsSize, PicturesAndTheirEditsAreShownWhole)
{
    // The form opens at 1000 x 680, and every check below holds at that size.
    ASSERT_EQ(form->size(), QSize(1000, 680));
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        // English runs first. For German, the main window's button switches the language, and then
        // the form relabels itself.
        if (QLatin1String(language) == QLatin1String("de")) {
            main->btnGerman->click();
            form->ApplyLanguage();
        }
        for (const BoomPage& page : kPages) {
            SCOPED_TRACE(page.name);
            Show(page);
            const PictureEdits& p = EditsOf(page.picture);
            auto* picture = form->findChild<QLabel*>(p.image);
            EXPECT_TRUE(WhollyInSight(picture));
            for (const auto& [name, tag] : p.edits)
                EXPECT_TRUE(WhollyInSight(Edit(name))) << name;
            if (page.style) {
                QComboBox* style = form.get()->*page.style;
                EXPECT_TRUE(WhollyInSight(style));
                // The style's label beside the picture, its caption not cut.
                auto* label = style->parentWidget()->findChild<QLabel*>(
                    page.style == &TFormCrane::cbbLuffingJibType ? "lblLuffingJibStyle" : "lbl4");
                ASSERT_NE(label, nullptr);
                EXPECT_TRUE(WhollyInSight(label));
                EXPECT_GE(label->width(), label->sizeHint().width());
                // The list ends left of where the picture starts, both measured in the coordinates
                // of the list's parent.
                EXPECT_LT(style->geometry().right(), picture->mapTo(style->parentWidget(), QPoint()).x());
            }
            // A maximum of 0 means the form's scroll area has nothing to scroll.
            EXPECT_EQ(form->findChild<QScrollArea*>("sbxForm")->verticalScrollBar()->maximum(), 0);
        }
    }
}

// With PELVANO_SCREENSHOTS set to a folder, the editor is saved there at its size with each page of
// a picture, in English and German: boompage-luffingjib1-en.png and so on, for a look by eye.
TEST_F(CraneEditorAtItsSize, Screenshots)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "PELVANO_SCREENSHOTS not set";
    // Values such as a user types, so that the edits show what they hold.
    for (const PictureEdits& p : AllPictures())
        for (size_t i = 0; i < p.edits.size(); ++i)
            EditOf(form.get(), p.edits[i].first)->setText(QString::number(2.5 + 1.25 * double(i), 'f', 2));
    for (const char* language : {"en", "de"}) {
        if (QLatin1String(language) == QLatin1String("de")) {
            main->btnGerman->click();
            form->ApplyLanguage();
        }
        for (const BoomPage& page : kPages) {
            Show(page);
            // One file per page and language is written to the given folder.
            form->grab().save(QDir(folder).filePath(QString("boompage-%1-%2.png").arg(page.name, language)));
        }
    }
}

} // namespace
