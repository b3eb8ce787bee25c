/*
 * Tests cKranWheelChain, the carrier's wheel or crawler-track data, from parsing to drawing.
 * ReadRecord and ReadDiameterRecord parse "RA" and "RD" records into public fields, and the
 * parsing is checked under a German and the C locale. FillForm and WriteRecord move those fields
 * through the crane editor's wheel page and back into record text. DrawSide and DrawTop paint onto
 * a TRecordingCanvas, and Shapes turns its calls into short strings. Those strings are compared
 * with shape lists worked out by hand.
 */
#include "carrier/ckranwheelchain.h"

#include "app/myutils.h"
#include "carrier/ckranchassis.h"
#include "controls/trecordingcanvas.h"
#include "crane/ckran.h"
#include "crane/formaccess.h"
#include "crane/kranrecords.h"
#include "crane/unit_crane.h"
#include "support/crane_editor_fixture.h"
#include "support/image_probe.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each locale-sensitive test runs under both locales, so a comma decimal point (German) and a dot
// (C) are both exercised against records that always use a dot.
const QLocale kLocales[] = {GermanLocale(), QLocale::c()};

// Turns the record text into the item list that the Read methods take, by way of SplitRecordItems.
QStringList Items(const char* record) {
    return SplitRecordItems(QString::fromUtf8(record));
}

// ---- Records ----

struct RaCase {
    const char* record;
    // Expected Type, which is -1 when the type item is missing or not a number.
    int type;
    // Expected AxleCount: only type-0 records set it, and a non-numeric count leaves it 0 while
    // the distances are still read.
    int axleCount;
    std::vector<double> distances;
    double chain[5]; // length, axle, width, height, between
    // Expected flag: true for a last item of 1 or 2, false for 0 or a non-number.
    bool useOutriggerbase;
};

// Type 0 is count then axle distances; type 1 is length, axle, width, height, between, then the
// outrigger flag. An empty item is skipped in a wheel record but reads as 0 in a chain record
// ("RA:1,8,,0.9" gives axle 0, width 0.9). "oops" stops the chain reading, so later fields stay 0.
// Type 2 fills nothing, and 1.23456 rounds to 1.235.
const RaCase kRaCases[] = {
    {"RA:0,3,1.50,4.20,1.60,,", 0, 3, {1.5, 4.2, 1.6}, {}, false},
    {"RA:0,4,1.50", 0, 4, {1.5}, {}, false},
    {"RA:0,2", 0, 2, {}, {}, false},
    {"RA:0,2,,1.5, ,2", 0, 2, {1.5, 2}, {}, false}, // empty and blank items are skipped
    {"RA:0,x,1", 0, 0, {1}, {}, false},
    {"RA:0,3,1.5,abc,2", 0, 3, {1.5}, {}, false}, // a non-number ends the reading
    {"RA:0,1,1.23456", 0, 1, {1.235}, {}, false}, // three decimals at most
    {"RA:1,8,4.5,0.9,1.15,3.15,1", 1, 0, {}, {8, 4.5, 0.9, 1.15, 3.15}, true},
    {"RA:1,8,4.5,0.9,1.15,3.15,2", 1, 0, {}, {8, 4.5, 0.9, 1.15, 3.15}, true},
    {"RA:1,8,4.5,0.9,1.15,3.15,0", 1, 0, {}, {8, 4.5, 0.9, 1.15, 3.15}, false},
    {"RA:1,8,,0.9", 1, 0, {}, {8, 0, 0.9, 0, 0}, false},
    {"RA:1,8,4.5,0.9,1.15,3.15,x", 1, 0, {}, {8, 4.5, 0.9, 1.15, 3.15}, false},
    {"RA:1,8,4.5,oops,1.15,3", 1, 0, {}, {8, 4.5, 0, 0, 0}, false},
    {"RA:2,1,2", 2, 0, {}, {}, false},
    {"RA:abc,1", -1, 0, {}, {}, false},
    {"RA", -1, 0, {}, {}, false},
};

