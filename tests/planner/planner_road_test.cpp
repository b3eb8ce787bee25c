#include "support/chart_lookup_fixture.h"
#include "support/locale_guard.h"
#include "support/planner_screenshot.h"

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
        InsertKranRow(db, {"{UUID-1}", 1, 16, "", -1, "", 0, "AK 40", 40, 21,
                           "16777215;16888215",
                           "MN:3.00,3.20,1.10;UW:0,12.00,2.55,3.20,2.40,6.00,0.40;OW:1,2.50,4.50,2.80,1.00,1.50,2.50,"
                           "3.80;AS:1,3.10,3.10,4.20,4.20;RA:0,3,1.50,4.20,1.60,2.10,;RD:1.20;AB:6,8.5;",
                           ""});
        const double lengths[] = {10.2, 15.6, 21.0};
        const QString states[] = {"0;0;0;0;", "46;46;0;0;", "92;92;46;0;"};
        const double radii[] = {3, 4, 5, 6, 8, 10, 12, 14};
        // Loads by boom length (column) and radius (row); 0 where the boom does not reach.
        const double loads[3][8] = {{50, 42, 35, 29, 21, 0, 0, 0},
                                    {38, 33, 28.5, 24, 18.2, 13.5, 10.6, 8.1},
                                    {0, 27, 24.5, 21, 16, 12.4, 9.9, 8.0}};
        for (const auto& [ballast, base, factor] : {std::tuple{12.5, 6.0, 1.0}, std::tuple{6.0, 6.0, 0.8},
                                                    std::tuple{12.5, 4.5, 0.7}, std::tuple{6.0, 4.5, 0.6}}) {
            const int chart = InsertChart(db, {{"ballast", ballast}, {"abstuetzbasis", base}});
            for (int c = 0; c < 3; ++c) {
                InsertTelescope(db, chart, c + 1, lengths[c], states[c]);
                for (int r = 0; r < 8; ++r)
                    if (loads[c][r] > 0)
                        InsertCell(db, chart, c + 1, r + 1, loads[c][r] * factor, 200 + 10 * r, lengths[c],
                                   radii[r]);
            }
            if (ballast == 12.5 && base == 6.0)
                mainChart = chart;
        }
        const int jib = InsertChart(db, {{"auslegertyp", 30}, {"hauptauslegerlaenge", 21.0}, {"verlaengerung", 0},
                                         {"abgewinkelt", 20}});
        InsertTelescope(db, jib, 1, 9.5, "92;92;46;0;");
        InsertCell(db, jib, 1, 1, 6.5, 180, 9.5, 6);
        InsertCell(db, jib, 1, 2, 5.0, 170, 9.5, 12);
    }

    // The planner at 1280 x 800 as the View command shows it, the boom then set to 15.6 m at 65
    // degrees: its head stands at 15.6 cos 65 - 1.1 = 5.49 m, between the rows of 5 and 6 m.
    std::unique_ptr<TFormPlaner> ShowAtFiveAndAHalfMetres()
    {
        auto planer = std::make_unique<TFormPlaner>();
        planer->setWindowState(Qt::WindowNoState);
        planer->resize(1280, 800);
        planer->show();
        EXPECT_EQ(planer->cboBoomLength->count(), 3);
        planer->cboBoomLength->setCurrentIndex(1);
        planer->Planer->Cranes->SelectedKran()->Boom->SetBoomAngleValue(65);
        planer->Planer->AutoTelescopePending = true;
        planer->RedrawViews();
        return planer;
    }

    void Save(TFormPlaner& planer, const QString& name) { SavePlannerScreenshot(planer, name); }

    int mainChart = -1;
};

} // namespace

TEST_F(PlannerRoad, OpensOnTheHeaviestSetupAndShowsTheLoadBetweenTwoRows)
{
    auto planer = ShowAtFiveAndAHalfMetres();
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
    auto planer = ShowAtFiveAndAHalfMetres();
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
    auto planer = ShowAtFiveAndAHalfMetres();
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
