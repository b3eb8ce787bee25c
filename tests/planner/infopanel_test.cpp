#include "boom/ckranboom.h"
#include "crane/ckran.h"
#include "planner/ccranes.h"
#include "planner/cplaner.h"
#include "planner/unit_planer.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <gtest/gtest.h>

static inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

void Fill(QComboBox* combo, const QStringList& items, int selected = 0)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(selected);
}

class InfoPanel : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        InsertNewKranRow(*main->Database);
        planer = std::make_unique<TFormPlaner>();
        planer->Planer->Cranes->AddPosition(1);
        boom = planer->Planer->Cranes->SelectedKran()->Boom;
        boom->Pivot.x = 1;
    }
    void TearDown() override
    {
        planer.reset();
        MainWindowTest::TearDown();
    }
    std::unique_ptr<TFormPlaner> planer;
    cKranBoom* boom = nullptr;
};

} // namespace

TEST_F(InfoPanel, WithoutBoomLengthOrRadiiEveryLabelIsUnknownAndNothingIsStored)
{
    boom->BoomType = 0;
    boom->MainBoomAngle = "88.0";
    for (bool radii : {false, true}) {
        Fill(planer->cboBoomLength, {"40.0"}, radii ? 0 : -1);
        Fill(planer->cboRadius, radii ? QStringList{} : QStringList{"3.0"});
        planer->lblInfoRadius->setText("7");
        planer->Planer->Cranes->UpdateInfoPanel();
        for (QLabel* label : {planer->lblInfoMainBoomLength, planer->lblInfoMainBoomAngle,
                              planer->lblInfoMainBoomExtensionLength, planer->lblInfoRadius,
                              planer->lblInfoRadiusHeight, planer->lblInfoExtensionLength,
                              planer->lblInfoExtensionAngle, planer->lblInfoTelescope, planer->lblInfoLoadMax,
                              planer->lblInfoPressure})
            EXPECT_EQ(label->text(), "-.-") << label->objectName().toStdString();
        EXPECT_EQ(boom->MainBoomAngle, "88.0");
    }
}

// The boom angle is held below the angle at which the head would come closer than the smallest
// radius, and 0.1 below horizontal at the bottom. Main boom 40 m, radii from 3 m, pivot 1 m behind.
TEST_F(InfoPanel, MainBoomAngleIsHeldInsideTheChartsRange)
{
    struct Case {
        QString boomLength;
        QString before;
        QString after;
        QString lengthShown;
    };
    const Case cases[] = {
        {"40.0", "88.0", "84.2", "40.0"}, // limit 84.26
        {"40.0", "84.0", "84.0", "40.0"},
        {"40.0", "0.0", "0.0", "40.0"},
        {"40.0", "-1.0", "-0.1", "40.0"},
        {"40.27", "50.0", "50.0", "40.3"},
    };
    boom->BoomType = 0;
    Fill(planer->cboRadius, {"3.0", "10.0", "36.0"});
    for (const Case& c : cases) {
        Fill(planer->cboBoomLength, {c.boomLength});
        boom->MainBoomAngle = c.before;
        planer->Planer->Cranes->UpdateInfoPanel();
        EXPECT_EQ(boom->MainBoomAngle, c.after) << c.before.toStdString();
        EXPECT_EQ(planer->lblInfoMainBoomAngle->text(), c.after);
        EXPECT_EQ(boom->MainBoomLength, c.lengthShown);
        EXPECT_EQ(planer->lblInfoMainBoomLength->text(), c.lengthShown);
    }
}

