#include "carrier/ckransuperstructure.h"

#include "app/clanguage.h"
#include "app/prompt.h"
#include "carrier/ckransuperstructurebase.h"
#include "carrier/ckransuperstructurecab.h"
#include "carrier/ckransuperstructuresuspension.h"
#include "controls/tpanel.h"
#include "controls/trecordingcanvas.h"
#include "crane/ckran.h"
#include "crane/kranrecords.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "support/drawn_calls.h"
#include "support/crane_editor_fixture.h"
#include "support/kran_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

// ---- The OW record ----

struct BodyCase {
    const char* name;
    const char* record;
    int kind;
    std::vector<double> dims; // Dim1 .. Dim6, RotationRadius, BaseHeight
};

const BodyCase kBodyCases[] = {
    // The shorter length is the front one.
    {"LengthsPutInOrder", "OW:1,5,3,2,1,1,2,4", 1, {3, 5, 2, 1, 1, 2, 4, 0}},
    {"BodyWithCabStrip", "OW:1,2.5,4.1,3,1.2,1.5,2.55,3.8", 1, {2.5, 4.1, 3, 1.2, 1.5, 2.55, 3.8, 0}},
    // Reading stops at "abc"; the lengths are put in order all the same.
    {"StopsAtTheFirstNonNumber", "OW:1,2.5,abc,3", 1, {0, 2.5, 0, 0, 0, 0, 0, 0}},
    {"Box", "OW:2,4,2,2.4,1.5,3.25", 2, {4, 2, 2.4, 1.5, 0, 0, 3.25, 0}},
    {"ThreeDecimalsAtMost", "OW:2,1.23456", 2, {1.235, 0, 0, 0, 0, 0, 0, 0}},
    {"SurplusValuesPassedOver", "OW:2,4,2,2.4,1.5,3.25,9,9", 2, {4, 2, 2.4, 1.5, 0, 0, 3.25, 0}},
    {"KindOnly", "OW:2", 2, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"BuildingSetBaseHeight", "OW:3,0.8", 3, {0, 0, 0, 0, 0, 0, 0, 0.8}},
    {"NoSuperstructure", "OW:0,1,2", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"UnknownKindReadsNothingElse", "OW:7,1,2", 7, {0, 0, 0, 0, 0, 0, 0, 0}},
    // Kept as it was read, like a kind not listed.
    {"KindNotANumber", "OW:x,1,2", -1, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"KindEmpty", "OW:,1.5", -1, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"KindPastTheIntRange", "OW:99999999999,1.5", -1, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"NoKind", "OW", 0, {0, 0, 0, 0, 0, 0, 0, 0}},
};

class SuperstructureRecord : public ::testing::TestWithParam<BodyCase> {};

