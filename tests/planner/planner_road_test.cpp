#include "support/chart_lookup_fixture.h"
#include "support/locale_guard.h"
#include "support/planner_screenshot.h"
#include "support/truck_crane.h"

#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/tspinbutton.h"
#include "controls/tstringgrid.h"
#include "support/image_probe.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A 40 t truck crane with four main-boom charts (two counterweights, two outrigger bases) and one
// jib chart, its main-boom chart of 12.5 t on 6.0 m as a small manufacturer's table would give it.
class PlannerRoad : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        sqlite_db& db = *main->Database;
        InsertTruckCraneRow(db);
        for (const auto& [ballast, base, factor] : {std::tuple{12.5, 6.0, 1.0}, std::tuple{6.0, 6.0, 0.8},
                                                    std::tuple{12.5, 4.5, 0.7}, std::tuple{6.0, 4.5, 0.6}}) {
            const int chart = InsertChart(db, {{"ballast", ballast}, {"abstuetzbasis", base}});
            InsertTruckCraneLoads(db, chart, factor);
            if (ballast == 12.5 && base == 6.0)
                mainChart = chart;
        }
        const int jib = InsertChart(db, {{"auslegertyp", 30}, {"hauptauslegerlaenge", 21.0}, {"verlaengerung", 0},
                                         {"abgewinkelt", 20}});
        InsertTelescope(db, jib, 1, 9.5, "92;92;46;0;");
        InsertCell(db, jib, 1, 1, 6.5, 180, 9.5, 6);
        InsertCell(db, jib, 1, 2, 5.0, 170, 9.5, 12);
    }

    void Save(TFormPlaner& planer, const QString& name) { SavePlannerScreenshot(planer, name); }

    int mainChart = -1;
};

} // namespace

TEST_F(PlannerRoad, OpensOnTheHeaviestSetupAndShowsTheLoadBetweenTwoRows)
{
    auto planer = ShowTruckCraneAtFiveAndAHalfMetres();
    EXPECT_TRUE(prompt.shown.isEmpty());
    // Defaults: the lowest boom type, the heaviest counterweight, the widest outrigger base.
    EXPECT_EQ(planer->cbBoomType->count(), 2);
    EXPECT_EQ(planer->cbBoomType->currentText(), "0");
    EXPECT_EQ(planer->cbCounterweight->currentText(), "12.5");
    EXPECT_EQ(planer->cboOutriggerBase->currentText(), "6.00");
    EXPECT_EQ(planer->nbTypen->currentIndex(), 0);
    EXPECT_EQ(planer->Planer->CurrentChart(), mainChart);
    EXPECT_EQ(planer->cboBoomLength->currentText(), "15.6");
    EXPECT_EQ(planer->cboTelescope->currentText(), "46;46;0;0;");
    EXPECT_EQ(planer->lblInfoMainBoomLength->text(), "15.6");
    EXPECT_EQ(planer->lblInfoMainBoomAngle->text(), "65.0");
    EXPECT_EQ(planer->lblInfoRadius->text(), "5.49");
    // 28.5 t at 5 m, 24 t at 6 m: 26.25 t at 5.5 m; the larger pressure of the two rows.
    EXPECT_EQ(planer->lblInfoLoadMax->text(), "26.25");
    EXPECT_EQ(planer->lblInfoPressure->text(), "230.00");
    EXPECT_EQ(planer->lblInfoTelescope->text(), "46-46-0-0 %");
    EXPECT_EQ(planer->lblPressureToken->text(), "kN");
    // The crane is drawn: the front view is not blank.
    const QImage& front = planer->KranView3DFront->Bitmap->Image();
    EXPECT_GT(front.width(), 100);
    EXPECT_LT(PaintedCount(front, 0xFFFFFF), front.width() * front.height() - 100);
    Save(*planer, "planner-en.png");

    // The chart as a table: boom lengths across, the rows of the radii down (5 m is the third),
    // then the telescope states.
    planer->pgViews->setCurrentIndex(1);
    EXPECT_EQ(planer->sgTable->Cells(2, 0), "15.6");
    EXPECT_EQ(planer->sgTable->Cells(1, 3), "35.0");
    EXPECT_EQ(planer->sgTable->Cells(2, 3), "28.5");
    EXPECT_EQ(planer->sgTable->Cells(0, 9), "gray");
    EXPECT_EQ(planer->sgTable->Cells(3, 11), "92");
    EXPECT_FALSE(planer->JvSpinButtonChassis->isEnabled());
    Save(*planer, "planner-table-en.png");
    planer->pgViews->setCurrentIndex(0);

    // A lighter counterweight: the same boom length stays chosen, the chart of 6 t answers.
    planer->cbCounterweight->setCurrentIndex(1);
    EXPECT_EQ(planer->cbCounterweight->currentText(), "6.0");
    EXPECT_NE(planer->Planer->CurrentChart(), mainChart);
    EXPECT_EQ(planer->cboBoomLength->currentText(), "15.6");
    EXPECT_EQ(planer->lblInfoLoadMax->text(), "21.00"); // 0.8 x 26.25
}

TEST_F(PlannerRoad, GermanWindowWithGermanNumbers)
{
    main->btnGerman->click();
    const LocaleGuard locale(GermanLocale());
    auto planer = ShowTruckCraneAtFiveAndAHalfMetres();
    EXPECT_EQ(planer->cbCounterweight->currentText(), "12,5");
    EXPECT_EQ(planer->cboBoomLength->currentText(), "15,6");
    EXPECT_EQ(planer->Planer->CurrentChart(), mainChart);
    EXPECT_EQ(planer->lblInfoRadius->text(), "5,49");
    EXPECT_EQ(planer->lblInfoLoadMax->text(), "26,25");
    EXPECT_EQ(planer->windowTitle(), "Darstellung");
    Save(*planer, "planner-de.png");
}

TEST_F(PlannerRoad, TheJibPageListsItsChoicesAndFindsItsChart)
{
    auto planer = ShowTruckCraneAtFiveAndAHalfMetres();
    planer->cbBoomType->setCurrentIndex(1);
    EXPECT_EQ(planer->cbBoomType->currentText(), "30");
    EXPECT_EQ(planer->nbTypen->currentIndex(), 3);
    EXPECT_EQ(planer->cbStarrHALaenge->currentText(), "21.0");
    EXPECT_EQ(planer->cbStarrAbgewinkelt->currentText(), "20.0");
    EXPECT_NE(planer->Planer->CurrentChart(), -1);
    EXPECT_EQ(planer->cboBoomLength->currentText(), "9.5");
    Save(*planer, "planner-jib-en.png");
}

// A counterweight stored as a word cannot be shown as a number: the cascade stops there, the
// planner stays usable and shows the load as unknown.
TEST_F(PlannerRoad, ABrokenStoredValueStopsTheCascadeWithoutFreezingThePlanner)
{
    InsertChart(*main->Database, {{"ballast", "schwer"}});
    TFormPlaner planer;
    planer.setWindowState(Qt::WindowNoState);
    planer.resize(1000, 700);
    planer.show();
    EXPECT_FALSE(planer.Planer->Busy);
    EXPECT_EQ(planer.cbCounterweight->currentIndex(), -1);
    EXPECT_EQ(planer.Planer->CurrentChart(), -1);
    EXPECT_EQ(planer.lblInfoLoadMax->text(), "-.-");
    EXPECT_EQ(planer.lblInfoRadius->text(), "-.-");
    EXPECT_TRUE(prompt.shown.isEmpty());
}