TEST(WheelChainRecord, RaReadUnderEitherLocale) {
    for (const QLocale& locale : kLocales) {
        LocaleGuard guard(locale);
        for (const RaCase& c : kRaCases) {
            SCOPED_TRACE(std::string(c.record) + " " + locale.name().toStdString());
            cKranWheelChain chain;
            // Prefilled so the test shows ReadRecord replaces the distance list rather than
            // appending to it.
            chain.AxleDistances = {9, 9, 9, 9}; // an earlier record's distances go
            chain.ReadRecord(Items(c.record));
            EXPECT_EQ(chain.Type, c.type);
            EXPECT_EQ(chain.AxleCount, c.axleCount);
            EXPECT_EQ(chain.AxleDistances, c.distances);
            EXPECT_DOUBLE_EQ(chain.ChainLength, c.chain[0]);
            EXPECT_DOUBLE_EQ(chain.ChainAxle, c.chain[1]);
            EXPECT_DOUBLE_EQ(chain.ChainWidth, c.chain[2]);
            EXPECT_DOUBLE_EQ(chain.ChainHeight, c.chain[3]);
            EXPECT_DOUBLE_EQ(chain.ChainBetween, c.chain[4]);
            EXPECT_EQ(chain.UseOutriggerbase, c.useOutriggerbase);
        }
    }
}

// A diameter rounds to three decimals and an empty item reads as 0. A non-number throws
// EConvertError and keeps the previous 2.
TEST(WheelChainRecord, RdReadUnderEitherLocale) {
    for (const QLocale& locale : kLocales) {
        LocaleGuard guard(locale);
        cKranWheelChain chain;
        chain.ReadDiameterRecord(Items("RD:1.2"));
        EXPECT_DOUBLE_EQ(chain.WheelDiameter, 1.2);
        chain.ReadDiameterRecord(Items("RD:1.23456"));
        EXPECT_DOUBLE_EQ(chain.WheelDiameter, 1.235);
        chain.ReadDiameterRecord(Items("RD:"));
        EXPECT_DOUBLE_EQ(chain.WheelDiameter, 0);
        chain.WheelDiameter = 2;
        EXPECT_THROW(chain.ReadDiameterRecord(Items("RD:abc")), EConvertError);
        EXPECT_DOUBLE_EQ(chain.WheelDiameter, 2);
    }
}

// With PreviewSpread 6.0, EffectiveWidth is 6.0 - 2 x 0.9 = 4.2. A zero or negative spread falls
// back to ChainBetween, 3.15.
TEST(WheelChainRecord, ClearAndDerivedValues) {
    cKranWheelChain chain;
    chain.ReadRecord(Items("RA:1,8,4.5,0.9,1.15,3.15,1"));
    chain.PreviewSpread = 6.0;
    EXPECT_DOUBLE_EQ(chain.EffectiveWidth(), 4.2);
    chain.PreviewSpread = 0;
    EXPECT_DOUBLE_EQ(chain.EffectiveWidth(), 3.15);
    chain.PreviewSpread = -1.0;
    EXPECT_DOUBLE_EQ(chain.EffectiveWidth(), 3.15);

    // AxleDistance returns 0 for an index past the list or a negative one rather than failing.
    chain.ReadRecord(Items("RA:0,3,1.5,4.2"));
    EXPECT_DOUBLE_EQ(chain.AxleDistance(1), 4.2);
    EXPECT_DOUBLE_EQ(chain.AxleDistance(2), 0);
    EXPECT_DOUBLE_EQ(chain.AxleDistance(-1), 0);

    // Unit is set just before Clear to show that Clear keeps it while resetting PreviewSpread to
    // -1.
    chain.Unit = 1;
    chain.Clear();
    EXPECT_EQ(chain.Type, -1);
    EXPECT_EQ(chain.AxleCount, 0);
    EXPECT_TRUE(chain.AxleDistances.empty());
    EXPECT_DOUBLE_EQ(
        chain.ChainLength + chain.ChainAxle + chain.ChainWidth + chain.ChainHeight + chain.ChainBetween, 0);
    EXPECT_FALSE(chain.UseOutriggerbase);
    EXPECT_DOUBLE_EQ(chain.PreviewSpread, -1.0);
    EXPECT_EQ(chain.Unit, 1);
}

// ---- Editor page ----