TEST_P(SuperstructureRecord, ReadsTheValuesOfItsKind)
{
    const BodyCase& c = GetParam();
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        cKranSuperstructure s;
        s.ReadRecord(SplitRecordItems(QString::fromLatin1(c.record)));
        EXPECT_EQ(s.Kind, c.kind);
        const double read[] = {s.Dim1, s.Dim2, s.Dim3, s.Dim4, s.Dim5, s.Dim6, s.RotationRadius, s.BaseHeight};
        for (size_t i = 0; i < c.dims.size(); ++i)
            EXPECT_DOUBLE_EQ(read[i], c.dims[i]) << "value " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Superstructure, SuperstructureRecord, ::testing::ValuesIn(kBodyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Superstructure, ClearKeepsTheSlewAngleAndTheSelectedWeight)
{
    cKranSuperstructure s;
    EXPECT_EQ(s.Kind, -1);
    EXPECT_EQ(s.SelectedWeight, -1.0);
    EXPECT_EQ(s.SlewAngle, 0.0);
    EXPECT_EQ(s.Color, 0xC0C0C0);

    for (const char* record : {"OW:1,1,2,3,4,5,6,7", "OWBase:1,,1,2,3,4,5", "OWCab:1,,1,1,1,1,1,1,1",
                               "OWSuspension:1,,3,4,1,1,1,1,1,1,1,1"})
        s.ReadRecord(SplitRecordItems(record));
    s.SetColour(0x123456);
    s.SlewAngle = 35;
    s.SelectedWeight = 12.5;
    s.Unit = 1;
    EXPECT_EQ(s.Base->Color, 0x123456);
    EXPECT_EQ(s.Cab->Color, 0x123456);
    EXPECT_EQ(s.Suspension->Color, 0x123456);
    EXPECT_TRUE(s.HasBuildingSetParts());

    s.Clear();
    EXPECT_EQ(s.Kind, -1);
    EXPECT_EQ(s.Color, 0xC0C0C0);
    for (const double value : {s.Dim1, s.Dim2, s.Dim3, s.Dim4, s.Dim5, s.Dim6, s.RotationRadius, s.BaseHeight})
        EXPECT_EQ(value, 0.0);
    EXPECT_EQ(s.Base->Kind, 0);
    EXPECT_EQ(s.Cab->Style, 0);
    EXPECT_EQ(s.Suspension->Kind, 0);
    EXPECT_FALSE(s.HasBuildingSetParts());
    EXPECT_EQ(s.SlewAngle, 35.0);
    EXPECT_EQ(s.SelectedWeight, 12.5);
    EXPECT_EQ(s.Unit, 1);
}

TEST(Superstructure, PartRecordsGoToTheirPartsWhateverTheKind)
{
    cKranSuperstructure s;
    s.ReadRecord(SplitRecordItems("OW:1,2,3"));
    s.ReadRecord(SplitRecordItems("OWBase:1,,2.2,1.1,2.2,5,0.4"));
    s.ReadRecord(SplitRecordItems("OWCab:1,,2.5,1.3,1,2,0.5,2.8,0.6"));
    s.ReadRecord(SplitRecordItems("OWSuspension:1,,3,1,2,2,1.5,0.5,1.5,1.5,0.8,0.4"));
    s.ReadRecord(SplitRecordItems("ow:3"));
    EXPECT_EQ(s.Kind, 1);
    EXPECT_EQ(s.Base->Kind, 1);
    EXPECT_DOUBLE_EQ(s.Base->Length, 5);
    EXPECT_EQ(s.Cab->Style, 1);
    EXPECT_DOUBLE_EQ(s.Cab->Height2, 0.6);
    EXPECT_EQ(s.Suspension->Kind, 1);
    EXPECT_DOUBLE_EQ(s.Suspension->Height3, 0.4);
}

// ---- The superstructure page of the crane editor ----

class SuperstructureEditor : public CraneEditorTest {
protected:
    void SetText(const char* name, const QString& text) { Edit(name)->setText(text); }
    // Each record of the measurements text read into a new superstructure.
    void Read(cKranSuperstructure& s, const QString& records)
    {
        s.Clear();
        for (const QString& record : SplitAsLines(records, ";"))
            s.ReadRecord(SplitRecordItems(record));
    }
};

struct PageCase {
    const char* name;
    const char* records;
    int index; // of cboSuperstructureType
    std::vector<std::pair<const char*, const char*>> edits; // German display texts
    const char* written;
};

const PageCase kPageCases[] = {
    {"Body",
     "OW:1,2.5,4.1,3,1.2,1.5,2.55,3.8",
     1,
     {{"edt1SuperstructureLengthFront", "2,50"},
      {"edt1SuperstructureLengthBack", "4,10"},
      {"edt1SuperstructureHeight", "3,00"},
      {"edt1SuperstructureCapDriverWidth", "1,20"},
      {"edt1SuperstructureLeftToRotationCenter", "1,50"},
      {"edt1SuperstructureWidth", "2,55"},
      {"edt1RotationRadius", "3,80"}},
     "OW:1,2.50,4.10,3.00,1.20,1.50,2.55,3.80;"},
    {"Box",
     "OW:2,4,2,2.4,1.5,3.255",
     2,
     {{"edt2SuperstructureLength", "4,00"},
      {"edt2SuperstructureHeight", "2,00"},
      {"edt2SuperstructureDepth", "2,40"},
      {"edt2SuperstructureLeftToRotationCenter", "1,50"},
      {"edt2RotationRadius", "3,255"}},
     "OW:2,4.00,2.00,2.40,1.50,3.255;"},
    {"NoSuperstructure", "OW:0", 0, {}, "OW:0;"},
    // The parts of a building set are written whatever page they were read for.
    {"EmptyBuildingSet",
     "OW:3,0.8;OWBase:0;OWCab:0;OWSuspension:0",
     3,
     {{"edtSuperstructureBaseHeight", "0,80"}},
     "OW:3,0.80;OWBase:0;OWCab:0;OWSuspension:0;"},
    {"BuildingSetWithItsParts",
     "OW:3,0.8;OWBase:1,,2.2,1.1,2.2,5,0.4;OWCab:1,,2.5,1.3,1,2,0.5,2.8,0.6;"
     "OWSuspension:1,,3,1,2,2,1.5,0.5,1.5,1.5,0.8,0.4;OWCounterweight:4,,12.50",
     3,
     {{"edtBase1Length", "5,00"}, {"edtCab1Height2", "0,60"}, {"edtSuspension1Height3", "0,40"}},
     "OW:3,0.80;OWBase:1,,2.20,1.10,2.20,5.00,0.40;OWCab:1,,2.50,1.30,1.00,2.00,0.50,2.80,0.60;"
     "OWSuspension:1,,3.00,1.00,2.00,2.00,1.50,0.50,1.50,1.50,0.80,0.40;"
     "OWCounterweight:4,,12.50,0.00,0.00,0.00,0.00,0,0.00,0.00,0.00,0.00;"},
    // A body keeps the part records it read but does not use, as read.
    {"BodyKeepsItsUnusedParts", "OW:2,4,2,2.4,1.5,3;OWBase:1,,1,1,1,1,1", 2, {},
     "OW:2,4.00,2.00,2.40,1.50,3.00;OWBase:1,,1,1,1,1,1;"},
    {"PartsWithoutSuperstructure", "OWCounterweight:4,,1,2", -1, {}, "OWCounterweight:4,,1,2;"},
    // A kind the picker does not offer chooses nothing, and its records go back as they were read.
    {"UnknownKind", "OW:7", -1, {}, "OW:7;"},
    {"UnknownKindWithItsParts", "OW:7,1;OWBase:1,,1,2;OWCounterweight:2,,5", -1, {},
     "OW:7,1;OWBase:1,,1,2;OWCounterweight:2,,5;"},
};

class SuperstructurePage : public SuperstructureEditor, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SuperstructurePage, FilledFromTheRecordsAndWrittenBack)
{
    const PageCase& c = GetParam();
    LocaleGuard locale(GermanLocale());
    cKranSuperstructure s;
    Read(s, QString::fromLatin1(c.records));
    s.SetColour(0x00FF00);
    form->nbSuperstructure->setCurrentIndex(2);

