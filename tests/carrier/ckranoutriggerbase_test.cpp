#include "carrier/ckranoutriggerbase.h"

#include "app/clanguage.h"
#include "controls/tcolors.h"
#include "controls/trecordingcanvas.h"
#include "crane/kranrecords.h"
#include "crane/unit_crane.h"
#include "support/image_probe.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace outriggertest {

// Stands in for the crane editor: the outrigger controls by their names.
class TFormCrane : public QWidget {
    Q_OBJECT
public:
    TFormCrane() {
        auto* type = new QComboBox(this);
        type->setObjectName("cboOutriggerBaseType");
        type->addItems({"0", "1", "2", "3", "4"});
        for (const char* name :
             {"edtOutrigger1_1", "edtOutrigger1_2", "edtOutrigger1_3", "edtOutrigger1_4",
              "edtOutrigger2Angle", "edtOutrigger2_1", "edtOutrigger2_2", "edtOutrigger3Angle",
              "edtOutrigger3_1", "edtOutrigger3_2", "edtOutrigger3_3"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(name);
        }
    }
    QString Text(const char* name) const { return findChild<QLineEdit*>(name)->text(); }
    QComboBox* Type() const { return findChild<QComboBox*>("cboOutriggerBaseType"); }

    QList<QObject*> typeChanges;

public slots:
    void cboChassisTypeChange(QObject* sender) { typeChanges.append(sender); }
};

} // namespace outriggertest