class WheelChainEditor : public CraneEditorTest {
protected:
    // Text of row 0 of the axle grid, or an empty string when that cell has no item.
    QString Cell(int column) const
    {
        const QTableWidgetItem* item = form->stgAxles->item(0, column);
        return item ? item->text() : QString();
    }
};

TEST_F(WheelChainEditor, WheelsFilledAndWrittenBack) {
    for (const QLocale& locale : kLocales) {
        LocaleGuard guard(locale);
        // The page shows numbers with the locale's decimal point and two decimals, while
        // WriteRecord always writes a dot.
        const QString sep = locale.decimalPoint();
        form->nbWheel->setCurrentIndex(0);
        cKranWheelChain chain;
        chain.ReadRecord(Items("RA:0,3,1.5,4.2,1.6,2.05"));
        chain.ReadDiameterRecord(Items("RD:1.2"));
        chain.FillForm(form.get());
        EXPECT_EQ(form->edtAxles->text(), "3");
        ASSERT_EQ(form->stgAxles->columnCount(), 4);
        EXPECT_EQ(Cell(0), "1" + sep + "50");
        EXPECT_EQ(Cell(3), "2" + sep + "05");
        EXPECT_EQ(form->edtWheelWidth->text(), "1" + sep + "20");
        // The written record has four distance slots after the count, then an empty slot where a
        // chain record has its flag.
        EXPECT_EQ(chain.WriteRecord(form.get()), "RA:0,3,1.50,4.20,1.60,2.05,;RD:1.20;");

        // A crane with fewer distances leaves none of the earlier ones in the cells.
        cKranWheelChain next;
        next.ReadRecord(Items("RA:0,3,1.5"));
        next.FillForm(form.get());
        EXPECT_EQ(Cell(1), "");
        // The next chain read no diameter, so 0 is written as 0.00, and its emptied cells give
        // empty items.
        EXPECT_EQ(next.WriteRecord(form.get()), "RA:0,3,1.50,,,,;RD:0.00;");
    }
}

// Edit, from the fixture, looks up a line edit on the form by object name.
TEST_F(WheelChainEditor, ChainFilledAndWrittenBack) {
    LocaleGuard german(GermanLocale());
    form->nbWheel->setCurrentIndex(1);
    cKranWheelChain chain;
    chain.ReadRecord(Items("RA:1,8,4.5,0.9,1.15,3.15,1"));
    chain.ReadDiameterRecord(Items("RD:1.4"));
    chain.FillForm(form.get());
    EXPECT_EQ(Edit("edtChainLength")->text(), "8,00");
    EXPECT_EQ(Edit("edtChainHeight")->text(), "1,15");
    EXPECT_TRUE(form->chkChainUseOutriggerbase->isChecked());
    // A hidden between-field shows that FillForm's check of the box reached the form's own toggle
    // handler.
    EXPECT_TRUE(form->edtChainBetween->isHidden()); // the editor's own handler ran
    EXPECT_EQ(chain.WriteRecord(form.get()), "RA:1,8.00,4.50,0.90,1.15,3.15,1;RD:1.40;");

    form->chkChainUseOutriggerbase->setChecked(false);
    Edit("edtChainAxle")->setText("");
    // An unchecked box writes 0, and an emptied edit writes an empty item in its slot.
    EXPECT_EQ(chain.WriteRecord(form.get()), "RA:1,8.00,,0.90,1.15,3.15,0;RD:1.40;");
}

