// The boom's records in the measurements text: read into the fields, written from the editor's
// controls, and the two item lists' records.
#include "boom/ckranboom.h"

#include "crane/ckran.h"
#include "crane/kranrecords.h"
#include "support/crane_editor_fixture.h"
#include "support/locale_guard.h"

#include <QComboBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

// Lets gtest print a QString in a failure message as quoted text.
static inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// ---- BM, SL, LJib, SEMC read from a measurements text ----

struct BoomFields {
    // The defaults of a crane with no boom records: widths 1.0 and 0.8, and everything else zero.
    double boom = 1.0, pike = 0.8, slPosition = 0, slLength = 0;
    int luffingJib = 0;
    std::array<double, 5> luffing{}; // lengths 1-3, angles 1-2
    int selfErecting = 0;
    std::vector<double> lengths{}; // self-erecting lengths from 1 on; the others 0
    double angle = 0;
};

// One named measurements text and the fields it should be read into.
struct BoomRecordCase {
    const char* name;
    const char* text;
    BoomFields expected;
};

class BoomRecords : public ::testing::TestWithParam<BoomRecordCase> {};

TEST_P(BoomRecords, ReadIntoTheFieldsUnderEitherLocale)
{
    const BoomRecordCase& c = GetParam();
    // The records always write numbers with a point, so reading under a German locale must give
    // the same values as under C.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKran crane;
        crane.Abmessungen = QString::fromUtf8(c.text);
        // getFromDBFieldsVars parses Abmessungen, the boom's records among them.
        crane.getFromDBFieldsVars();
        const cKranBoom& b = *crane.Boom;
        const BoomFields& e = c.expected;
        EXPECT_DOUBLE_EQ(b.BoomWidth, e.boom);
        EXPECT_DOUBLE_EQ(b.PikeWidth, e.pike);
        EXPECT_DOUBLE_EQ(b.SLPosition, e.slPosition);
        EXPECT_DOUBLE_EQ(b.SLLength, e.slLength);
        EXPECT_EQ(b.LuffingJibStyle, e.luffingJib);
        // The five luffing fields are packed in the order of the expected array, so one comparison
        // covers them all.
        const std::array<double, 5> luffing{b.LuffingJibLength1, b.LuffingJibLength2, b.LuffingJibLength3,
                                            b.LuffingJibAngle1, b.LuffingJibAngle2};
        EXPECT_EQ(luffing, e.luffing);
        EXPECT_EQ(b.SelfErectingStyle, e.selfErecting);
        // SelfErectingLength holds 13 entries. The expected lengths fill its front and the rest
        // stay 0.
        std::array<double, 13> lengths{};
        std::copy(e.lengths.begin(), e.lengths.end(), lengths.begin());
        EXPECT_EQ(b.SelfErectingLength, lengths);
        EXPECT_DOUBLE_EQ(b.SelfErectingAngle, e.angle);
        // None of these texts has a suspended counterweight or lattice record, so both lists stay
        // empty.
        EXPECT_TRUE(b.SuspendCounterweights.empty());
        EXPECT_TRUE(b.Lattices.empty());
    }
}

