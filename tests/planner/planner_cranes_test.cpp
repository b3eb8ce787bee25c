#include "support/chart_lookup_fixture.h"
#include "support/image_probe.h"
#include "support/locale_guard.h"
#include "support/planner_screenshot.h"

#include "app/myutils.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"

#include <QLabel>
#include <QToolButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

const char* const kCrawler =
    "MN:4.00,3.00,1.00;UW:3,9.00,5.80,1.60,0.50;OW:3,1.60;OWBase:3,,2.00,1.40,2.80,3.20,0.40;"
    "OWCab:1,,2.20,1.40,1.00,2.00,0.60,2.60,0.60;OWSuspension:1,,3.50,1.00,2.00,2.00,2.50,1.50,1.50,1.50,1.00,0.60;"
    "OWCounterweight:1,,20,0,2,1.2,0.2,1,0.6,0.7,4,4.2,2.6;AS:0;RA:1,9.00,4.00,1.10,1.20,3.60,0;RD:1.40;AB:;"
    "BM:1.00,0.80;LJib:1,5.00,7.00,12.00,60,30;";
const char* const kSelfErecting = "MN:3.00,3.20,1.10;UW:0,12.00,2.55,3.20,2.40,6.00,0.40;"
                                  "OW:1,2.50,4.50,2.80,1.00,1.50,2.50,3.80;AS:1,3.10,3.10,4.20,4.20;"
                                  "RA:0,3,1.50,4.20,1.60,2.10,;RD:1.20;AB:6,8.5;"
                                  "SEMC:1,2.00,3.00,4.00,8.00,8.00,2.50,12.00,5.00,6.00,3.00,80.00;";

// Cranes of other kinds than the truck crane of the planner's road: a crawler with a luffing jib on
// its lattice boom, and a self-erecting crane with its trolley. Their charts fall linearly with the
// radius, so that the load at any radius between the rows is known by hand.
class PlannerCranes : public MainWindowTest {
protected:
    std::unique_ptr<TFormPlaner> Show()
    {
        auto planer = std::make_unique<TFormPlaner>();
        planer->setWindowState(Qt::WindowNoState);
        planer->resize(1280, 800);
        planer->show();
        return planer;
    }

    static double Shown(const QLabel* label) { return StrToFloatDef(label->text(), -1); }

    // Some pixels of the view are the colour.
    static bool Drawn(TKranView* view, int colour) { return PaintedCount(view->Bitmap->Image(), colour) > 20; }

    void InsertLuffingJibCrane()
    {
        sqlite_db& db = *main->Database;
        InsertKranRow(db, {"{UUID-L}", 1, 16, "", -1, "", 1, "LR 1300", 300, 84, "3381759;4227327", kCrawler, ""});
        // 42 m main boom at 85 degrees, jibs of 24, 30 and 36 m over 10 to 40 m radius.
        const int chart = InsertChart(db, {{"auslegertyp", 40}, {"ballast", 20.0}, {"abstuetzbasis", 0.0},
                                           {"hauptauslegerlaenge", 42.0}, {"abgewinkelt", 85}});
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 7; ++r) {
                const double radius = 5.0 + 5 * r;
                InsertCell(db, chart, c, r, 60 - radius - 2 * (c - 1), 500 + 5 * radius, 18.0 + 6 * c, radius);
            }
    }

    void InsertSelfErectingCrane()
    {
        sqlite_db& db = *main->Database;
        InsertKranRow(db, {"{UUID-S}", 1, 16, "", -1, "", 2, "MK 88", 8, 45, "16777215;16888215", kSelfErecting, ""});
        // A 28 m jib, level or raised by 20 degrees, its trolley between 3 and 28 m.
        for (const int angle : {0, 20}) {
            const int chart = InsertChart(db, {{"auslegertyp", 60}, {"ballast", 8.0}, {"abstuetzbasis", 4.5},
                                               {"abgewinkelt", angle}, {"auslegerhoehe", 20.5}});
            for (int r = 1; r <= 6; ++r) {
                const double radius = 5.0 * r - 2;
                InsertCell(db, chart, 1, r, 8 - 0.2 * radius - 0.5 * (angle / 20), 120 + radius, 28.0, radius);
            }
        }
    }
};