namespace {

using outriggertest::TFormCrane;

QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

const QStringList kCodes{"-1", "-11", "-12", "-13", "-14", "-15", "-2", "-21", "-22", "-23", "-24", "-25"};

TEST(OutriggerBaseCombo, ListEntriesComeFirstThenTheCodes) {
    LocaleGuard german(GermanLocale());
    struct Case {
        const char* list;
        QStringList entries;
    };
    // The list is cut like lines: a closing ";" opens no entry, an empty one inside is kept.
    const Case cases[] = {
        {"6,00;8,50", {"6,00", "8,50"}},      {"", {}},         {"6,00;", {"6,00"}},
        {"6,00;;8,50", {"6,00", "", "8,50"}}, {"7,2", {"7,2"}},
    };
    QComboBox combo;
    combo.addItems({"old", "items"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        FillOutriggerBaseCombo(&combo, c.list);
        EXPECT_EQ(Items(combo), c.entries + kCodes);
    }
    FillOutriggerBaseCombo(&combo, "6,00;8,50");
    EXPECT_EQ(combo.count(), 14);
    FillOutriggerBaseCombo(nullptr, "6"); // no combo: nothing to fill, no crash
}

// ---- AS record ----

struct RecordCase {
    const char* record;
    int type;
    double angle, d1, d2, d3, d4; // fields are 9 before the reading
    const char* written;          // after FillForm and WriteRecord
};

const RecordCase kRecordCases[] = {
    // Type 3 keeps its front distance (Distance2) first.
    {"AS:3,45,1.2,3.4,5.6", 3, 45, 3.4, 1.2, 5.6, 9, "AS:3,45.0,1.20,3.40,5.60;"},
    {"AS:1,1,2,3,4,7", 1, 9, 1, 2, 3, 4, "AS:1,1.00,2.00,3.00,4.00;"},
    {"AS:4,1.23456,,x,4", 4, 9, 1.235, 0, 9, 9, "AS:4,1.235,0.00,9.00,9.00;"},
    {"AS:2,30.5,2,3,4", 2, 30.5, 2, 3, 9, 9, "AS:2,30.5,2.00,3.00;"},
    {"AS:2,7.125,-1", 2, 7.125, -1, 9, 9, 9, "AS:2,7.13,-1.00,9.00;"},
    {"AS:3,1e999,1", 3, 9, 9, 9, 9, 9, "AS:3,9.0,9.00,9.00,9.00;"},
    {"AS:0", 0, 9, 9, 9, 9, 9, "AS:0;"},
    {"AS:1", 1, 9, 9, 9, 9, 9, "AS:1,9.00,9.00,9.00,9.00;"},
    // A type the picker does not list goes back as it was read.
    {"AS:x,1,2", -1, 9, 9, 9, 9, 9, "AS:x,1,2;"},
    {"AS:5,1,2", 5, 9, 9, 9, 9, 9, "AS:5,1,2;"},
    {"AS:-2,,7", -2, 9, 9, 9, 9, 9, "AS:-2,,7;"},
    // Without a type the record names none.
    {"AS", -1, 9, 9, 9, 9, 9, ""},
    {"AS:,1", -1, 9, 9, 9, 9, 9, ""},
};

class OutriggerRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(OutriggerRecord, ReadFilledAndWrittenBackUnderBothLocales) {
    const RecordCase& c = GetParam();
    for (const QLocale& locale : {GermanLocale(), QLocale::c()}) {
        LocaleGuard guard(locale);
        SCOPED_TRACE(locale.name().toStdString());
        cKranOutriggerbase base;
        base.Angle = base.Distance1 = base.Distance2 = base.Distance3 = base.Distance4 = 9;
        base.ReadRecord(SplitRecordItems(c.record));
        EXPECT_EQ(base.Type, c.type);
        EXPECT_DOUBLE_EQ(base.Angle, c.angle);
        EXPECT_DOUBLE_EQ(base.Distance1, c.d1);
        EXPECT_DOUBLE_EQ(base.Distance2, c.d2);
        EXPECT_DOUBLE_EQ(base.Distance3, c.d3);
        EXPECT_DOUBLE_EQ(base.Distance4, c.d4);

        TFormCrane form;
        base.FillForm(&form);
        EXPECT_EQ(form.typeChanges, QList<QObject*>{form.Type()});
        EXPECT_EQ(base.WriteRecord(&form), c.written);
    }
}

INSTANTIATE_TEST_SUITE_P(OutriggerBase, OutriggerRecord, ::testing::ValuesIn(kRecordCases));

TEST(OutriggerBase, FillsTheEditsOfItsTypeInDisplayForm) {
    LocaleGuard german(GermanLocale());
    cKranOutriggerbase base;
    base.ReadRecord(SplitRecordItems("AS:3,45,1.2,3.4,5.6"));
    TFormCrane form;
    base.FillForm(&form);
    EXPECT_EQ(form.Type()->currentIndex(), 3);
    EXPECT_EQ(form.Text("edtOutrigger3Angle"), "45,0");
    EXPECT_EQ(form.Text("edtOutrigger3_1"), "1,20");
    EXPECT_EQ(form.Text("edtOutrigger3_2"), "3,40");
    EXPECT_EQ(form.Text("edtOutrigger3_3"), "5,60");
    EXPECT_EQ(form.Text("edtOutrigger1_1"), ""); // other types' edits untouched
    EXPECT_EQ(form.Text("edtOutrigger2Angle"), "");
}

TEST(OutriggerBase, ConstructedWithoutTypeAndClearedKeepingTypeColourAndSpread) {
    cKranOutriggerbase base;
    EXPECT_EQ(base.Type, -1);
    EXPECT_EQ(base.Color, 0x808080);
    EXPECT_EQ(base.PreviewSpread, -1.0);
    base.ReadRecord(SplitRecordItems("AS:2,30,1,2"));
    base.Color = 0x123456;
    base.PreviewSpread = 6;
    base.Unit = 1;
    base.Clear();
    EXPECT_EQ(base.Type, 2);
    EXPECT_EQ(base.Color, 0x123456);
    EXPECT_EQ(base.PreviewSpread, 6.0);
    EXPECT_EQ(base.Unit, 1);
    EXPECT_EQ(base.Angle, 0.0);
    EXPECT_EQ(base.Distance1, 0.0);
    EXPECT_EQ(base.Distance2, 0.0);
}

TEST(OutriggerBase, AnotherFormIsNeitherFilledNorRead) {
    cKranOutriggerbase base;
    base.ReadRecord(SplitRecordItems("AS:1,1,2,3,4"));
    QWidget other;
    auto* type = new QComboBox(&other);
    type->setObjectName("cboOutriggerBaseType");
    type->addItems({"0", "1"});
    base.FillForm(&other);
    EXPECT_EQ(type->currentIndex(), 0);
    type->setCurrentIndex(1);
    EXPECT_EQ(base.WriteRecord(&other), "");
    EXPECT_EQ(base.WriteRecord(nullptr), "");
    base.FillForm(nullptr);
}

// ---- Outrigger base values ----

struct ValueTextCase {
    double value;
    const char* english; // C locale
    const char* german;  // German locale
};

const ValueTextCase kValueTexts[] = {
    {-11.7, "none 14.00 R 25", "kein 14.00 R 25"},
    {-0.5, "", ""},
    {-3, "", ""},
    {0, "0.00", "0,00"},
    {7.125, "7.125", "7,125"},
    {-1, "none", "kein"},
    {-2, "creep", "fahrbar"},
    {-15.2, "none 26.50 R 25", "kein 26.50 R 25"},
    {-21, "creep 14.00 R 25", "fahrbar 14.00 R 25"},
    {-25, "creep 26.50 R 25", "fahrbar 26.50 R 25"},
    {-20, "", ""},
    {-26, "", ""},
    {-1e300, "", ""},
};

class OutriggerBaseTexts : public MainWindowTest {};

TEST_F(OutriggerBaseTexts, CodesAndWidthsInBothLanguages) {
    for (const bool german : {false, true}) {
        main->Language->SetLanguage(german ? 1000 : 0);
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        for (const ValueTextCase& c : kValueTexts) {
            SCOPED_TRACE(c.value);
            EXPECT_EQ(OutriggerBaseValueText(c.value), german ? c.german : c.english);
        }
    }
    main->Language->SetLanguage(0);
    LocaleGuard c(QLocale::c());
    EXPECT_EQ(OutriggerBaseValueText(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(OutriggerBaseText("-11"), "none 14.00 R 25");
    EXPECT_EQ(OutriggerBaseText("6.5"), "6.50");
    EXPECT_EQ(OutriggerBaseText("abc"), "0.00");
    EXPECT_EQ(OutriggerBaseText(""), "0.00");
    LocaleGuard german(GermanLocale());
    EXPECT_EQ(OutriggerBaseText("6,5"), "6,50");
}

// ---- Drawing ----

// The Part's example crane: scale 20, origin (300.5, 200.25), distances 2, 3, 2.5, 3.5 m, spread
// 6 m (S/2 = 60 px), chassis 2.5 m wide (50 px), deck 24 px, clearance 10 px; m 3, l 6, pad 2 px.
constexpr double kScale = 20, kX = 300.5, kY = 200.25;

cKranOutriggerbase& Example(cKranOutriggerbase& base, int type, double angle = 0) {
    base.Type = type;
    base.Color = 0x0000FF;
    base.Angle = angle;
    base.Distance1 = 2;
    base.Distance2 = 3;
    base.Distance3 = 2.5;
    base.Distance4 = 3.5;
    base.PreviewSpread = 6;
    return base;
}

using Points = std::vector<int>;

std::vector<Points> Args(const TRecordingCanvas& canvas, const char* name) {
    std::vector<Points> args;
    for (const TCanvasCall& call : canvas.Calls(name))
        args.push_back(call.Args);
    return args;
}

void ExpectFiniteCalls(const TRecordingCanvas& canvas) {
    for (const TCanvasCall& call : canvas.Calls())
        for (int v : call.Args)
            EXPECT_LT(std::abs(v), 100000) << call.ToString().toStdString();
}

// Beam, jack and pad of one outrigger whose pad lies at x = q and whose chassis end is at x = p, in
// the elevation of the example (t 179, v 176, ground 200), worked out from the Part's 12 points.
Points Jack(int p, int q) {
    const int s = q < p ? 1 : -1, m = 3, l = 6;
    return {p,         179, q + s * m, 179, q + s * m, 176, q - s * m, 176, q - s * m, 196, q - s * l, 198,
            q - s * l, 200, q + s * l, 200, q + s * l, 198, q + s * m, 196, q + s * m, 185, p,         185};
}

struct SideCase {
    const char* name;
    double angle;
    bool behind;
    std::vector<Points> polygons;
};

// Turned by hand with x' = x c + y s + ox (1 - c) - oy s, y' = y c - x s + oy (1 - c) + ox s:
// at 0 the plan x stays; at 90 x' = y + 100.25 and the depth is 500.75 - x; at 30 (c 0.8660, s 0.5)
// the chassis ends and pads of the -y outriggers land at 330/313 (rear) and 226/209 (front), those
// of the +y side at 347/364 (rear) and 260/277 (front).
const SideCase kSideCases[] = {
    // At 0 the +y side is the near one: behind the body the -y pair, front (x 230) first.
    {"At0Behind", 0, true, {Jack(230, 230), Jack(350, 350)}},
    {"At0Front", 0, false, {Jack(240, 240), Jack(340, 340)}},
    // At 90 the +y pads lie at x 360 and are the far ones; front and rear coincide.
    {"At90Behind", 90, true, {Jack(325, 360), Jack(325, 360)}},
    {"At90Front", 90, false, {Jack(275, 240), Jack(275, 240)}},
    {"At30Behind", 30, true, {Jack(330, 313), Jack(226, 209)}},
    {"At30Front", 30, false, {Jack(347, 364), Jack(260, 277)}},
};

class OutriggerSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(OutriggerSide, PaintsThePairOfItsPass) {
    const SideCase& c = GetParam();
    cKranOutriggerbase base;
    TRecordingCanvas canvas;
    Example(base, 1).DrawSide(&canvas, kScale, kX, kY, c.angle, 50, 0, 24, 10, c.behind);
    EXPECT_EQ(Args(canvas, "Polygon"), c.polygons);
    for (const TCanvasCall& call : canvas.Calls("Polygon"))
        EXPECT_EQ(call.Brush.Color(), 0x0000FF);
}

INSTANTIATE_TEST_SUITE_P(OutriggerBase, OutriggerSide, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutriggerSide, StrutsOfType4AndSwungOutriggersOfType2) {
    TRecordingCanvas canvas;
    cKranOutriggerbase base;
    // Strut from 0.4 m above the chassis bottom (t = 200.25 - 10 - 8 = 182) down to the pad; m 4.
    Example(base, 4).DrawSide(&canvas, kScale, kX, kY, 0, 50, 0, 24, 10, false);
    EXPECT_EQ(Args(canvas, "Polygon"),
              (std::vector<Points>{
                  {244, 182, 244, 198, 246, 198, 246, 200, 234, 200, 234, 198, 236, 198, 236, 182},
                  {344, 182, 344, 198, 346, 198, 346, 200, 334, 200, 334, 198, 336, 198, 336, 182}}));

    // Type 2 at 45 degrees: dx = (60 - 25) / tan 45 = 35; the front pads at 300.5 - 40 - 35 = 225.
    canvas.ClearCalls();
    Example(base, 2, 45).DrawSide(&canvas, kScale, kX, kY, 0, 50, 0, 24, 10, true);
    EXPECT_EQ(Args(canvas, "Polygon"), (std::vector<Points>{Jack(260, 225), Jack(360, 395)}));
}

TEST(OutriggerSide, ImperialSizesInFeet) {
    // Scale 10, spread 18 ft: m trunc(0.15 * 3.28084 * 10) = 4, l 9, pad 6, beam drop 4; deck 30.
    TRecordingCanvas canvas;
    cKranOutriggerbase base;
    Example(base, 1).Unit = 1;
    base.PreviewSpread = 18;
    base.DrawSide(&canvas, 10, kX, kY, 0, 100, 0, 30, 12, false);
    EXPECT_EQ(Args(canvas, "Polygon"),
              (std::vector<Points>{{270, 174, 266, 174, 266, 170, 274, 170, 274, 194, 279, 197,
                                    279, 200, 261, 200, 261, 197, 266, 194, 266, 182, 270, 182},
                                   {320, 174, 316, 174, 316, 170, 324, 170, 324, 194, 329, 197,
                                    329, 200, 311, 200, 311, 197, 316, 194, 316, 182, 320, 182}}));
}

struct NothingCase {
    const char* name;
    int type;
    double angle, spread;
};

TEST(OutriggerBase, NothingDrawnWithoutSpreadTypeOrSwingAngle) {
    const NothingCase cases[] = {
        {"NoSpread", 1, 0, -1.0},       {"Type0", 0, 0, 6},
        {"NoType", -1, 0, 6},           {"Type5", 5, 0, 6},
        {"NoSpreadType2", 2, 45, -1.0}, {"NoSpreadType3", 3, 30, -1.0},
        {"NoSpreadType4", 4, 0, -1.0},
    };
    for (const NothingCase& c : cases) {
        SCOPED_TRACE(c.name);
        cKranOutriggerbase base;
        Example(base, c.type, c.angle).PreviewSpread = c.spread;
        TRecordingCanvas canvas;
        for (bool behind : {true, false})
            base.DrawSide(&canvas, kScale, kX, kY, 30, 50, 0, 24, 10, behind);
        base.DrawTop(&canvas, kScale, kX, kY, 30, 2.5);
        EXPECT_TRUE(canvas.Calls().empty()) << canvas.Calls().front().ToString().toStdString();
    }
    // Type 2 swung by less than a degree, or on a spread of 0, shows no outrigger in the elevation.
    for (auto [angle, spread] : {std::pair{0.5, 6.0}, std::pair{0.0, 6.0}, std::pair{45.0, 0.0}}) {
        cKranOutriggerbase base;
        Example(base, 2, angle).PreviewSpread = spread;
        TRecordingCanvas canvas;
        for (bool behind : {true, false})
            base.DrawSide(&canvas, kScale, kX, kY, 0, 50, 0, 24, 10, behind);
        EXPECT_TRUE(canvas.Calls().empty()) << angle << " " << spread;
    }
}

// ---- Plan ----

// Pad then beam of each straight outrigger at angle 0: rear +y (x 340), front +y (240), rear -y
// (350), front -y (230); pads 12 px around (x, 260) or (x, 140), beams 6 px wide reaching 6 px into
// the chassis sides at y 225 and 175.
const std::vector<Points> kPlanAt0 = {
    {334, 254, 334, 266, 346, 266, 346, 254}, {337, 263, 337, 219, 343, 219, 343, 263},
    {234, 254, 234, 266, 246, 266, 246, 254}, {237, 263, 237, 219, 243, 219, 243, 263},
    {344, 134, 344, 146, 356, 146, 356, 134}, {347, 137, 347, 181, 353, 181, 353, 137},
    {224, 134, 224, 146, 236, 146, 236, 134}, {227, 137, 227, 181, 233, 181, 233, 137},
};

struct TopCase {
    const char* name;
    double angle;
    double spread;
    double chassisWidth;
    std::vector<Points> polygons;
};

const TopCase kTopCases[] = {
    {"At0", 0, 6, 2.5, kPlanAt0},
    {"At360IsAt0", 360, 6, 2.5, kPlanAt0},
    // Odd pixel sizes: S 121 and W 51 halve to 60 and 25 as 120 and 50 do.
    {"OddWidths", 0, 6.05, 2.55, kPlanAt0},
    // At 90: x' = y + 100.25, y' = 500.75 - x.
    {"At90",
     90,
     6,
     2.5,
     {{354, 166, 366, 166, 366, 154, 354, 154},
      {363, 163, 319, 163, 319, 157, 363, 157},
      {354, 266, 366, 266, 366, 254, 354, 254},
      {363, 263, 319, 263, 319, 257, 363, 257},
      {234, 156, 246, 156, 246, 144, 234, 144},
      {237, 153, 281, 153, 281, 147, 237, 147},
      {234, 276, 246, 276, 246, 264, 234, 264},
      {237, 273, 281, 273, 281, 267, 237, 267}}},
    // At 30, each corner turned with c 0.866025, s 0.5 and truncated.
    {"At30",
     30,
     6,
     2.5,
     {{356, 230, 362, 240, 372, 234, 366, 224},
      {363, 236, 341, 198, 346, 195, 368, 233},
      {269, 280, 275, 290, 286, 284, 280, 274},
      {276, 286, 254, 248, 260, 245, 282, 283},
      {305, 121, 311, 131, 321, 125, 315, 115},
      {309, 122, 331, 160, 336, 157, 314, 119},
      {201, 181, 207, 191, 217, 185, 211, 175},
      {205, 182, 227, 220, 232, 217, 210, 179}}},
};

class OutriggerTop : public ::testing::TestWithParam<TopCase> {};

TEST_P(OutriggerTop, PadsAndBeamsOfTheStraightOutriggers) {
    const TopCase& c = GetParam();
    for (int type : {1, 4}) {
        SCOPED_TRACE(type);
        cKranOutriggerbase base;
        Example(base, type).PreviewSpread = c.spread;
        TRecordingCanvas canvas;
        base.DrawTop(&canvas, kScale, kX, kY, c.angle, c.chassisWidth);
        EXPECT_EQ(Args(canvas, "Polygon"), c.polygons);
        for (const TCanvasCall& call : canvas.Calls("Polygon"))
            EXPECT_EQ(call.Brush.Color(), 0x0000FF);
        EXPECT_EQ(canvas.Brush.Color(), clWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(OutriggerBase, OutriggerTop, ::testing::ValuesIn(kTopCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutriggerTop, ImperialPadsAreWiderButTheType2CircleIsNot) {
    cKranOutriggerbase base;
    Example(base, 1).Unit = 1;
    base.PreviewSpread = 18;
    TRecordingCanvas canvas;
    base.DrawTop(&canvas, 10, kX, kY, 0, 8);
    // Pad 2 * trunc(0.3 * 3.28084 * 10) = 38 px, beam 2 * 4 px.
    const std::vector<Points> polygons = Args(canvas, "Polygon");
    ASSERT_EQ(polygons.size(), 8u);
    EXPECT_EQ(polygons[0], (Points{311, 281, 311, 299, 329, 299, 329, 281}));
    EXPECT_EQ(polygons[1], (Points{316, 294, 316, 231, 324, 231, 324, 294}));

    canvas.ClearCalls();
    Example(base, 2, 45).Unit = 1;
    base.DrawTop(&canvas, kScale, kX, kY, 0, 2.5);
    ASSERT_FALSE(canvas.Calls("Ellipse").empty());
    EXPECT_EQ(canvas.Calls("Ellipse")[0].Args, (Points{217, 132, 233, 148})); // radius 0.4 * 20
}

TEST(OutriggerTop, SwingingArmsOfType2) {
    struct Case {
        double angle;
        std::vector<Points> ellipses, lines;
    };
    // Order front -y, rear -y, front +y, rear +y; pads on circles of radius 8 px, arm pen 8 px.
    const Case cases[] = {
        {0,
         {{217, 132, 233, 148}, {387, 132, 403, 148}, {217, 252, 233, 268}, {387, 252, 403, 268}},
         {{225, 140, 260, 175}, {395, 140, 360, 175}, {225, 260, 260, 225}, {395, 260, 360, 225}}},
        {30,
         {{196, 177, 212, 193}, {344, 92, 360, 108}, {256, 281, 272, 297}, {404, 196, 420, 212}},
         {{204, 185, 252, 198}, {352, 100, 339, 148}, {264, 289, 277, 241}, {412, 204, 364, 191}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        cKranOutriggerbase base;
        Example(base, 2, 45);
        TRecordingCanvas canvas;
        base.DrawTop(&canvas, kScale, kX, kY, c.angle, 2.5);
        EXPECT_EQ(Args(canvas, "Ellipse"), c.ellipses);
        const std::vector<TCanvasCall> moves = canvas.Calls("MoveTo"), lines = canvas.Calls("LineTo");
        ASSERT_EQ(moves.size(), 4u);
        ASSERT_EQ(lines.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ((Points{moves[i].Args[0], moves[i].Args[1], lines[i].Args[0], lines[i].Args[1]}),
                      c.lines[i]);
            EXPECT_EQ(lines[i].Pen.Width, 8);
            EXPECT_EQ(lines[i].Pen.Color, 0x0000FF);
        }
        for (const TCanvasCall& call : canvas.Calls("Ellipse")) {
            EXPECT_EQ(call.Pen, (TPen{clBlack, 1, psSolid}));
            EXPECT_EQ(call.Brush.Color(), 0x0000FF);
        }
        EXPECT_EQ(canvas.Pen, (TPen{clBlack, 1, psSolid}));
    }
}

TEST(OutriggerTop, Type3SwingsTheFrontPairOnly) {
    cKranOutriggerbase base;
    Example(base, 3, 30);
    TRecordingCanvas canvas;
    base.DrawTop(&canvas, kScale, kX, kY, 0, 2.5);
    // Rear -y (Distance1, x 340) and rear +y (Distance3, x 350) straight; the front pads at
    // 300.5 - 60 - 35 / tan 30 = 179.88, with arms of pen l = 6 to the chassis at x 240.
    EXPECT_EQ(Args(canvas, "Polygon"), (std::vector<Points>{{334, 134, 334, 146, 346, 146, 346, 134},
                                                            {337, 137, 337, 181, 343, 181, 343, 137},
                                                            {344, 254, 344, 266, 356, 266, 356, 254},
                                                            {347, 263, 347, 219, 353, 219, 353, 263},
                                                            {173, 134, 173, 146, 185, 146, 185, 134},
                                                            {173, 254, 173, 266, 185, 266, 185, 254}}));
    const std::vector<TCanvasCall> lines = canvas.Calls("LineTo");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].PenPos, QPoint(179, 140));
    EXPECT_EQ(lines[0].Args, (Points{240, 175}));
    EXPECT_EQ(lines[1].PenPos, QPoint(179, 260));
    EXPECT_EQ(lines[1].Args, (Points{240, 225}));
    EXPECT_EQ(lines[1].Pen.Width, 6);
    EXPECT_EQ(canvas.Pen, (TPen{clBlack, 1, psSolid}));

    // Angle 0: all four straight out, in both views.
    canvas.ClearCalls();
    Example(base, 3, 0).DrawTop(&canvas, kScale, kX, kY, 0, 2.5);
    EXPECT_EQ(canvas.Calls("LineTo")[0].PenPos, QPoint(240, 140));
    canvas.ClearCalls();
    base.DrawSide(&canvas, kScale, kX, kY, 0, 50, 0, 24, 10, false);
    EXPECT_EQ(Args(canvas, "Polygon"), (std::vector<Points>{Jack(240, 240), Jack(350, 350)}));
}

TEST(OutriggerBase, ValueWithoutPixelEndsOnlyItsOwnOutrigger) {
    // Tangent of 180 degrees is nearly zero: the swung front arms have no pixel; the rest is drawn.
    cKranOutriggerbase base;
    Example(base, 3, 180);
    TRecordingCanvas canvas;
    base.DrawTop(&canvas, kScale, kX, kY, 0, 2.5);
    EXPECT_EQ(canvas.Calls("Polygon").size(), 4u);
    EXPECT_TRUE(canvas.Calls("LineTo").empty());
    EXPECT_EQ(canvas.Pen, (TPen{clBlack, 1, psSolid}));
    ExpectFiniteCalls(canvas);

    // A huge distance loses the rear +y outrigger only.
    canvas.ClearCalls();
    Example(base, 1).Distance1 = 1e300;
    base.DrawTop(&canvas, kScale, kX, kY, 30, 2.5);
    EXPECT_EQ(canvas.Calls("Polygon").size(), 6u);
    for (bool behind : {true, false})
        base.DrawSide(&canvas, kScale, kX, kY, 0, 50, 0, 24, 10, behind);
    EXPECT_EQ(canvas.Calls("Polygon").size(), 6u + 3u);
    ExpectFiniteCalls(canvas);

    // Type 2 at 90 degrees: the offset is near zero, the arms straight out; at 180 no arm at all.
    canvas.ClearCalls();
    Example(base, 2, 90).DrawTop(&canvas, kScale, kX, kY, 0, 2.5);
    EXPECT_EQ(canvas.Calls("LineTo").size(), 4u);
    canvas.ClearCalls();
    Example(base, 2, 180).DrawTop(&canvas, kScale, kX, kY, 0, 2.5);
    for (bool behind : {true, false})
        base.DrawSide(&canvas, kScale, kX, kY, 0, 50, 0, 24, 10, behind);
    EXPECT_TRUE(canvas.Calls("Ellipse").empty());
    EXPECT_TRUE(canvas.Calls("Polygon").empty());
    EXPECT_EQ(canvas.Pen, (TPen{clBlack, 1, psSolid}));

    // A spread, scale or origin without pixels draws nothing.
    canvas.ClearCalls();
    Example(base, 1).PreviewSpread = 1e300;
    base.DrawTop(&canvas, kScale, kX, kY, 0, 2.5);
    base.DrawSide(&canvas, kScale, kX, kY, 0, 50, 0, 24, 10, true);
    Example(base, 1).DrawTop(&canvas, std::numeric_limits<double>::infinity(), kX, kY, 0, 2.5);
    base.DrawSide(&canvas, kScale, kX, std::numeric_limits<double>::quiet_NaN(), 0, 50, 0, 24, 10, false);
    EXPECT_TRUE(canvas.Calls().empty());
}

// ---- Painted ----

TEST(OutriggerPainted, PadsBeamsAndArmsInTheChassisColour) {
    cKranOutriggerbase base;
    Example(base, 1);
    const QImage plan =
        Render(500, 400, [&](TCanvas& canvas) { base.DrawTop(&canvas, kScale, kX, kY, 0, 2.5); });
    ExpectPixels(plan, {{340, 260, 0x0000FF},  // rear +y pad
                        {340, 235, 0x0000FF},  // its beam
                        {334, 254, clBlack},   // pad corner outlined
                        {300, 260, clWhite},   // between the pads
                        {340, 200, clWhite}}); // the chassis itself is not drawn here

    Example(base, 2, 45);
    const QImage arms =
        Render(500, 400, [&](TCanvas& canvas) { base.DrawTop(&canvas, kScale, kX, kY, 0, 2.5); });
    EXPECT_EQ(PixelColor(arms, 225, 140), 0x0000FF);    // pad circle filled
    EXPECT_TRUE(PaintedNear(arms, 242, 157, 0x0000FF)); // arm on its way to the chassis
    EXPECT_EQ(PixelColor(arms, 225, 131), clWhite);     // outside the circle of radius 8

    Example(base, 1);
    const QImage behind = Render(
        500, 400, [&](TCanvas& canvas) { base.DrawSide(&canvas, kScale, kX, kY, 0, 50, 0, 24, 10, true); });
    // Behind the body at 0 only the -y jacks (x 230 and 350), not the +y ones (240, 340).
    ExpectPixels(behind,
                 {{230, 188, 0x0000FF}, {350, 188, 0x0000FF}, {240, 188, clWhite}, {340, 188, clWhite}});
}

// ---- Editor ----

class OutriggerEditor : public MainWindowTest {};

TEST_F(OutriggerEditor, ShowsThePageOfTheTypeAndReadsItBack) {
    LocaleGuard german(GermanLocale());
    ::TFormCrane form;
    form.Filling = true;
    cKranOutriggerbase base;
    base.ReadRecord(SplitRecordItems("AS:4,1,2.5,3,4.125"));
    base.FillForm(&form);
    EXPECT_EQ(form.cboOutriggerBaseType->currentIndex(), 4);
    EXPECT_EQ(form.nbOutrigger->currentIndex(), 1); // type 4 uses the edits of type 1
    EXPECT_TRUE(form.pcAbmessungen->isTabVisible(form.pcAbmessungen->indexOf(form.tsOutrigger)));
    EXPECT_EQ(form.findChild<QLineEdit*>("edtOutrigger1_4")->text(), "4,125");
    EXPECT_EQ(base.WriteRecord(&form), "AS:4,1.00,2.50,3.00,4.125;");

    base.ReadRecord(SplitRecordItems("AS:2,12.5,1,2"));
    base.FillForm(&form);
    EXPECT_EQ(form.nbOutrigger->currentIndex(), 2);
    EXPECT_EQ(base.WriteRecord(&form), "AS:2,12.5,1.00,2.00;");

    base.ReadRecord(SplitRecordItems("AS:0"));
    base.FillForm(&form);
    EXPECT_FALSE(form.pcAbmessungen->isTabVisible(form.pcAbmessungen->indexOf(form.tsOutrigger)));
    EXPECT_EQ(base.WriteRecord(&form), "AS:0;");
}

} // namespace

#include "ckranoutriggerbase_test.moc"