// Traced BM examples. 1.23456 keeps three decimals as 1.235. In BM:x,1.2 the bad first value ends
// the record, so the pike never reads 1.2. An empty value reads as 0. Keys match only in their
// exact case. A later BM record overwrites only the values it gives, so BM:1,2 then BM:3 leaves
// the boom at 3 and the pike at 2.
const BoomRecordCase kBoomRecordCases[] = {
    {"NoRecordsLeaveTheDefaults", "", {}},
    {"MainBoomWidthOnly", "BM:2.5", {.boom = 2.5}},
    {"FirstValueNoNumberEndsTheRecord", "BM:x,1.2", {}},
    {"SecondValueNoNumberKeepsTheFirst", "BM:1.2,x", {.boom = 1.2}},
    {"ThreeDecimals", "BM:1.23456,1", {.boom = 1.235, .pike = 1}},
    {"EmptyValueReadsAsZero", "BM:,1", {.boom = 0, .pike = 1}},
    {"KeysCompareWithCase", "bm:1,2;LJIB:1,1,2,3,4,5;sl:1,2", {}},
    {"SecondRecordOfAKeyWins", "BM:1,2;SL:4,5;BM:3", {.boom = 3, .pike = 2, .slPosition = 4, .slLength = 5}},
    {"SuperliftMast", "SL:3.5,12,99", {.slPosition = 3.5, .slLength = 12}},
    {"LuffingJibStyle1Partly", "LJib:1,5,6", {.luffingJib = 1, .luffing = {5, 6, 0, 0, 0}}},
    {"LuffingJibStyle1Whole", "LJib:1,10,8,2,45,-30", {.luffingJib = 1, .luffing = {10, 8, 2, 45, -30}}},
    {"LuffingJibStyle2", "LJib:2,10.5,8,45,7", {.luffingJib = 2, .luffing = {10.5, 8, 0, 45, 0}}},
    {"LuffingJibStyleNoNumber", "LJib:a,1,2", {}},
    {"LuffingJibOtherStyleReadsNoValues", "LJib:3,1,2", {.luffingJib = 3}},
    {"LuffingJibValueNoNumber", "LJib:1,5,x,7", {.luffingJib = 1, .luffing = {5, 0, 0, 0, 0}}},
    {"SelfErectingStyle3", "SEMC:3,1,2,3,4,5,6,7,8,30",
     {.selfErecting = 3, .lengths = {1, 2, 3, 4, 5, 6, 7, 8}, .angle = 30}},
    {"SelfErectingStyle1", "SEMC:1,1,2,3,4,5,6,7,8,9,10,45,99",
     {.selfErecting = 1, .lengths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, .angle = 45}},
    {"SelfErectingStyle2", "SEMC:2,1,2,3,4,5,6,7,8,9,10,11,12,13.0005,75",
     {.selfErecting = 2, .lengths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13.001}, .angle = 75}},
    {"SelfErectingNone", "SEMC:0,1,2", {}},
};

// In these cases luffing jib style 1 reads three lengths and two angles. Style 2 reads two lengths
// and one angle, and that angle lands in the angle-1 slot. Self-erecting style 3 reads 8 lengths,
// style 1 reads 10 and style 2 reads 13, each then one angle, and values past that are ignored. A
// value that is no number ends the record but keeps the values before it.
INSTANTIATE_TEST_SUITE_P(Boom, BoomRecords, ::testing::ValuesIn(kBoomRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoomRecords, ClearKeepsThePlannersChoiceAndEmptiesTheLists)
{
    cKran crane;
    cKranBoom& b = *crane.Boom;
    crane.Abmessungen = "BM:2,3;LJib:1,1;SuspendCounterweight:1,5;LatticeCrane:SH,0,0,;";
    crane.getFromDBFieldsVars();
    ASSERT_EQ(b.SuspendCounterweights.size(), 1u);
    b.BoomType = 40;
    b.OperatingMode = "SH";
    b.MainBoomAngle = "60";
    b.SelectedSuspendCounterweight = 5;
    // Clear resets the read measurements and SelectedSuspendCounterweight and empties both lists.
    // It leaves the boom type, operating mode and main boom angle as set.
    b.Clear();
    EXPECT_TRUE(b.SuspendCounterweights.empty());
    EXPECT_TRUE(b.Lattices.empty());
    EXPECT_DOUBLE_EQ(b.BoomWidth, 1.0);
    EXPECT_DOUBLE_EQ(b.PikeWidth, 0.8);
    EXPECT_EQ(b.LuffingJibStyle, 0);
    EXPECT_DOUBLE_EQ(b.LuffingJibLength1, 0);
    EXPECT_DOUBLE_EQ(b.SelectedSuspendCounterweight, 0);
    EXPECT_EQ(b.BoomType, 40);
    EXPECT_EQ(b.OperatingMode, "SH");
    EXPECT_EQ(b.MainBoomAngle, "60");
}

// ---- Suspended counterweight records ----

struct SuspendCase {
    const char* name;
    const char* record; // without the closing ";"
    int type;
    double weight, length1, length2, length3;
    // The record as WriteRecord gives it back, closing semicolon included.
    const char* written;
};

class SuspendCounterweightRecord : public ::testing::TestWithParam<SuspendCase> {};

TEST_P(SuspendCounterweightRecord, ReadAndWrittenBack)
{
    const SuspendCase& c = GetParam();
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranBoom boom;
        // SplitRecordItems splits one record into items, and each such record adds one item to the
        // list.
        boom.ReadRecord(SplitRecordItems(QString::fromUtf8(c.record)));
        ASSERT_EQ(boom.SuspendCounterweights.size(), 1u);
        const cSuspendCounterweight& item = boom.SuspendCounterweights[0];
        EXPECT_EQ(item.Type, c.type);
        EXPECT_DOUBLE_EQ(item.Weight, c.weight);
        EXPECT_DOUBLE_EQ(item.Length1, c.length1);
        EXPECT_DOUBLE_EQ(item.Length2, c.length2);
        EXPECT_DOUBLE_EQ(item.Length3, c.length3);
        // Known types write their values with two decimals, or three where the value has them:
        // 7.12345 is read as 7.123 and written as 7.123.
        EXPECT_EQ(item.WriteRecord(), QString::fromUtf8(c.written));
    }
}

