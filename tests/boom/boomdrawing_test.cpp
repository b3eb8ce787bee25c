// Whole cranes with a chosen boom, read from their measurements and drawn in the elevation as the
// planner draws them: a truck crane with a luffing jib, a lattice crawler with superlift and
// suspended counterweight, and a self-erecting crane of each style. With PELVANO_SCREENSHOTS set
// to a folder, the pictures are saved there as PNG files for a look by eye.
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "crane/ckran.h"
#include "geometry/ckranlines.h"
#include "support/image_probe.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kPurple = 0x800080;
constexpr int kTeal = 0x808000;

const char* const kTruck = "MN:3.00,3.20,1.10;UW:0,12.00,2.55,3.20,2.40,6.00,0.40;"
                           "OW:1,2.50,4.50,2.80,1.00,1.50,2.50,3.80;AS:1,3.10,3.10,4.20,4.20;"
                           "RA:0,3,1.50,4.20,1.60,2.10,;RD:1.20;AB:6,8.5;";
const char* const kCrawler =
    "MN:4.00,3.00,1.00;UW:3,9.00,5.80,1.60,0.50;OW:3,1.60;OWBase:3,,2.00,1.40,2.80,3.20,0.40;"
    "OWCab:1,,2.20,1.40,1.00,2.00,0.60,2.60,0.60;OWSuspension:1,,3.50,1.00,2.00,2.00,2.50,1.50,1.50,1.50,1.00,0.60;"
    "OWCounterweight:1,,20,0,2,1.2,0.2,1,0.6,0.7,4,4.2,2.6;AS:0;RA:1,9.00,4.00,1.10,1.20,3.60,0;RD:1.40;AB:;";

struct BoomCase {
    const char* name;
    QString measurements;
    std::function<void(cKranBoom&)> choose; // the planner's choice
    double scale, ox, oy, angle;
    int segments; // of the line model
};

void SelfErecting(cKranBoom& boom)
{
    boom.BoomType = 60;
    boom.MainBoomLength = "22";
    boom.JibLength = "28";
    boom.JibAngle = "5";
    boom.BoomHead.z = 18; // the trolley's distance from the slewing axis
}

const BoomCase kCases[] = {
    {"truck-luffing-jib", QString(kTruck) + "LJib:1,9.00,7.00,4.00,45.00,35.00;",
     [](cKranBoom& boom) {
         boom.BoomType = 40;
         boom.MainBoomLength = "36";
         boom.ExtensionLength = "0";
         boom.MainBoomAngle = "72";
         boom.JibLength = "26";
         boom.JibAngle = "35";
     },
     11, 420, 660, 0, 3 + 5},
    {"crawler-superlift",
     QString(kCrawler) + "SL:14.00,10.00;SuspendCounterweight:1,100.00,1.50,5.00,3.00;"
                         "SuspendCounterweight:1,60.00,1.00,4.00,3.00;"
                         "LatticeCrane:SSL,3#12.00#30.00#8.00#4.00#14.00,2#10.00#25.00,;",
     [](cKranBoom& boom) {
         boom.BoomType = 0;
         boom.MainBoomLength = "66";
         boom.MainBoomAngle = "74";
         boom.BoomAddition = "1";
         boom.OperatingMode = "SSL";
         boom.SelectedSuspendCounterweight = 100;
     },
     9, 420, 660, 0, 1 + 3 + 5 + 13 + 2},
    {"self-erecting-1", QString(kTruck) + "SEMC:1,2.00,3.00,4.00,8.00,8.00,2.50,12.00,5.00,6.00,3.00,80.00;",
     SelfErecting, 18, 250, 660, 0, 2 + 10},
    {"self-erecting-2",
     QString(kTruck) + "SEMC:2,2.00,3.00,4.00,6.00,6.00,6.00,6.00,6.00,3.00,5.00,8.00,10.00,2.50,80.00;",
     SelfErecting, 18, 250, 660, 0, 2 + 12},
    {"self-erecting-3", QString(kTruck) + "SEMC:3,2.00,4.00,8.00,8.00,3.00,5.00,10.00,2.50,80.00;", SelfErecting,
     18, 250, 660, 0, 2 + 8},
    {"crawler-superlift-turned",
     QString(kCrawler) + "SL:14.00,10.00;SuspendCounterweight:1,100.00,1.50,5.00,3.00;"
                         "LatticeCrane:SSL,3#12.00#30.00#8.00#4.00#14.00,2#10.00#25.00,;",
     [](cKranBoom& boom) {
         boom.BoomType = 0;
         boom.MainBoomLength = "66";
         boom.MainBoomAngle = "74";
         boom.BoomAddition = "4";
         boom.OperatingMode = "SSL";
         boom.SelectedSuspendCounterweight = 100;
     },
     9, 420, 660, 30, 1 + 6 + 5 + 13 + 2},
};

TEST(BoomDrawing, WholeCranesWithTheirBoomRopeAndHook)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    for (const BoomCase& c : kCases) {
        SCOPED_TRACE(c.name);
        cKran crane;
        crane.Id = 1;
        crane.Farben = "3381759;4227327";
        crane.Abmessungen = c.measurements;
        crane.getFromDBFieldsVars();
        c.choose(*crane.Boom);
        crane.Load->HookHeight = "5";

        const QImage image = Render(1000, 700, [&](TCanvas& canvas) {
            EXPECT_TRUE(crane.DrawSide(&canvas, c.scale, c.ox, c.oy, -1, c.angle));
        });
        EXPECT_EQ(crane.Lines->Count(), c.segments);
        // The boom and its bracing in their colours, and the black hook block under the load point.
        EXPECT_GT(PaintedCount(image, kPurple), 300);
        EXPECT_GT(PaintedCount(image, kTeal), 100);
        const cVector3D& load = crane.Boom->LoadPoint;
        const double hx = load.x * std::cos(c.angle * M_PI / 180);
        const int hookX = int(c.ox + hx * c.scale);
        const int hookY = int(c.oy - (load.y - 5) * c.scale);
        EXPECT_TRUE(PaintedNear(image, hookX, hookY - int(0.6 * c.scale), clBlack, 2));
        EXPECT_TRUE(PaintedNear(image, hookX, hookY - int(2 * c.scale), clGray, 2));

        if (!folder.isEmpty())
            image.save(QDir(folder).filePath(QString("boom-%1.png").arg(c.name)));
    }
}

} // namespace