// Each boom type's limit, worked out by hand from its reach: the angle is set 0.1 below it.
TEST_F(InfoPanel, EachBoomTypeHoldsItsAngleBelowItsLimit)
{
    Fill(planer->cboRadius, {"4.0", "20.0"});
    // Extension: main boom 30, extension 10 at 20 degrees; limit 87.70.
    boom->BoomType = 10;
    Fill(planer->cbMainBoomLengthExtension, {"30.0"});
    Fill(planer->cbBoomExtensionAngle, {"20.0"});
    Fill(planer->cboBoomLength, {"10.0"});
    boom->MainBoomAngle = "89.0";
    planer->Planer->Cranes->UpdateInfoPanel();
    EXPECT_EQ(boom->MainBoomAngle, "87.6");
    EXPECT_EQ(boom->JibLength, "10.0");
    EXPECT_EQ(boom->JibAngle, "20.0");

    // Short jib 8 at 15 degrees on a main boom of 30; limit 85.54.
    boom->BoomType = 50;
    Fill(planer->cboBoomLength, {"30.0"});
    Fill(planer->cbMontagewinkel, {"15.0"});
    Fill(planer->cbSpitzlaenge, {"8.0"});
    boom->MainBoomAngle = "89.0";
    planer->Planer->Cranes->UpdateInfoPanel();
    EXPECT_EQ(boom->MainBoomAngle, "85.4");
    EXPECT_EQ(boom->MainBoomLength, "30.0");
    EXPECT_EQ(boom->JibLength, "8.0");

    // Jib 12, angled 10 degrees after 2, on a main boom 20 + extension 5, radii from 6; limit 81.76.
    boom->BoomType = 30;
    Fill(planer->cboRadius, {"6.0", "20.0"});
    Fill(planer->cbStarrHALaenge, {"20.0"});
    Fill(planer->cbStarrHAVerlaengerung, {"5.0"});
    Fill(planer->cbStarrAbgewinkelt, {"10.0"});
    Fill(planer->cboBoomLength, {"12.0"});
    planer->edtAngledAfter->setText("2");
    boom->MainBoomAngle = "85.0";
    planer->Planer->Cranes->UpdateInfoPanel();
    EXPECT_EQ(boom->MainBoomAngle, "81.7");
    EXPECT_EQ(boom->AngledAfter, 2.0);
    EXPECT_EQ(boom->ExtensionLength, "5.0");
    EXPECT_EQ(planer->lblInfoMainBoomExtensionLength->text(), "+5.0");
    EXPECT_FALSE(planer->lblInfoMainBoomExtensionLength->isHidden());
}

// The luffing jib: the main boom angle is a chart choice, the jib angle is held between the
// angles at which its head reaches the smallest and the largest radius (main boom 40 - 1 at 80
// degrees: 52.31 to 92.21 straight, 60.21 to 95.79 bent by 10 degrees after 4).
TEST_F(InfoPanel, LuffingJibAngleIsHeldBetweenTheChartsRadii)
{
    struct Case {
        QString angledAfter;
        QString before;
        QString after;
        QString bend;
    };
    const Case cases[] = {
        {"", "95.0", "92.1", ""},
        {"", "40.0", "52.2", ""},
        {"", "70.0", "70.0", ""},
        {"0.5", "95.0", "92.1", ""}, // below 1: no bend
        // Bent: its head 5.77 out, beyond the smallest radius 5, holds the jib at 100.22° (not 95.79°).
        {"4", "99.0", "99.0", "10.0"},
        {"4", "105.0", "100.1", "10.0"},
        {"4", "50.0", "60.1", "10.0"},
    };
    boom->BoomType = 40;
    Fill(planer->cboRadius, {"5.0", "12.0", "18.0"});
    Fill(planer->cbWippHALaenge, {"40.0"});
    Fill(planer->cbWippHAVerlaengerung, {"-1"});
    Fill(planer->cbWippHAWinkel, {"80.0"});
    Fill(planer->cbWippWippeWinkel, {"10.0"});
    Fill(planer->cboBoomLength, {"20.0"});
    for (const Case& c : cases) {
        planer->edtAngledAfter->setText(c.angledAfter);
        boom->JibAngle = c.before;
        boom->JibAngleOffset.clear();
        planer->Planer->Cranes->UpdateInfoPanel();
        EXPECT_EQ(boom->JibAngle, c.after) << c.angledAfter.toStdString() << " " << c.before.toStdString();
        EXPECT_EQ(boom->JibAngleOffset, c.bend);
        EXPECT_EQ(boom->MainBoomAngle, "80.0");
        // An extension of -1 is no extension, though it still counts in the reach.
        EXPECT_EQ(boom->ExtensionLength, "");
        EXPECT_TRUE(planer->lblInfoMainBoomExtensionLength->isHidden());
    }
}