// Type 1 reads a weight and three lengths. Type 0 reads only the weight and writes nothing after
// the type when the weight is 0. Any other type, negative ones too, reads no values and writes its
// record back exactly as read. A value that is no number stops the reading, so the later values
// stay 0. A key with no colon gives type 0.
const SuspendCase kSuspendCases[] = {
    {"Block", "SuspendCounterweight:1,12.5,1,2,3", 1, 12.5, 1, 2, 3, "SuspendCounterweight:1,12.50,1.00,2.00,3.00;"},
    {"WeightNoNumber", "SuspendCounterweight:1,abc,1,2,3", 1, 0, 0, 0, 0, "SuspendCounterweight:1,0.00,0.00,0.00,0.00;"},
    {"LengthNoNumberKeepsTheOnesBefore", "SuspendCounterweight:1,4,1,y,3", 1, 4, 1, 0, 0,
     "SuspendCounterweight:1,4.00,1.00,0.00,0.00;"},
    {"ThreeDecimals", "SuspendCounterweight:1,7.12345", 1, 7.123, 0, 0, 0, "SuspendCounterweight:1,7.123,0.00,0.00,0.00;"},
    {"TypeNoNumber", "SuspendCounterweight:x", 0, 0, 0, 0, 0, "SuspendCounterweight:0;"},
    {"NoDrawingData", "SuspendCounterweight:0", 0, 0, 0, 0, 0, "SuspendCounterweight:0;"},
    // A weight without drawing data is kept.
    {"NoDrawingDataWithAWeight", "SuspendCounterweight:0,5,1", 0, 5, 0, 0, 0, "SuspendCounterweight:0,5.00;"},
    // A type this program does not know keeps its item and its record as read.
    {"OtherType", "SuspendCounterweight:2,5", 2, 0, 0, 0, 0, "SuspendCounterweight:2,5;"},
    {"TypeBelowZero", "SuspendCounterweight:-1,5,x", -1, 0, 0, 0, 0, "SuspendCounterweight:-1,5,x;"},
    {"KeyAlone", "SuspendCounterweight", 0, 0, 0, 0, 0, "SuspendCounterweight:0;"},
};