// WriteRecord takes the values as shown on the page. Grid texts go out as typed ("1.5", not
// "1.50"), and unset cells become empty slots.
TEST_F(WheelChainEditor, WrittenAsThePageShownAndWithTheDefaultDiameter) {
    LocaleGuard c(QLocale::c());
    cKranWheelChain chain;
    form->nbWheel->setCurrentIndex(0);
    form->edtAxles->setText("2");
    form->stgAxles->setItem(0, 0, new QTableWidgetItem("1.5"));
    form->stgAxles->setItem(0, 2, new QTableWidgetItem("3"));
    form->edtWheelWidth->setText("");
    // An emptied diameter is the default wheel of 1.40.
    EXPECT_EQ(chain.WriteRecord(form.get()), "RA:0,2,1.5,,3,;RD:1.40;");
    // Surrounding blanks are dropped, but the typed text "1.3" is written without padding to two
    // decimals.
    form->edtWheelWidth->setText(" 1.3 ");
    EXPECT_EQ(chain.WriteRecord(form.get()), "RA:0,2,1.5,,3,;RD:1.3;");

    // The type follows the page, not the record read.
    chain.ReadRecord(Items("RA:0,2,1.5"));
    // The page index, not the Type read, decides the record type: index 1 writes a type-1 record.
    form->nbWheel->setCurrentIndex(1);
    for (const char* name :
         {"edtChainLength", "edtChainAxle", "edtChainWidth", "edtChainHeight", "edtChainBetween"})
        Edit(name)->setText("1");
    EXPECT_EQ(chain.WriteRecord(form.get()), "RA:1,1,1,1,1,1,0;RD:1.3;");

    // A widget that is not the editor form yields an empty record, and FillForm leaves it
    // untouched.
    QWidget other;
    EXPECT_EQ(chain.WriteRecord(&other), "");
    chain.FillForm(&other); // another form: nothing happens
}

// Both RD items are unreadable, so the diameter stays 0, yet the RA and MN records that sit among
// them are still read into the wheel chain and chassis.
TEST_F(WheelChainEditor, UnreadableDiameterCostsOnlyItsRecord) {
    cKran crane;
    crane.Id = 1;
    crane.Abmessungen = "RD:abc;RA:0,2,1.5,3;MN:1.5;RD:x1;";
    crane.getFromDBFieldsVars();
    EXPECT_DOUBLE_EQ(crane.WheelChain->WheelDiameter, 0);
    EXPECT_EQ(crane.WheelChain->AxleCount, 2);
    EXPECT_EQ(crane.WheelChain->AxleDistances, (std::vector<double>{1.5, 3}));
    EXPECT_DOUBLE_EQ(crane.Chassis->RotationCenterFromBack, 1.5);
}

// ---- Drawing ----

// "E 378 400 402 375 k": shape, its four numbers and the brush, k black or w white.
QStringList Shapes(const TRecordingCanvas& canvas) {
    // Each call becomes its name's first letter followed by its integer arguments. Filled shapes
    // also get a brush letter, with "?" for any colour other than black or white.
    QStringList shapes;
    for (const TCanvasCall& call : canvas.Calls()) {
        QString shape = call.Name.left(1);
        for (int a : call.Args)
            shape += ' ' + QString::number(a);
        if (call.Name == "Ellipse" || call.Name == "Rectangle" || call.Name == "Polygon")
            shape += call.Brush.Color() == clBlack ? " k" : call.Brush.Color() == clWhite ? " w" : " ?";
        shapes << shape;
    }
    return shapes;
}

// Behind selects the pass drawn behind the chassis: two tyres per side, joined by a tread
// rectangle. The front pass draws one black tyre face with a white rim and hub.
struct SideCase {
    const char* name;
    double angle;
    bool behind;
    QStringList shapes;
};

// One axle 1.5 behind the chassis front at 360, wheel 1.25 (25 px, tyre 10 px), chassis 51 px wide, scale
// 20, origin (500, 400). Worked by hand: at 0 the tyre faces share x 390 and r = 12; at 90, x' = y + 100
// puts the faces at 525, 515, 485, 475 and r = 0; at 30 the faces turn to 417, 412, 397, 392 and r = 11.
const SideCase kWheelCases[] = {
    {"Behind0",
     0,
     true,
     {"E 378 400 402 375 k", "R 390 400 390 375 k", "E 378 400 402 375 k", "E 378 400 402 375 k",
      "R 390 400 390 375 k", "E 378 400 402 375 k"}},
    {"Front0", 0, false, {"E 378 400 402 375 k", "E 384 393 396 381 w", "E 387 390 392 385 w"}},
    {"Behind90",
     90,
     true,
     {"E 525 400 525 375 k", "R 525 400 515 375 k", "E 515 400 515 375 k", "E 485 400 485 375 k",
      "R 485 400 475 375 k", "E 475 400 475 375 k"}},
    {"Front90", 90, false, {"E 525 400 525 375 k", "E 525 393 525 381 w", "E 525 390 525 385 w"}},
    {"Behind30",
     30,
     true,
     {"E 406 400 428 375 k", "R 417 400 412 375 k", "E 401 400 423 375 k", "E 386 400 408 375 k",
      "R 397 400 392 375 k", "E 381 400 403 375 k"}},
    {"Front30", 30, false, {"E 406 400 428 375 k", "E 411 393 422 381 w", "E 414 390 419 385 w"}},
};