// Main boom 40 at 60° with the pivot 1 behind the axis: its head stands at h = 19, beyond the
// smallest radius 10. Jib 30, bent by 10° after 4: s = sin 10° · 26 = 4.5149, c + 4 = 29.6050,
// D = 29.9473, δ = 8.6710°. Held at R0: arccos((10 − 19) / D) + δ = 116.160°; at Rn = 40:
// arccos(21 / D) + δ = 54.145°. (An inverse sine would stop the jib at 81.18°, short of R0.)
TEST_F(InfoPanel, BentLuffingJibReachesTheSmallestRadiusWhenTheMainBoomHeadLiesBeyondIt)
{
    boom->BoomType = 40;
    Fill(planer->cboRadius, {"10.0", "25.0", "40.0"});
    Fill(planer->cbWippHALaenge, {"40.0"});
    Fill(planer->cbWippHAVerlaengerung, {"0"});
    Fill(planer->cbWippHAWinkel, {"60.0"});
    Fill(planer->cbWippWippeWinkel, {"10.0"});
    Fill(planer->cboBoomLength, {"30.0"});
    planer->edtAngledAfter->setText("4");
    const std::pair<QString, QString> cases[] = {
        {"130.0", "116.1"}, // above the limit: 0.1 below it
        {"116.0", "116.0"}, {"100.0", "100.0"}, {"85.0", "85.0"},
        {"54.2", "54.2"},   {"50.0", "54.0"}, // below the lower limit: 0.1 below it
    };
    for (const auto& [before, after] : cases) {
        boom->JibAngle = before;
        planer->Planer->Cranes->UpdateInfoPanel();
        EXPECT_EQ(boom->JibAngle, after) << before.toStdString();
    }
}

// A limit that cannot be computed leaves the angle where it is, and the labels are still written.
TEST_F(InfoPanel, ALimitOutOfReachLeavesTheAngleAndStillFillsTheLabels)
{
    // Smallest radius 0 with the pivot at 0: a zero denominator.
    boom->Pivot.x = 0;
    boom->BoomType = 0;
    Fill(planer->cboRadius, {"0.0", "10.0"});
    Fill(planer->cboBoomLength, {"40.0"});
    boom->MainBoomAngle = "95.0";
    planer->Planer->Cranes->UpdateInfoPanel();
    EXPECT_EQ(boom->MainBoomAngle, "95.0");
    EXPECT_EQ(planer->lblInfoMainBoomLength->text(), "40.0");
    EXPECT_EQ(planer->lblInfoMainBoomAngle->text(), "95.0");
    EXPECT_NE(planer->lblInfoRadius->text(), "nan");

    // A luffing jib far too short for the smallest radius: no inverse cosine, so not even the
    // lower limit (35.9 degrees for the largest radius) is applied.
    boom->BoomType = 40;
    Fill(planer->cboRadius, {"-60.0", "10.0"});
    Fill(planer->cbWippHALaenge, {"40.0"});
    Fill(planer->cbWippHAVerlaengerung, {"0.0"});
    Fill(planer->cbWippHAWinkel, {"80.0"});
    Fill(planer->cboBoomLength, {"5.0"});
    boom->JibAngle = "20.0";
    planer->Planer->Cranes->UpdateInfoPanel();
    EXPECT_EQ(boom->JibAngle, "20.0");
    EXPECT_EQ(planer->lblInfoExtensionLength->text(), "5.0");
}

TEST_F(InfoPanel, SelfErectingCraneTakesItsValuesWithoutLimits)
{
    boom->BoomType = 60;
    Fill(planer->cboRadius, {"2.0", "20.0"});
    Fill(planer->cboMobilbaukranAuslegerUK, {"12.5"});
    Fill(planer->cboMobilbaukranWinkel, {"15.0"});
    Fill(planer->cboBoomLength, {"28.25"});
    planer->pnlSelfErectingMobilCraneRopePosition->setText("7.5");
    planer->Planer->Cranes->UpdateInfoPanel();
    EXPECT_EQ(boom->MainBoomLength, "12.5");
    EXPECT_EQ(boom->JibAngle, "15.0");
    EXPECT_EQ(boom->JibLength, "28.25");
    EXPECT_EQ(boom->RopePosition, 7.5);
    EXPECT_EQ(planer->lblInfoMainBoomLength->text(), "12.5");
}

TEST_F(InfoPanel, TelescopeLabelShowsTheChosenState)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"100;100;50;0;;;"}, "100-100-50-0 %"},
        {{"100;;50;;;;"}, "100--50 %"},
        {{}, " %"},
    };
    boom->BoomType = 0;
    Fill(planer->cboRadius, {"3.0"});
    Fill(planer->cboBoomLength, {"40.0"});
    for (const auto& [items, shown] : cases) {
        Fill(planer->cboTelescope, items, items.isEmpty() ? -1 : 0);
        planer->Planer->Cranes->UpdateInfoPanel();
        EXPECT_EQ(planer->lblInfoTelescope->text(), shown);
    }
}