TEST_F(PlannerCranes, ALuffingJibOnALatticeBoomShowsTheLoadAtItsRadius)
{
    InsertLuffingJibCrane();
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        std::optional<LocaleGuard> locale;
        if (german) {
            main->btnGerman->click();
            locale.emplace(GermanLocale());
        }
        auto planer = Show();
        EXPECT_TRUE(prompt.shown.isEmpty());
        EXPECT_EQ(planer->nbTypen->currentIndex(), 4); // the luffing jib's page
        ASSERT_NE(planer->Planer->CurrentChart(), -1);
        EXPECT_EQ(planer->cboBoomLength->count(), 3);
        const int column = planer->cboBoomLength->currentIndex() + 1;
        const double radius = Shown(planer->lblInfoRadius);
        // The load is looked up at the radius to a tenth of a metre.
        const double looked = StrToFloatDef(FormatFloat("0.0", radius), -1);
        // The jib is held between the chart's first and last radius.
        EXPECT_GE(radius, 10.0);
        EXPECT_LE(radius, 40.0);
        EXPECT_EQ(planer->lblInfoLoadMax->text(), FormatFloat("0.00", 60 - looked - 2 * (column - 1)))
            << "radius " << radius << ", column " << column;
        EXPECT_EQ(planer->lblInfoMainBoomAngle->text(), FormatFloat("0.0", 85.0));
        // The boom's lines and the black hook in the elevation, the boom in the plan.
        EXPECT_TRUE(Drawn(planer->KranView3DFront, 0x800080));
        EXPECT_TRUE(Drawn(planer->KranView3DTop, 0x800080));
        EXPECT_TRUE(Drawn(planer->KranViewRotate, 0x800080));
        // The jib raised to 50 degrees: its head at 42 cos 85 - 1 + 24 cos 50 = 18.09 m, looked up at
        // 18.1 m; the views zoomed out to hold the whole crane.
        ASSERT_EQ(column, 1);
        planer->Planer->Cranes->SelectedKran()->Boom->SetJibAngleValue(50);
        planer->VisibleRange = 50;
        planer->Planer->AutoTelescopePending = true;
        planer->RedrawViews();
        EXPECT_EQ(planer->lblInfoRadius->text(), FormatFloat("0.0#", 18.09));
        EXPECT_EQ(planer->lblInfoLoadMax->text(), FormatFloat("0.00", 41.9));
        SavePlannerScreenshot(*planer, german ? "planner-luffing-jib-de.png" : "planner-luffing-jib-en.png");
    }
}

TEST_F(PlannerCranes, ASelfErectingCraneShowsTheLoadAtItsTrolley)
{
    InsertSelfErectingCrane();
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        std::optional<LocaleGuard> locale;
        if (german) {
            main->btnGerman->click();
            locale.emplace(GermanLocale());
        }
        auto planer = Show();
        EXPECT_TRUE(prompt.shown.isEmpty());
        EXPECT_EQ(planer->nbTypen->currentIndex(), 6); // the self-erecting crane's page
        EXPECT_TRUE(planer->pnlMobilkran->isVisible());
        ASSERT_NE(planer->Planer->CurrentChart(), -1);
        // Move the trolley to 10.5 m: between the rows of 8 and 13 m, 8 - 0.2 x 10.5 t.
        planer->pnlSelfErectingMobilCraneRopePosition->setText(FormatFloat("0.00", 10.5));
        planer->Planer->AutoTelescopePending = true;
        planer->RedrawViews();
        const bool raised = StrToFloatDef(planer->cboMobilbaukranWinkel->currentText(), 0) != 0;
        EXPECT_EQ(planer->lblInfoRadius->text(), FormatFloat("0.0#", 10.5));
        EXPECT_EQ(planer->lblInfoLoadMax->text(), FormatFloat("0.00", raised ? 5.4 : 5.9));
        EXPECT_TRUE(Drawn(planer->KranView3DFront, 0x800080));
        SavePlannerScreenshot(*planer, german ? "planner-self-erecting-de.png" : "planner-self-erecting-en.png");
    }
}

} // namespace