    s.FillForm(form.get());
    EXPECT_EQ(form->pnlSuperstructureColor->Color(), 0x00FF00);
    EXPECT_EQ(form->cboSuperstructureType->currentIndex(), c.index);
    // The switch ran: the kind's page is shown, the sheet hidden for no superstructure.
    if (c.index >= 1) {
        EXPECT_EQ(form->nbSuperstructure->currentIndex(), c.index);
    }
    if (c.index >= 0) {
        EXPECT_EQ(form->pcAbmessungen->isTabVisible(form->pcAbmessungen->indexOf(form->tsSuperstructure)), c.index != 0);
    }
    for (const auto& [edit, text] : c.edits)
        EXPECT_EQ(Text(edit), QString::fromUtf8(text)) << edit;

    EXPECT_EQ(s.WriteRecord(form.get()), QString::fromLatin1(c.written));
}

INSTANTIATE_TEST_SUITE_P(Superstructure, SuperstructurePage, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuperstructureEditor, FrontLongerThanBackIsWrittenSecondAndTheEditsStay)
{
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "C");
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        const QString sep = german ? "," : ".";
        form->cboSuperstructureType->setCurrentIndex(1);
        const char* edits[] = {"edt1SuperstructureLengthFront", "edt1SuperstructureLengthBack",
                               "edt1SuperstructureHeight", "edt1SuperstructureCapDriverWidth",
                               "edt1SuperstructureLeftToRotationCenter", "edt1SuperstructureWidth",
                               "edt1RotationRadius"};
        const QString typed[] = {"5" + sep + "5", "3", "2", "", "1", "2" + sep + "5", "4"};
        for (int i = 0; i < 7; ++i)
            SetText(edits[i], typed[i]);
        cKranSuperstructure s;
        EXPECT_EQ(s.WriteRecord(form.get()), "OW:1,3,5.5,2,,1,2.5,4;");
        EXPECT_EQ(Text(edits[0]), "5" + sep + "5");
        EXPECT_EQ(Text(edits[1]), "3");

        // Equal lengths, or a length that is no number (taken as 0), stay where they are.
        SetText(edits[0], "3");
        SetText(edits[1], "3");
        EXPECT_TRUE(s.WriteRecord(form.get()).startsWith("OW:1,3,3,"));
        SetText(edits[0], "x");
        SetText(edits[1], "2");
        EXPECT_TRUE(s.WriteRecord(form.get()).startsWith("OW:1,x,2,"));
    }
}