INSTANTIATE_TEST_SUITE_P(Boom, SuspendCounterweightRecord, ::testing::ValuesIn(kSuspendCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Lattice configuration records ----

struct LatticeCase {
    const char* name;
    const char* record; // without the closing ";"
    const char* mode;
    int mainStyle;
    std::array<double, 6> main; // lengths 1-5, angle
    int jibStyle;
    std::array<double, 4> jib; // length 1, length 2, angle 1, angle 2
    // The expected WriteRecord output, with the closing semicolon.
    const char* written;
};

class LatticeRecord : public ::testing::TestWithParam<LatticeCase> {};

TEST_P(LatticeRecord, ReadAndWrittenBack)
{
    const LatticeCase& c = GetParam();
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranBoom boom;
        // Each LatticeCrane record adds one configuration to the list.
        boom.ReadRecord(SplitRecordItems(QString::fromUtf8(c.record)));
        ASSERT_EQ(boom.Lattices.size(), 1u);
        const cKranBoomLattice& item = boom.Lattices[0];
        EXPECT_EQ(item.OperatingMode, QString::fromUtf8(c.mode));
        EXPECT_EQ(item.MainStyle, c.mainStyle);
        const std::array<double, 6> main{item.MainLength[0], item.MainLength[1], item.MainLength[2],
                                         item.MainLength[3], item.MainLength[4], item.MainAngle};
        EXPECT_EQ(main, c.main);
        EXPECT_EQ(item.JibStyle, c.jibStyle);
        const std::array<double, 4> jib{item.JibLength1, item.JibLength2, item.JibAngle1, item.JibAngle2};
        EXPECT_EQ(jib, c.jib);
        EXPECT_EQ(item.WriteRecord(), QString::fromUtf8(c.written));
    }
}

// The configuration name runs to the first comma and keeps any # and blanks. Each following part
// is a style and then #-separated values. Main style 1 reads two lengths and the angle, style 2
// reads five lengths, and style 3 reads five lengths with no angle. Jib style 1 reads two lengths
// and angle 1, style 2 reads one length and angle 1, and styles 3 and 4 read all four values. A
// main value that is no number leaves all main values 0, but the jib is still read.
const LatticeCase kLatticeCases[] = {
    {"NoStyles", "LatticeCrane:SH,0,0,", "SH", 0, {}, 0, {}, "LatticeCrane:SH,0,0,;"},
    {"MainStyle1JibStyle2", "LatticeCrane:A,1#10#5#45,2#8#30,", "A", 1, {10, 5, 0, 0, 0, 45}, 2, {8, 0, 30, 0},
     "LatticeCrane:A,1#10.00#5.00#45.00,2#8.00#30.00,;"},
    {"MissingMainValuesAndJibStyle4", "LatticeCrane:B,2#1#2,4#1#2#3#4", "B", 2, {1, 2, 0, 0, 0, 0}, 4, {1, 2, 3, 4},
     "LatticeCrane:B,2#1.00#2.00#0.00#0.00#0.00,4#1.00#2.00#3.00#4.00;"},
    {"MainValueNoNumberStillReadsTheJib", "LatticeCrane:C,1#x#5#45,1#1#2#3", "C", 1, {}, 1, {1, 2, 3, 0},
     "LatticeCrane:C,1#0.00#0.00#0.00,1#1.00#2.00#3.00,;"},
    {"MainStyle3JibStyle3", "LatticeCrane:SWSL,3#1#2#3#4#5.0005,3#24#6#10#15", "SWSL", 3, {1, 2, 3, 4, 5.001, 0}, 3,
     {24, 6, 10, 15}, "LatticeCrane:SWSL,3#1.00#2.00#3.00#4.00#5.001,3#24.00#6.00#10.00#15.00;"},
    {"NameWithHash", "LatticeCrane:M#1,1#48#12.5#85,0,", "M#1", 1, {48, 12.5, 0, 0, 0, 85}, 0, {},
     "LatticeCrane:M#1,1#48.00#12.50#85.00,0,;"},
    {"NameKeepsItsBlanks", "LatticeCrane: x ,0,0,", " x ", 0, {}, 0, {}, "LatticeCrane: x ,0,0,;"},
    {"KeyAlone", "LatticeCrane", "", 0, {}, 0, {}, "LatticeCrane:,0,0,;"},
    // An empty part is no style, and the configuration is kept.
    {"EmptyMainPart", "LatticeCrane:D,,2#8#30", "D", 0, {}, 2, {8, 0, 30, 0}, "LatticeCrane:D,0,2#8.00#30.00,;"},
    // Parts of styles this program does not know go back as they were read, the jib with whatever
    // followed it.
    {"OtherStyles", "LatticeCrane:E,5#1#2,7#3", "E", 5, {}, 7, {}, "LatticeCrane:E,5#1#2,7#3;"},
    {"OtherJibStyleWithMoreItems", "LatticeCrane:E,1#10#5#45,-7#3,x,", "E", 1, {10, 5, 0, 0, 0, 45}, -7, {},
     "LatticeCrane:E,1#10.00#5.00#45.00,-7#3,x,;"},
    {"NegativeAngle", "LatticeCrane:F,0,4#1#2#-3#4", "F", 0, {}, 4, {1, 2, -3, 4},
     "LatticeCrane:F,0,4#1.00#2.00#-3.00#4.00;"},
};

// In the written records, jib styles 0 to 2 end with a comma before the semicolon and styles 3 and
// 4 do not. Main style 2 always writes five lengths, filling the missing ones with 0.00.
INSTANTIATE_TEST_SUITE_P(Boom, LatticeRecord, ::testing::ValuesIn(kLatticeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each SuspendCounterweight and LatticeCrane record adds to its own list in text order, whatever
// records come between, and the unknown Other key adds nothing.
TEST(BoomRecords, ListRecordsInTextOrder)
{
    cKran crane;
    crane.Abmessungen = "SuspendCounterweight:1,5;LatticeCrane:B,0,0,;SuspendCounterweight:1,3;LatticeCrane:A,0,0,;"
                        "Other:1;SuspendCounterweight:1,4";
    crane.getFromDBFieldsVars();
    const cKranBoom& b = *crane.Boom;
    ASSERT_EQ(b.SuspendCounterweights.size(), 3u);
    EXPECT_DOUBLE_EQ(b.SuspendCounterweights[0].Weight, 5);
    EXPECT_DOUBLE_EQ(b.SuspendCounterweights[1].Weight, 3);
    EXPECT_DOUBLE_EQ(b.SuspendCounterweights[2].Weight, 4);
    ASSERT_EQ(b.Lattices.size(), 2u);
    EXPECT_EQ(b.Lattices[0].OperatingMode, "B");
    EXPECT_EQ(b.Lattices[1].OperatingMode, "A");
}

// ---- Written from the crane editor ----

class BoomPage : public CraneEditorTest {
protected:
    // The editor made anew, so that its layout's texts are in the locale of the test.
    void NewForm()
    {
        form = std::make_unique<TFormCrane>();
        form->Filling = true;
    }
    // With a form, WriteRecord builds the boom records from the form's controls.
    QString Written() { return form->Kran->Boom->WriteRecord(form.get()); }
    void Choose(QComboBox* combo, int index)
    {
        // The combo's change handler is then called by name through the meta-object, with the
        // combo as its argument.
        combo->setCurrentIndex(index);
        QMetaObject::invokeMethod(form.get(), combo == form->cbbLuffingJibType ? "cbbLuffingJibTypeChange"
                                                                                 : "cbbSelferectingMobileCranesChange",
                                  Q_ARG(QObject*, combo));
    }
};

TEST_F(BoomPage, OnlyTheChosenStylesEditsAreWritten)
{
    // The edits take German writing with a comma, but the written records use a point.
    LocaleGuard locale(GermanLocale());
    NewForm();
    // The style edits start with the layout's texts in the user's writing.
    EXPECT_EQ(Text("edtLufJibStyle1_Lenth1"), "0,7");
    EXPECT_EQ(Text("edtPikeWidth"), "0,5");
    // With no style chosen, LJib and SEMC are written as style 0 with no values. The BM and SL
    // values come from edits that start at 0,7 and 0,5.
    EXPECT_EQ(Written(), "BM:0.7,0.5;SL:0.7,0.7;LJib:0;SEMC:0;");

    // Blanks around the value are dropped and the comma becomes a point, so " 1,25 " is written as
    // 1.25.
    Edit("edtBoomWidth")->setText(" 1,25 ");
    Edit("edtLufJibStyle1_Lenth1")->setText("11");
    Edit("edtLufJibStyle2_Length1")->setText("12,5");
    Edit("edtLufJibStyle2_Length2")->setText("");
    Edit("edtLufJibStyle2_Angle1")->setText("-4");
    // Only style 2's edits are written: length 1, the empty length 2 as an empty value, then angle
    // 1. The 11 typed into style 1 stays out.
    Choose(form->cbbLuffingJibType, 2);
    EXPECT_EQ(Written(), "BM:1.25,0.5;SL:0.7,0.7;LJib:2,12.5,,-4;SEMC:0;");
    // Choosing style 1 later stores what its edits show.
    Choose(form->cbbLuffingJibType, 1);
    // Style 1 writes all five of its edits: the typed 11 and four untouched edits, each written as
    // 0.7.
    EXPECT_EQ(Written(), "BM:1.25,0.5;SL:0.7,0.7;LJib:1,11,0.7,0.7,0.7,0.7;SEMC:0;");

    // Self-erecting style 3 writes eight length edits and one angle. Seven of the lengths still
    // hold their starting 0,7.
    Choose(form->cbbSelferectingMobileCranes, 3);
    Edit("edtSelfMobStyle3_Length8")->setText("8");
    Edit("edtSelfMobStyle3_Angle1")->setText("30");
    EXPECT_EQ(Written(), "BM:1.25,0.5;SL:0.7,0.7;LJib:1,11,0.7,0.7,0.7,0.7;"
                         "SEMC:3,0.7,0.7,0.7,0.7,0.7,0.7,0.7,8,30;");
    // With no form, nothing is written.
    EXPECT_EQ(form->Kran->Boom->WriteRecord(nullptr), "");
}

TEST_F(BoomPage, FilledFromTheRecordsAndWrittenBackUnchanged)
{
    // Under each locale the text is read, shown in the form and written back unchanged.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        NewForm();
        const QString text = "BM:1.20,0.80;SL:3.50,12.00;LJib:2,10.50,8.00,45.00;"
                             "SEMC:2,1.00,2.00,3.00,4.00,5.00,6.00,7.00,8.00,9.00,10.00,11.00,12.00,13.00,75.00;"
                             "SuspendCounterweight:1,12.50,1.00,2.00,3.00;LatticeCrane:SH,0,0,;";
        cKran& crane = *form->Kran;
        crane.Abmessungen = text;
        crane.getFromDBFieldsVars();
        // FillForm sets each style's combo and page and writes the values into the edits with two
        // decimals, in the locale's writing.
        crane.Boom->FillForm(form.get());
        // The style number is both the combo index and the page index, so style 2 gives index 2
        // for each.
        EXPECT_EQ(form->cbbLuffingJibType->currentIndex(), 2);
        EXPECT_EQ(form->nbLuffingJib->currentIndex(), 2);
        EXPECT_EQ(form->nbcbbSelferectingMobileCranes->currentIndex(), 2);
        EXPECT_EQ(Text("edtLufJibStyle2_Length1"), german ? "10,50" : "10.50");
        EXPECT_EQ(Text("edtSelfMobStyle2_Angle1"), german ? "75,00" : "75.00");
        // The edits of the other styles are left as they were.
        EXPECT_EQ(Text("edtLufJibStyle1_Lenth1"), german ? "0,7" : "0.7");
        // The suspended counterweight and lattice records also come back, appended after the ones
        // built from the form.
        EXPECT_EQ(Written(), text);
    }
}

} // namespace