class WheelsSide : public ::testing::TestWithParam<SideCase> {};

// DrawSide takes scale 20, origin (500, 400), the view angle, the chassis front at 360, the
// chassis width 51 and the pass. 1.5 x 20 = 30 px behind 360 puts the axle at x 390, and 1.25 x 20
// = 25 px of height spans y 400 to 375.
TEST_P(WheelsSide, TyresTreadsAndRims) {
    const SideCase& c = GetParam();
    cKranWheelChain chain;
    chain.ReadRecord(Items("RA:0,1,1.5"));
    chain.WheelDiameter = 1.25;
    TRecordingCanvas canvas;
    chain.DrawSide(&canvas, 20, 500, 400, c.angle, 360, 51, c.behind);
    EXPECT_EQ(Shapes(canvas), c.shapes);
}

INSTANTIATE_TEST_SUITE_P(WheelChain, WheelsSide, ::testing::ValuesIn(kWheelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Tracks 8 long, 4.5 behind the axis, 0.9 wide (18 px), 1.15 high (23 px, rollers at 11 px from the ends),
// 3.15 apart (63 px, half 31). At 0 the -y track is behind; at 90, x' = y + 100.
const SideCase kChainCases[] = {
    {"Behind0",
     0,
     true,
     {"E 430 400 452 377 k", "E 568 400 590 377 k", "R 441 400 579 377 k", "E 430 400 452 377 k",
      "E 568 400 590 377 k", "R 441 400 579 377 k", "R 441 400 441 377 k", "R 579 400 579 377 k",
      "R 441 400 441 377 k", "R 579 400 579 377 k"}},
    {"Front0",
     0,
     false,
     {"E 430 400 452 377 k", "E 568 400 590 377 k", "R 441 400 579 377 k", "E 430 400 452 377 k",
      "E 568 400 590 377 k", "R 441 400 579 377 k"}},
    {"Behind90",
     90,
     true,
     {"E 549 400 549 377 k", "E 549 400 549 377 k", "R 549 400 549 377 k", "E 531 400 531 377 k",
      "E 531 400 531 377 k", "R 531 400 531 377 k", "R 469 400 451 377 k", "R 469 400 451 377 k",
      "R 549 400 531 377 k", "R 549 400 531 377 k"}},
    {"Front90",
     90,
     false,
     {"E 549 400 549 377 k", "E 549 400 549 377 k", "R 549 400 549 377 k", "E 531 400 531 377 k",
      "E 531 400 531 377 k", "R 531 400 531 377 k"}},
    {"Behind30",
     30,
     true,
     {"E 423 400 443 377 k", "E 542 400 562 377 k", "R 433 400 552 377 k", "E 414 400 434 377 k",
      "E 533 400 553 377 k", "R 424 400 543 377 k", "R 433 400 424 377 k", "R 552 400 543 377 k",
      "R 473 400 464 377 k", "R 592 400 583 377 k"}},
    {"Front30",
     30,
     false,
     {"E 463 400 483 377 k", "E 582 400 602 377 k", "R 473 400 592 377 k", "E 454 400 474 377 k",
      "E 573 400 593 377 k", "R 464 400 583 377 k"}},
};

class ChainSide : public ::testing::TestWithParam<SideCase> {};

// The chassis front and width are passed as 0 here, because the track cases do not depend on them.
// The track spans 8 x 20 = 160 px, from 430 to 590.
TEST_P(ChainSide, TrackFacesAndRollers) {
    const SideCase& c = GetParam();
    cKranWheelChain chain;
    chain.ReadRecord(Items("RA:1,8,4.5,0.9,1.15,3.15,0"));
    TRecordingCanvas canvas;
    chain.DrawSide(&canvas, 20, 500, 400, c.angle, 0, 0, c.behind);
    EXPECT_EQ(Shapes(canvas), c.shapes);
}

INSTANTIATE_TEST_SUITE_P(WheelChain, ChainSide, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The centres of the faces drawn in the front pass at angle 0: one per axle.
std::vector<int> FrontFaceCentres(cKranWheelChain& chain) {
    TRecordingCanvas canvas;
    chain.DrawSide(&canvas, 20, 500, 400, 0, 360, 51, false);
    std::vector<int> centres;
    for (const TCanvasCall& call : canvas.Calls("Ellipse"))
        if (call.Brush.Color() == clBlack)
            centres.push_back((call.Args[0] + call.Args[2]) / 2);
    return centres;
}

// Axles step back from 360 by each distance, so 1.5 + 4.2 = 5.7 m becomes 114 px and x 474.
TEST(WheelChainDrawing, AxlesStepBackFromTheChassisFront) {
    cKranWheelChain chain;
    chain.WheelDiameter = 1.25;
    // 1.5, 5.7 and 7.3 behind the front: 30, 114 and 146 px.
    chain.ReadRecord(Items("RA:0,3,1.50,4.20,1.60,,"));
    EXPECT_EQ(FrontFaceCentres(chain), (std::vector<int>{390, 474, 506}));
    // Missing distances count 0: the last three axles stand on the first.
    chain.ReadRecord(Items("RA:0,4,1.50"));
    EXPECT_EQ(FrontFaceCentres(chain), (std::vector<int>{390, 390, 390, 390}));
    // Each step is truncated: 0.33 at scale 20 is 6.6 px, so 6 px a step.
    chain.ReadRecord(Items("RA:0,3,0.33,0.33,0.33"));
    // Truncating each step, not the total, gives 360 + 6, +6, +6; truncating the total (19.8 px)
    // would put the last at 379.
    EXPECT_EQ(FrontFaceCentres(chain), (std::vector<int>{366, 372, 378}));
    // A count of zero or below draws no axle at all.
    for (const char* none : {"RA:0,0,1.5", "RA:0,-2,1.5"}) {
        chain.ReadRecord(Items(none));
        EXPECT_TRUE(FrontFaceCentres(chain).empty()) << none;
    }
}

TEST(WheelChainDrawing, ImperialLengthsTakeNoFactor) {
    // Lengths are in feet as typed; no fixed size in metres is involved.
    cKranWheelChain chain;
    chain.Unit = 1;
    chain.ReadRecord(Items("RA:0,1,4.92"));
    chain.WheelDiameter = 4.1; // 24 px at 6 px/ft
    TRecordingCanvas canvas;
    // At 6 px/ft, 4.92 ft is 29.52 px, truncated to 29, so the axle sits at 389. The 4.1 ft
    // diameter gives 24 px, from 400 to 376.
    chain.DrawSide(&canvas, 6, 500, 400, 0, 360, 25, false);
    EXPECT_EQ(Shapes(canvas),
              (QStringList{"E 377 400 401 376 k", "E 383 394 395 382 w", "E 386 390 391 385 w"}));
    canvas.ClearCalls();
    chain.DrawSide(&canvas, 6, 500, 400, 30, 360, 25, true);
    EXPECT_EQ(Shapes(canvas),
              (QStringList{"E 399 400 419 376 k", "R 409 400 405 376 k", "E 395 400 415 376 k",
                           "E 392 400 412 376 k", "R 402 400 397 376 k", "E 387 400 407 376 k"}));
}

// In plan each track is a four-point polygon. At 0 the tracks are 63 px apart (half 31), so the
// inner edges are 400 -/+ 31 and the 18 px tracks reach 351 and 449. An angle of 360 draws the
// same as 0.
TEST(WheelChainDrawing, TracksInPlan) {
    cKranWheelChain chain;
    chain.ReadRecord(Items("RA:1,8,4.5,0.9,1.15,3.15,0"));
    auto plan = [&](double angle) {
        TRecordingCanvas canvas;
        chain.DrawTop(&canvas, 20, 500, 400, angle);
        return Shapes(canvas);
    };
    const QStringList at0{"P 430 351 430 369 590 369 590 351 k", "P 430 449 430 431 590 431 590 449 k"};
    EXPECT_EQ(plan(0), at0);
    EXPECT_EQ(plan(360), at0);
    EXPECT_EQ(plan(30),
              (QStringList{"P 414 392 423 408 562 328 553 312 k", "P 463 477 454 461 593 381 602 397 k"}));

    // With an outrigger base drawn the tracks stand at its width: 6.0 - 2 x 0.9 = 4.2 (84 px) apart.
    chain.PreviewSpread = 6.0;
    // 84 px apart, half 42: inner edges at 358 and 442, outer edges at 340 and 460.
    EXPECT_EQ(plan(0),
              (QStringList{"P 430 340 430 358 590 358 590 340 k", "P 430 460 430 442 590 442 590 460 k"}));

    chain.ReadRecord(Items("RA:0,2,1.5"));
    chain.WheelDiameter = 1.2;
    // Only chain records are drawn in plan, so the wheel record leaves the canvas empty.
    EXPECT_TRUE(plan(0).isEmpty()); // wheels are not drawn in plan
}

TEST(WheelChainDrawing, ValuesBeyondThePixelRangeEndOnlyTheirStep) {
    cKranWheelChain chain;
    TRecordingCanvas canvas;
    // A second axle beyond any pixel: the first one is still drawn.
    chain.ReadRecord(Items("RA:0,3,1.5,1e300,1"));
    chain.WheelDiameter = 1.25;
    chain.DrawSide(&canvas, 20, 500, 400, 0, 360, 51, false);
    EXPECT_EQ(Shapes(canvas),
              (QStringList{"E 378 400 402 375 k", "E 384 393 396 381 w", "E 387 390 392 385 w"}));

    canvas.ClearCalls();
    chain.WheelDiameter = 1e300;
    EXPECT_NO_THROW(chain.DrawSide(&canvas, 20, 500, 400, 0, 360, 51, true));
    chain.ReadRecord(Items("RA:1,8,4.5,0.9,1.15,3.15,0"));
    chain.PreviewSpread = 1e300;
    EXPECT_NO_THROW(chain.DrawSide(&canvas, 20, 500, 400, 30, 0, 0, true));
    EXPECT_NO_THROW(chain.DrawTop(&canvas, 20, 500, 400, 30));
    EXPECT_NO_THROW(chain.DrawTop(&canvas, 1e308, 500, 400, 0));
    // None of the four oversized calls above left even a partial shape on the canvas.
    EXPECT_TRUE(canvas.Calls().empty());

    // A huge axle count typed into the data does not stall the drawing.
    chain.ReadRecord(Items("RA:0,2000000000,1.5"));
    chain.WheelDiameter = 1.25;
    // The test requires only that this call returns and draws something; with one distance, every
    // later axle stands on the first.
    chain.DrawSide(&canvas, 20, 500, 400, 0, 360, 51, false);
    EXPECT_FALSE(canvas.Calls().empty());
}

TEST(WheelChainDrawing, NearTyreShowsItsRimAndHub) {
    cKranWheelChain chain;
    chain.ReadRecord(Items("RA:0,1,1.5"));
    chain.WheelDiameter = 1.25;
    // Rendered onto a real image so the fill colours can be checked as pixels rather than as
    // recorded calls.
    const QImage image = Render(700, 500, [&](TCanvas& canvas) {
        canvas.Brush.SetColor(clWhite);
        chain.DrawSide(&canvas, 20, 500, 400, 0, 360, 51, false);
    });
    // Face 378..401 x 375..399; rim 384..395 x 381..392; hub 387..391 x 385..389.
    ExpectPixels(image, {{390, 377, clBlack},
                         {380, 387, clBlack},
                         {386, 387, clWhite},
                         {390, 387, clWhite},
                         {390, 384, clWhite},
                         {370, 387, clWhite},
                         {390, 372, clWhite}});
    // The painted box ends at 401 and 399, one pixel short of the ellipse arguments 402 and 400.
    EXPECT_EQ(PaintedBounds(image), QRect(QPoint(378, 375), QPoint(401, 399)));
}

} // namespace