TEST_F(SuperstructureEditor, NothingChosenWritesNothingAndOtherFormsAreLeftAlone)
{
    cKranSuperstructure s;
    form->cboSuperstructureType->setCurrentIndex(-1);
    EXPECT_EQ(s.WriteRecord(form.get()), "");

    QWidget other;
    auto* type = new QComboBox(&other);
    type->setObjectName("cboSuperstructureType");
    type->addItems({"0", "1", "2", "3"});
    type->setCurrentIndex(2);
    s.ReadRecord(SplitRecordItems("OW:1,1,2,3,4,5,6,7"));
    s.FillForm(&other);
    EXPECT_EQ(type->currentIndex(), 2);
    EXPECT_EQ(s.WriteRecord(&other), "");
    EXPECT_EQ(s.WriteRecord(nullptr), "");
    s.FillForm(nullptr);
}

// ---- Leaving the building set in the editor ----

class BuildingSetKind : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        craneId = InsertNewKranRow(*main->Database);
        ASSERT_TRUE(main->Database->exec("UPDATE kran SET abmessungen=? WHERE id=?;", {kSet, craneId}));
        form = std::make_unique<TFormCrane>();
        ASSERT_TRUE(form->LoadCrane(craneId));
        form->Modified = false;
    }
    void TearDown() override
    {
        form.reset();
        MainWindowTest::TearDown();
    }
    // As the user picks an item of the open list.
    void Choose(int kind)
    {
        form->cboSuperstructureType->setCurrentIndex(kind);
        emit form->cboSuperstructureType->activated(kind);
    }
    QString Stored()
    {
        const sqlite_result rows = main->Database->query("SELECT abmessungen FROM kran WHERE id=?;", {craneId});
        return rows.empty() ? QString() : FieldText(rows.front(), "abmessungen");
    }

    static constexpr const char* kSet = "OW:3,0.8;OWBase:1,,2.2,1.1,2.2,5,0.4;OWCab:0;OWSuspension:0;";
    int craneId = -1;
    std::unique_ptr<TFormCrane> form;
};

TEST_F(BuildingSetKind, LeavingItAsksFirstAndNoKeepsTheParts)
{
    ASSERT_EQ(form->Kran->Superstructure->Kind, 3);
    prompt.answers = {mrNo};
    Choose(1);
    EXPECT_EQ(prompt.lastText(), LangText("msg.DropBuildingSet"));
    EXPECT_EQ(form->cboSuperstructureType->currentIndex(), 3);
    EXPECT_EQ(form->Kran->Superstructure->Base->Kind, 1);
    EXPECT_FALSE(form->Modified);
    EXPECT_TRUE(Stored().contains("OW:3,"));

    prompt.answers = {mrYes};
    Choose(2);
    EXPECT_EQ(prompt.shown.size(), 2);
    EXPECT_EQ(form->cboSuperstructureType->currentIndex(), 2);
    EXPECT_EQ(form->Kran->Superstructure->Kind, 2);
    EXPECT_TRUE(form->Modified);
    EXPECT_FALSE(Stored().contains("OWBase"));
    EXPECT_TRUE(Stored().contains("OW:2,"));
}

TEST_F(BuildingSetKind, AnEmptyBuildingSetIsLeftWithoutAQuestion)
{
    form->cboBuildingSetBaseStyle->setCurrentIndex(0);
    emit form->cboBuildingSetBaseStyle->activated(0);
    ASSERT_FALSE(form->Kran->Superstructure->HasBuildingSetParts());
    Choose(1);
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(form->Kran->Superstructure->Kind, 1);
}

TEST_F(BuildingSetKind, AWheelOverAClosedPickerChangesNothing)
{
    form->show();
    for (QComboBox* picker : {form->cboSuperstructureType, form->cboChassisType, form->cboBuildingSetBaseStyle}) {
        SCOPED_TRACE(picker->objectName().toStdString());
        const int before = picker->currentIndex();
        for (const int delta : {-120, 120}) {
            QWheelEvent wheel(QPointF(5, 5), picker->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(picker, &wheel);
            EXPECT_EQ(picker->currentIndex(), before);
        }
    }
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_FALSE(form->Modified);
}

// ---- Drawing of the bodies ----
// Scale 10, origin (500, 400), base line 380. Kind 1: front 3 m, back 5 m, height 2.5 m, cab strip
// 1 m, left end to the slewing centre 2 m, depth 2.5 m; in pixels 30, 50, 25, 10, 20, 25 (half 12).
// So L 480, T 388, B 412: P0 (480, 388) P1 (530, 388) P2 (530, 398) P3 (510, 398) P4 (510, 412)
// P5 (480, 412), P6 (trunc(480 + 50 - 7.5) = 522, 388), P7 (522, 398). Top 380 - 25 = 355, the
// windscreen's lower edge trunc(380 - 10) = 370.
// Kind 2: length 4 m, height 2 m, depth 2.4 m, left end to the centre 1.5 m: 40, 20, 24 (12), 15 px;
// P0 (485, 388) P1 (485, 412) P2 (525, 412) P3 (525, 388); top 360.
// At 90 degrees x' = y + 100 and y' = 900 - x.

constexpr int kColor = 0x2040C0;

void SetBody(cKranSuperstructure& s, int kind)
{
    s.Clear();
    s.SetColour(kColor);
    if (kind == 1) {
        s.ReadRecord(SplitRecordItems("OW:1,3,5,2.5,1,2,2.5,4"));
    } else if (kind == 2) {
        s.ReadRecord(SplitRecordItems("OW:2,4,2,2.4,1.5,3"));
    } else {
        s.Kind = kind;
        s.Dim1 = s.Dim2 = s.Dim3 = s.Dim4 = s.Dim5 = s.Dim6 = 2;
    }
}

using Points = std::vector<int>; // x, y pairs

struct BodyDrawCase {
    const char* name;
    int kind;
    double angle;
    TDrawnCalls side, top;
};

const BodyDrawCase kBodyDrawCases[] = {
    // Only the near side and the inner side of the cab strip: the ends are seen edge-on.
    {"Body1At0",
     1,
     0,
     {{"Polygon", {510, 380, 510, 355, 522, 355, 530, 370, 530, 380}},
      {"Polygon", {480, 380, 480, 355, 510, 355, 510, 380}}},
     {{"SetArcDirection", {1}},
      {"Polygon", {480, 388, 530, 388, 530, 398, 510, 398, 510, 412, 480, 412}},
      {"MoveTo", {522, 388}},
      {"LineTo", {522, 398}}}},
    // The sine of 360 is not quite 0: the rear corner P0 lands on x 479 and the rear end shows
    // as a one-pixel wall. The plan takes 360 as 0.
    {"Body1At360",
     1,
     360,
     {{"Polygon", {510, 380, 510, 355, 522, 355, 530, 370, 530, 380}},
      {"Polygon", {479, 380, 479, 355, 480, 355, 480, 380}},
      {"Polygon", {480, 380, 480, 355, 510, 355, 510, 380}}},
     {{"SetArcDirection", {1}},
      {"Polygon", {480, 388, 530, 388, 530, 398, 510, 398, 510, 412, 480, 412}},
      {"MoveTo", {522, 388}},
      {"LineTo", {522, 398}}}},
    // P0 (488, 415) P1 (512, 415) P2 (512, 375) P3 (488, 375): only the end wall P0-P1.
    {"Box2At90",
     2,
     90,
     {{"Polygon", {488, 380, 488, 360, 512, 360, 512, 380}}},
     {{"SetArcDirection", {1}}, {"Polygon", {488, 415, 512, 415, 512, 375, 488, 375}}}},
    {"Box2At0",
     2,
     0,
     {{"Polygon", {485, 380, 485, 360, 525, 360, 525, 380}}},
     {{"SetArcDirection", {1}}, {"Polygon", {485, 388, 485, 412, 525, 412, 525, 388}}}},
    {"NoSuperstructure", 0, 0, {}, {{"SetArcDirection", {1}}}},
    {"NoneChosen", -1, 0, {}, {{"SetArcDirection", {1}}}},
};

class SuperstructureBodyDrawing : public ::testing::TestWithParam<BodyDrawCase> {};

TEST_P(SuperstructureBodyDrawing, DrawsTheWallsFacingTheViewerAndThePlan)
{
    const BodyDrawCase& c = GetParam();
    cKranSuperstructure s;
    SetBody(s, c.kind);
    TRecordingCanvas side;
    EXPECT_TRUE(s.DrawSide(&side, 10, 500, 400, c.angle, 380));
    EXPECT_EQ(DrawnCalls(side, kColor), c.side);
    TRecordingCanvas top;
    EXPECT_TRUE(s.DrawTop(&top, 10, 500, 400, 0, c.angle));
    EXPECT_EQ(DrawnCalls(top, kColor), c.top);
    EXPECT_EQ(top.Pen, (TPen{clBlack, 1, psSolid}));
    EXPECT_EQ(top.GetArcDirection(), AD_COUNTERCLOCKWISE);
}

INSTANTIATE_TEST_SUITE_P(Superstructure, SuperstructureBodyDrawing, ::testing::ValuesIn(kBodyDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Superstructure, AValueWithoutAPixelEndsOnlyTheBody)
{
    for (const double bad : {1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        cKranSuperstructure s;
        SetBody(s, 1);
        s.Dim6 = bad;
        TRecordingCanvas canvas;
        canvas.Pen = TPen{clBlue, 1, psDash};
        EXPECT_TRUE(s.DrawSide(&canvas, 10, 500, 400, 30, 380));
        EXPECT_TRUE(s.DrawTop(&canvas, 10, 500, 400, 0, 30));
        EXPECT_TRUE(canvas.Calls("Polygon").empty());
        EXPECT_TRUE(canvas.Calls("LineTo").empty());
        EXPECT_FALSE(canvas.InPath());
    }
}

// ---- The building set ----
// Scale 10, origin (500, 400). A suspension at 3 m behind and 4 m beside the slewing centre lies
// 5 m from it.

TEST(Superstructure, BuildingSetTakesTheSuspensionDistanceAsLeastTailSwing)
{
    cKranSuperstructure s;
    s.ReadRecord(SplitRecordItems("OW:3,0.5"));
    // A frame of no kind still has its distance.
    s.Suspension->PositionX = 3;
    s.Suspension->PositionY = 4;
    s.SelectedWeight = -1.0;
    s.RotationRadius = 0;
    TRecordingCanvas canvas;
    EXPECT_TRUE(s.DrawTop(&canvas, 10, 500, 400, 0, 0));
    EXPECT_DOUBLE_EQ(s.RotationRadius, 5);

    // A greater radius stays.
    s.RotationRadius = 7;
    EXPECT_TRUE(s.DrawTop(&canvas, 10, 500, 400, 0, 0));
    EXPECT_DOUBLE_EQ(s.RotationRadius, 7);
    // Kinds 1 and 2 keep the radius typed.
    cKranSuperstructure body;
    SetBody(body, 2);
    EXPECT_TRUE(body.DrawTop(&canvas, 10, 500, 400, 0, 0));
    EXPECT_DOUBLE_EQ(body.RotationRadius, 3);
}


// Base height 1 m: the parts stand on level 400 - 10 = 390. Base of kind 1 2 m ahead and 1 m to
// side T of the centre, 2 m wide, 5 m long, 0.5 m thick: F 520, T 390, B 410, rear 470. Cab 2 m
// ahead, 1 m to side T, 1 m wide, 1.5 m long, windscreen 0.5 m, roof 2 m, drop 0.5 m: the box
// (505, 390)-(520, 400), the windscreen's top at x 515, roof y 370, brow 375. The cab stands over
// the base's corner P1, so the base's side-T wall would end at x 505 and its front begin at y 400.
void SetBuildingSet(cKranSuperstructure& s)
{
    s.Clear();
    for (const char* record : {"OW:3,1", "OWBase:1,,2,1,2,5,0.5", "OWCab:1,,2,1,1,1.5,0.5,2,0.5"})
        s.ReadRecord(SplitRecordItems(record));
    s.SetColour(kColor);
}

TEST(Superstructure, BuildingSetPlanDrawsEachPartWhole)
{
    cKranSuperstructure s;
    SetBuildingSet(s);
    TRecordingCanvas canvas;
    EXPECT_TRUE(s.DrawTop(&canvas, 10, 500, 400, 0, 0));
    const TDrawnCalls expected = {
        {"SetArcDirection", {1}},
        {"SetArcDirection", {1}},
        {"Polygon", {470, 390, 520, 390, 520, 410, 470, 410}},
        {"Polygon", {505, 390, 520, 390, 520, 400, 505, 400}},
        {"MoveTo", {515, 390}},
        {"LineTo", {515, 400}}};
    EXPECT_EQ(DrawnCalls(canvas, kColor), expected);
}

TEST(Superstructure, BuildingSetElevationPaintsTheNearFacesLast)
{
    cKranSuperstructure s;
    SetBuildingSet(s);
    TRecordingCanvas canvas;
    // The base line is the bodies' only: a building set stands on its base height.
    EXPECT_TRUE(s.DrawSide(&canvas, 10, 500, 400, 0, 123));
    // At 0 degrees only the sides B face the viewer: the cab's at depth 400 first, then the base's
    // nearer one at depth 410.
    const TDrawnCalls expected = {
        {"Polygon", {505, 390, 505, 370, 515, 370, 520, 375, 520, 390}},
        {"Polygon", {470, 390, 470, 385, 520, 385, 520, 390}}};
    EXPECT_EQ(DrawnCalls(canvas, kColor), expected);
    EXPECT_EQ(canvas.Pen.Style, psSolid);
}

TEST(Superstructure, APartWithoutPixelsLeavesTheOthersDrawn)
{
    cKranSuperstructure s;
    SetBuildingSet(s);
    s.Cab->Width = 1e300;
    TRecordingCanvas side;
    EXPECT_TRUE(s.DrawSide(&side, 10, 500, 400, 0, 0));
    // The cab cuts nothing back and is left out; the base's side B stands alone.
    const TDrawnCalls alone = {{"Polygon", {470, 390, 470, 385, 520, 385, 520, 390}}};
    EXPECT_EQ(DrawnCalls(side, kColor), alone);
    TRecordingCanvas top;
    EXPECT_TRUE(s.DrawTop(&top, 10, 500, 400, 0, 0));
    const TDrawnCalls plate = {
        {"SetArcDirection", {1}}, {"SetArcDirection", {1}}, {"Polygon", {470, 390, 520, 390, 520, 410, 470, 410}}};
    EXPECT_EQ(DrawnCalls(top, kColor), plate);
}

} // namespace
