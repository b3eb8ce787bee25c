/*
 * Exercises the planner's cascade of configuration combos, in which each level is filled from the
 * chart rows matching the choices above it, and the chosen values are copied onto the selected
 * crane and position. SetUp inserts a crane, Chart adds chart rows, and Open starts a planner,
 * which runs the whole cascade once. Choose then sets one combo with its signals blocked and calls
 * FillCascade from the level the test gives, so exactly one run follows each pick. Results are
 * read from combo items and current texts, the nbTypen page, labels, crane, boom, load and
 * position fields, the Busy flag and the messages gathered in prompt.shown. A few tests instead
 * show the form or send key clicks, so the widgets' own signal handling starts the run.
 */
#include "boom/ckranboom.h"
#include "boom/ckranload.h"
#include "carrier/ckranoutriggerbase.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/ckranwheelchain.h"
#include "controls/tspinbutton.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "planner/ccranes.h"
#include "planner/cplaner.h"
#include "planner/unit_planer.h"
#include "support/chart_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QTest>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Lets gtest print QString values as readable text in failure messages, such as a mismatched
// currentText.
static inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

// Returns the texts in index order, so comparing with a list checks both what a combo offers and
// the order; an empty combo gives an empty list.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

class PlannerCascade : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Crane 1 is the one Open() starts on by default; no row has id 99, which is how the
        // unloadable-crane case arises.
        Db().exec("INSERT INTO kran (id,uuid,version,idhersteller,seriennr,quelltyp,quelle,krantyp,bezeichnung,"
                  "tragfaehigkeit,auslegerlaenge,farben,abmessungen,sonstiges) "
                  "VALUES(1,'{A}',1,16,'S1',-1,'',0,'LTM 1050',50,40,'16777215;16888215','AB:;','');");
    }

    sqlite_db& Db() { return *main->Database; }
    // Columns not named take InsertChart's defaults, so Chart({}) still adds a whole row; in the
    // defaults test, the rows without auslegertyp are why boom type "0" is offered beside 10.
    void Chart(const std::map<QString, QVariant>& values) { InsertChart(Db(), values); }

    // A planner on crane 1, started as the window's first showing starts it.
    std::unique_ptr<TFormPlaner> Open(int craneId = 1)
    {
        auto planer = std::make_unique<TFormPlaner>();
        // Start runs the full cascade at once, so the returned form already has every combo filled
        // and its first choices applied, and any message it raised is already in prompt.shown.
        planer->Planer->Start(craneId);
        return planer;
    }

    // Both helpers dereference the current selection, so they are only used after Start found a
    // crane; the test opening crane 99 never calls them.
    static cKran& Kran(TFormPlaner& planer) { return *planer.Planer->Cranes->SelectedKran(); }
    static cCranePosition& Position(TFormPlaner& planer) { return *planer.Planer->Cranes->SelectedPosition(); }

    // The user's choice of one item, then the run its combo starts.
    static void Choose(TFormPlaner& planer, QComboBox* combo, const QString& text, int level)
    {
        // findText needs an exact match with the combo's formatted text, such as "40.5" or "8.50",
        // not the stored number.
        const int index = combo->findText(text);
        // An ASSERT in a void helper only leaves the helper, which is why every caller wraps
        // Choose in ASSERT_NO_FATAL_FAILURE so that the test stops too.
        ASSERT_GE(index, 0) << text.toStdString() << " not offered by " << combo->objectName().toStdString();
        {
            // Blocking the signals keeps anything connected to the combo from reacting to this
            // change, so the only run is the FillCascade call below.
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(index);
        }
        planer.Planer->FillCascade(level);
    }
};

TEST_F(PlannerCascade, DefaultsAreTheFirstRowsHeaviestCounterweightAndWidestOutriggerBase)
{
    // The lowest value is listed first and taken: boom type "0" before 10, and add-on "0" before
    // 2.
    Chart({{"auslegertyp", 10}, {"hauptauslegerlaenge", 11.0}});
    Chart({{"auslegerzusatz", 2}});
    // Counterweights are offered heaviest first and 40.5 is chosen; under it only the 6.00 and
    // 8.50 rows remain, and the wider 8.50 is taken.
    Chart({{"ballast", 12.5}, {"abstuetzbasis", 7.0}});
    Chart({{"ballast", 40.5}, {"abstuetzbasis", 6.0}});
    // Only this row matches both 40.5 and 8.50, so "ANSI" is the single tipping load offered.
    Chart({{"ballast", 40.5}, {"abstuetzbasis", 8.5}, {"kipplast", "ANSI"}});
    auto planer = Open();

    EXPECT_EQ(Items(planer->cbBoomType), QStringList({"0", "10"}));
    EXPECT_EQ(planer->cbBoomType->currentText(), "0");
    EXPECT_EQ(Items(planer->cbAddOn), QStringList({"0", "2"}));
    EXPECT_EQ(planer->cbAddOn->currentText(), "0");
    EXPECT_EQ(Items(planer->cbCounterweight), QStringList({"40.5", "12.5"}));
    EXPECT_EQ(planer->cbCounterweight->currentText(), "40.5");
    EXPECT_EQ(Items(planer->cboOutriggerBase), QStringList({"8.50", "6.00"}));
    EXPECT_EQ(planer->cboOutriggerBase->currentText(), "8.50");
    EXPECT_EQ(Items(planer->cboTippingLoad), QStringList({"ANSI"}));
    EXPECT_EQ(planer->nbTypen->currentIndex(), 0);
    EXPECT_EQ(planer->lblBoomLength->text(), "Main boom length:");

    cKran& kran = Kran(*planer);
    EXPECT_EQ(kran.Boom->BoomType, 0);
    EXPECT_EQ(kran.Boom->BoomAddition, "0");
    // No row sets an operating mode, so this "5" is the rows' default value.
    EXPECT_EQ(kran.Boom->OperatingMode, "5");
    EXPECT_EQ(Position(*planer).Counterweight, "40.5");
    EXPECT_DOUBLE_EQ(kran.Superstructure->SelectedWeight, 40.5);
    EXPECT_EQ(Position(*planer).OutriggerBase, "8.50");
    EXPECT_DOUBLE_EQ(kran.Outriggerbase->PreviewSpread, 8.5);
    EXPECT_EQ(Position(*planer).TippingLoad, "ANSI");
    // Busy is false once a run is over, and an ordinary start raises no message.
    EXPECT_FALSE(planer->Planer->Busy);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(PlannerCascade, AnUpperChangeKeepsAChoiceStillOfferedElseTakesTheHeaviest)
{
    // Mode 5 offers 40.5 and 12.5, mode 7 offers 12.5 and 20.0, so 12.5 is the only weight found
    // under both.
    Chart({{"betriebsart", "5"}, {"ballast", 40.5}});
    Chart({{"betriebsart", "5"}, {"ballast", 12.5}});
    Chart({{"betriebsart", "7"}, {"ballast", 12.5}});
    Chart({{"betriebsart", "7"}, {"ballast", 20.0}});
    auto planer = Open();
    ASSERT_EQ(planer->cbCounterweight->currentText(), "40.5");

    ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cbCounterweight, "12.5", 4));
    // The rerun from level 3 still lists 12.5, so the earlier choice survives the mode change.
    ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cboOperationMode, "7", 3));
    EXPECT_EQ(Items(planer->cbCounterweight), QStringList({"20.0", "12.5"}));
    EXPECT_EQ(planer->cbCounterweight->currentText(), "12.5");
    EXPECT_EQ(Kran(*planer).Boom->OperatingMode, "7");

    ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cbCounterweight, "20.0", 4));
    // 20.0 is not offered under mode 5, so the heaviest, 40.5, replaces it on both the combo and
    // the superstructure.
    ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cboOperationMode, "5", 3));
    EXPECT_EQ(planer->cbCounterweight->currentText(), "40.5");
    EXPECT_DOUBLE_EQ(Kran(*planer).Superstructure->SelectedWeight, 40.5);
}

TEST_F(PlannerCascade, NoChartsShowTheMessageClearTheCombosAndTurnToTheEmptyPage)
{
    // Boom type 30 puts the form on page 3 at start, so reaching page 7 below shows that the rerun
    // really changed the page.
    Chart({{"auslegertyp", 30}, {"hauptauslegerlaenge", 30.0}});
    auto planer = Open();
    ASSERT_EQ(planer->nbTypen->currentIndex(), 3);
    ASSERT_EQ(planer->cbCounterweight->count(), 1);

    // With every chart row removed after the start, the rerun from level 0 finds none.
    Db().exec("DELETE FROM kranlast;");
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Spies made here count only this run's signals; none may fire, so the combos are cleared
    // without reporting an index change.
    for (QComboBox* combo : planer->ConfigurationCombos())
        spies.push_back(std::make_unique<QSignalSpy>(combo, &QComboBox::currentIndexChanged));
    planer->Planer->FillCascade(0);

    ASSERT_EQ(prompt.shown.size(), 1);
    EXPECT_EQ(prompt.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(prompt.shown[0].text, "No charts existing for the selected crane, yet!");
    for (QComboBox* combo : {planer->cbBoomType, planer->cbAddOn, planer->cbCounterweight,
                             planer->cbCentralCounterweight, planer->cbSuspendCounterweight, planer->cboWorkingArea,
                             planer->cboOutriggerBase, planer->cboTippingLoad})
        EXPECT_EQ(combo->count(), 0) << combo->objectName().toStdString();
    EXPECT_EQ(planer->nbTypen->currentIndex(), 7);
    EXPECT_FALSE(planer->Planer->Busy);
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

// The trolley panel belongs to self-erecting cranes; a crane without charts shows none either.
TEST_F(PlannerCascade, TheTrolleyPanelShowsForSelfErectingCranesOnly)
{
    // -1 inserts no chart; 0, 40 and 60 each add one chart of that boom type, and only 60 shows
    // the panel.
    const std::pair<int, bool> cases[] = {{-1, false}, {0, false}, {40, false}, {60, true}};
    for (const auto& [type, shown] : cases) {
        SCOPED_TRACE(type);
        // Each case starts from an empty chart table, so the previous case's row cannot affect it.
        Db().exec("DELETE FROM kranlast;");
        if (type >= 0)
            Chart({{"auslegertyp", type}, {"abgewinkelt", 10.0}, {"auslegerhoehe", 3.5}});
        auto planer = std::make_unique<TFormPlaner>();
        // Showing starts the planner, and processEvents lets that first showing finish; isVisible
        // is only true on a shown window.
        planer->show();
        QCoreApplication::processEvents();
        // Drops the no-charts message the -1 case raises.
        prompt.shown.clear();
        EXPECT_EQ(planer->pnlMobilkran->isVisible(), shown);
    }
}

TEST_F(PlannerCascade, ACraneThatCouldNotBeLoadedHasNoChartsAndLaterRunsStop)
{
    // A chart row exists, yet the missing crane 99 still gives the no-charts message, crane id -1
    // and page 7.
    Chart({});
    auto planer = Open(99);
    ASSERT_EQ(planer->Planer->Cranes->CraneId(), -1);
    ASSERT_FALSE(prompt.shown.isEmpty());
    EXPECT_EQ(prompt.shown.back().text, "No charts existing for the selected crane, yet!");
    EXPECT_EQ(planer->nbTypen->currentIndex(), 7);

    planer->lblBoomLength->setText("kept");
    // With no crane loaded, the run stops at once: the add-on combo stays empty, the marker text
    // stays on the label and Busy is cleared.
    planer->Planer->FillCascade(1);
    EXPECT_EQ(planer->cbAddOn->count(), 0);
    EXPECT_EQ(planer->lblBoomLength->text(), "kept");
    EXPECT_FALSE(planer->Planer->Busy);
}

TEST_F(PlannerCascade, AStoppedRunLeavesThePlannerIdleAndTheLowerCombosAsTheyWere)
{
    Chart({{"betriebsart", "5"}});
    Chart({{"betriebsart", "7"}});
    auto planer = Open();
    {
        // Leaves the add-on with no current item; the blocked signals mean no run starts here.
        const QSignalBlocker blocker(planer->cbAddOn);
        planer->cbAddOn->setCurrentIndex(-1);
    }
    // The run stops on the missing add-on choice, yet it must clear Busy and leave the operation
    // mode combo as it was, with "5" and "7" and "5" chosen.
    planer->Planer->FillCascade(2);
    EXPECT_FALSE(planer->Planer->Busy);
    EXPECT_EQ(Items(planer->cboOperationMode), QStringList({"5", "7"}));
    EXPECT_EQ(planer->cboOperationMode->currentText(), "5");
}

TEST_F(PlannerCascade, WorkingRangeSetsTheSlewingAngleAndItsSpinButton)
{
    // One chart per working range code from 0 to 6, so every code is offered.
    for (int code = 0; code <= 6; ++code)
        Chart({{"arbeitsbereich", code}});
    auto planer = Open();

    struct Case {
        const char* code;
        const char* angleBefore;
        bool spinBefore;
        const char* angle;
        bool spin;
    };
    // Codes 0 and 3 enable the spin button, and 3 also forces 0; codes 1 and 2 force 0 and 180 and
    // disable it; code 4 turns 180 into 0 but keeps 135, 225 and 90; code 5 turns 0 and 300 into
    // 180 but keeps 135 and 225; code 6 keeps both the angle and the spin button's previous state.
    const Case cases[] = {
        {"0", "90", false, "90", true},    {"1", "90", true, "0", false},     {"2", "90", true, "180", false},
        {"3", "90", false, "0", true},     {"4", "180", false, "0", true},    {"4", "135", false, "135", true},
        {"4", "225", false, "225", true},  {"4", "90", false, "90", true},    {"5", "0", false, "180", true},
        {"5", "300", false, "180", true},  {"5", "135", false, "135", true},  {"5", "225", false, "225", true},
        {"6", "90", false, "90", false},   {"6", "270", true, "270", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("range ") + c.code + " at " + c.angleBefore);
        planer->lblSuperstructureAngle->setText(c.angleBefore);
        planer->JvSpinButtonSuperstructure->setEnabled(c.spinBefore);
        ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cboWorkingArea, c.code, 7));
        EXPECT_EQ(planer->lblSuperstructureAngle->text(), c.angle);
        EXPECT_EQ(planer->JvSpinButtonSuperstructure->isEnabled(), c.spin);
        // The slewing angle stored on the superstructure is the label's text read as a number.
        EXPECT_DOUBLE_EQ(Kran(*planer).Superstructure->SlewAngle, QString(c.angle).toDouble());
        EXPECT_EQ(Position(*planer).WorkingArea, c.code);
    }
}

TEST_F(PlannerCascade, OutriggerBaseGivesTheSpreadToDraw)
{
    // The bases are listed highest first with two decimals, and the widest, 6.00, is chosen at
    // start.
    for (double base : {6.0, 0.0, -2.5})
        Chart({{"abstuetzbasis", base}});
    auto planer = Open();
    ASSERT_EQ(Items(planer->cboOutriggerBase), QStringList({"6.00", "0.00", "-2.50"}));
    EXPECT_DOUBLE_EQ(Kran(*planer).Outriggerbase->PreviewSpread, 6.0);

    // -2.50 gives a spread of -1 rather than its own value, while 0.00 and 6.00 pass through
    // unchanged; in each case the outrigger base and the wheel chain get the same spread.
    const std::pair<const char*, double> cases[] = {{"0.00", 0.0}, {"-2.50", -1.0}, {"6.00", 6.0}};
    for (const auto& [text, spread] : cases) {
        SCOPED_TRACE(text);
        ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cboOutriggerBase, text, 8));
        EXPECT_DOUBLE_EQ(Kran(*planer).Outriggerbase->PreviewSpread, spread);
        EXPECT_DOUBLE_EQ(Kran(*planer).WheelChain->PreviewSpread, spread);
    }
}

TEST_F(PlannerCascade, EachBoomTypeTurnsToItsPage)
{
    // Each boom type with a length combo has one chart of length code + 0.5, so that combo is
    // expected to hold just that one length.
    for (int code : {10, 11, 12, 15, 21})
        Chart({{"auslegertyp", code}, {"hauptauslegerlaenge", code + 0.5}, {"abgewinkelt", 15.0}});
    Chart({{"auslegertyp", 0}, {"hauptauslegerlaenge", 0.5}});
    Chart({{"auslegertyp", 20}, {"hauptauslegerlaenge", 20.5}, {"verlaengerung", 10.0}, {"abgewinkeltbis", 45.0}});
    for (int code : {30, 31})
        Chart({{"auslegertyp", code}, {"hauptauslegerlaenge", code + 0.5}, {"verlaengerung", 7.0},
               {"abgewinkelt", 20.0}});
    Chart({{"auslegertyp", 40}, {"hauptauslegerlaenge", 40.5}, {"verlaengerung", 5.0}, {"abgewinkelt", 15.0},
           {"abgewinkeltbis", 30.0}});
    // The mounting angles "0;20" give the "0" expected as the jib angle for type 50.
    Chart({{"auslegertyp", 50}, {"hauptauslegerlaenge", 50.5}, {"montagespitzenwinkel", "0;20"}});
    Chart({{"auslegertyp", 60}, {"abgewinkelt", 10.0}, {"auslegerhoehe", 3.5}});
    // 99 has no page of its own: the run leaves the page, caption and trolley panel as they were
    // and sets the load id to -1.
    Chart({{"auslegertyp", 99}, {"hauptauslegerlaenge", 99.5}});
    auto planer = Open();
    TFormPlaner& p = *planer;

    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QComboBox* combo : p.ConfigurationCombos())
        spies.push_back(std::make_unique<QSignalSpy>(combo, &QComboBox::currentIndexChanged));
    // The hydraulic jib degree combo is watched as well; none of these runs may emit an index
    // change on any watched combo.
    spies.push_back(std::make_unique<QSignalSpy>(p.cboHydrauKlappWinkel, &QComboBox::currentIndexChanged));

    using Combo = QComboBox* TFormPlaner::*;
    using Label = QLabel* TFormPlaner::*;
    struct Case {
        int code;
        int page; // -1: unchanged
        Combo lengths;
        const char* length;
        const char* caption; // nullptr: unchanged
        Label heading;
        const char* headingText;
        bool mobil;
        bool spins;
        const char* jibAngle;
        const char* boomAngle;
    };
    // Type 20 builds its range from the unset start angle, 0.0, up to 45.0; type 40 puts its 15.0
    // into the main boom angle rather than the jib angle; type 60 gets jib angle 10.0, boom angle
    // 90.0 and the trolley panel.
    const Case cases[] = {
        {0, 0, nullptr, "", "Main boom length:", nullptr, "", false, false, "", ""},
        {10, 1, &TFormPlaner::cbMainBoomLengthExtension, "10.5", "Boom extension length:", &TFormPlaner::Panel9,
         "     Boom extension", false, true, "15.0", ""},
        {11, 1, &TFormPlaner::cbMainBoomLengthExtension, "11.5", "Boom extension length:", &TFormPlaner::Panel9,
         "     Folding boom extension", false, true, "15.0", ""},
        {12, 1, &TFormPlaner::cbMainBoomLengthExtension, "12.5", "Boom extension length:", &TFormPlaner::Panel9,
         "     Double-folding boom extension", false, true, "15.0", ""},
        {15, 1, &TFormPlaner::cbMainBoomLengthExtension, "15.5", "Boom extension length:", &TFormPlaner::Panel9,
         "     Telescopic boom extension", false, true, "15.0", ""},
        {20, 2, &TFormPlaner::cbHydMainBoomLength, "20.5", "Hydraulic jib length:", nullptr, "", false, true,
         "0.0 to 45.0", ""},
        {21, 1, &TFormPlaner::cbMainBoomLengthExtension, "21.5", "Boom extension length:", &TFormPlaner::Panel9,
         "     Hydraulic boom extension", false, true, "15.0", ""},
        {30, 3, &TFormPlaner::cbStarrHALaenge, "30.5", "Short jib length:", &TFormPlaner::Panel11, "     Jib", false,
         true, "20.0", ""},
        {31, 3, &TFormPlaner::cbStarrHALaenge, "31.5", "Short jib length:", &TFormPlaner::Panel11,
         "     Jib hydraulic", false, true, "20.0", ""},
        {40, 4, &TFormPlaner::cbWippHALaenge, "40.5", "Luffing jib length:", nullptr, "", false, true, "", "15.0"},
        {50, 5, &TFormPlaner::cbSpitzlaenge, "50.5", "Main boom length:", nullptr, "", false, true, "0", ""},
        {60, 6, nullptr, "", nullptr, nullptr, "", true, true, "10.0", "90.0"},
        {99, -1, nullptr, "", nullptr, nullptr, "", true, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("boom type " + std::to_string(c.code));
        cKran& kran = Kran(p);
        // Each case resets every field and widget it checks, so nothing carries over from the
        // previous boom type.
        kran.Boom->JibAngle.clear();
        kran.Boom->MainBoomAngle.clear();
        // Load id 7 is a marker that only type 99 is expected to reset, to -1.
        kran.Load->Id = 7;
        // Starting from page 7 shows both that known types turn to their page and that type 99
        // leaves the page alone.
        p.nbTypen->setCurrentIndex(7);
        p.lblBoomLength->setText("before");
        p.Panel9->clear();
        p.Panel11->clear();
        // Unknown charts leave the panel as it was: shown here.
        p.pnlMobilkran->setHidden(c.code == 99 ? false : c.mobil);
        // The spin buttons start in the state opposite to the expected one, so each check proves
        // the run set them.
        p.JvSpinButtonExtensionLength->setEnabled(!c.spins);
        p.JvSpinButtonExtensionAngle->setEnabled(!c.spins);

        ASSERT_NO_FATAL_FAILURE(Choose(p, p.cbBoomType, QString::number(c.code), 1));

        EXPECT_EQ(kran.Boom->BoomType, c.code);
        EXPECT_EQ(p.nbTypen->currentIndex(), c.page == -1 ? 7 : c.page);
        if (c.lengths) {
            EXPECT_EQ(Items(p.*c.lengths), QStringList({c.length}));
            EXPECT_EQ((p.*c.lengths)->currentText(), c.length);
        }
        EXPECT_EQ(p.lblBoomLength->text(), c.caption ? c.caption : "before");
        if (c.heading) {
            EXPECT_EQ((p.*c.heading)->text(), c.headingText);
        }
        // Only the panel named as the case's heading may hold text; the other keeps the empty text
        // set above.
        EXPECT_EQ(p.Panel9->text().isEmpty(), c.heading != &TFormPlaner::Panel9);
        EXPECT_EQ(p.Panel11->text().isEmpty(), c.heading != &TFormPlaner::Panel11);
        EXPECT_EQ(!p.pnlMobilkran->isHidden(), c.mobil);
        EXPECT_EQ(p.JvSpinButtonExtensionLength->isEnabled(), c.spins);
        EXPECT_EQ(p.JvSpinButtonExtensionAngle->isEnabled(), c.spins);
        EXPECT_EQ(kran.Boom->JibAngle, c.jibAngle);
        EXPECT_EQ(kran.Boom->MainBoomAngle, c.boomAngle);
        if (c.code == 60) {
            EXPECT_EQ(kran.Boom->MinBoomBottom, "3.50");
        }
        if (c.code == 99) {
            EXPECT_EQ(kran.Load->Id, -1);
        }
        EXPECT_FALSE(p.Planer->Busy);
    }
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

TEST_F(PlannerCascade, HydraulicJibRangesAndTheirWholeDegrees)
{
    // Two hydraulic jib ranges for the same length: 2.5 to 4.0 and 0.0 to 45.0.
    Chart({{"auslegertyp", 20}, {"hauptauslegerlaenge", 30.0}, {"verlaengerung", 10.0}, {"abgewinkelt", 2.5},
           {"abgewinkeltbis", 4.0}});
    Chart({{"auslegertyp", 20}, {"hauptauslegerlaenge", 30.0}, {"verlaengerung", 10.0}, {"abgewinkelt", 0.0},
           {"abgewinkeltbis", 45.0}});
    auto planer = Open();

    // The range starting at 0.0 is listed first and chosen, and its text is what the boom stores
    // as its jib angle.
    EXPECT_EQ(Items(planer->cbHyraulicJibAngle), QStringList({"0.0 to 45.0", "2.5 to 4.0"}));
    EXPECT_EQ(planer->cbHyraulicJibAngle->currentText(), "0.0 to 45.0");
    EXPECT_EQ(Kran(*planer).Boom->JibAngle, "0.0 to 45.0");
    QComboBox* degrees = planer->cboHydrauKlappWinkel;
    // The degree combo steps in whole degrees from the start angle to the end, so 0.0 to 45.0
    // gives 46 items, and the last is chosen.
    ASSERT_EQ(degrees->count(), 46);
    EXPECT_EQ(degrees->itemText(0), "0.0");
    EXPECT_EQ(degrees->itemText(1), "1.0");
    EXPECT_EQ(degrees->itemText(45), "45.0");
    EXPECT_EQ(degrees->currentText(), "45.0");

    // A degree stepped by the spin buttons stays chosen.
    {
        const QSignalBlocker blocker(degrees);
        degrees->setCurrentIndex(degrees->findText("20.0"));
    }
    // After the rerun from level 22 the list still has 46 items, and the 20.0 set above stays
    // current.
    planer->Planer->FillCascade(22);
    EXPECT_EQ(degrees->count(), 46);
    EXPECT_EQ(degrees->currentText(), "20.0");

    ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cbHyraulicJibAngle, "2.5 to 4.0", 22));
    // Steps of one from 2.5 that stay within 4.0 are 2.5 and 3.5, since 4.5 is past the end; the
    // last, 3.5, is chosen.
    EXPECT_EQ(Items(degrees), QStringList({"2.5", "3.5"}));
    EXPECT_EQ(degrees->currentText(), "3.5");
}

TEST_F(PlannerCascade, HydraulicJibRangeInGerman)
{
    // The button switches the interface text to German, and the guard holds a German locale for
    // the rest of the test, so numbers are written with a decimal comma.
    main->btnGerman->click();
    const LocaleGuard locale(GermanLocale());
    Chart({{"auslegertyp", 20}, {"hauptauslegerlaenge", 30.0}, {"verlaengerung", 10.0}, {"abgewinkeltbis", 45.0}});
    auto planer = Open();

    // The range text follows both: "bis" as the word, and commas in 0,0 and 45,0.
    EXPECT_EQ(Items(planer->cbHyraulicJibAngle), QStringList({"0,0 bis 45,0"}));
    ASSERT_EQ(planer->cboHydrauKlappWinkel->count(), 46);
    EXPECT_EQ(planer->cboHydrauKlappWinkel->currentText(), "45,0");
    EXPECT_EQ(planer->lblBoomLength->text(), QString::fromUtf8("Länge der hydraulischen Klappspitze:"));
}

TEST_F(PlannerCascade, ShortJibMountingAnglesEachOnceInOrderOfFirstAppearance)
{
    // Texts are split at semicolons with the spaces around each value dropped; empty pieces, as in
    // "5;;7.5;", are skipped, and a value already seen, like the second 20, is not added again.
    Chart({{"auslegertyp", 50}, {"hauptauslegerlaenge", 8.0}, {"montagespitzenwinkel", "0; 20"}});
    Chart({{"auslegertyp", 50}, {"hauptauslegerlaenge", 8.0}, {"montagespitzenwinkel", "20 ;40"}});
    // This row has another jib length, so its angles only appear once that length is chosen.
    Chart({{"auslegertyp", 50}, {"hauptauslegerlaenge", 12.0}, {"montagespitzenwinkel", "5;;7.5;"}});
    auto planer = Open();

    EXPECT_EQ(Items(planer->cbMontagewinkel), QStringList({"0", "20", "40"}));
    EXPECT_EQ(planer->cbMontagewinkel->currentText(), "0");
    // Picking 40 stores it as the boom's jib angle, and the rerun from level 50 keeps it because
    // 40 is still offered.
    ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cbMontagewinkel, "40", 100));
    EXPECT_EQ(Kran(*planer).Boom->JibAngle, "40");
    planer->Planer->FillCascade(50);
    EXPECT_EQ(planer->cbMontagewinkel->currentText(), "40");

    // A new length refills the angles from its own row, takes the first one, 5, and stores the
    // length on the boom.
    ASSERT_NO_FATAL_FAILURE(Choose(*planer, planer->cbSpitzlaenge, "12.0", 50));
    EXPECT_EQ(Items(planer->cbMontagewinkel), QStringList({"5", "7.5"}));
    EXPECT_EQ(planer->cbMontagewinkel->currentText(), "5");
    EXPECT_EQ(Kran(*planer).Boom->JibLength, "12.0");
}

TEST_F(PlannerCascade, MinimumHookHeightRaisesALowerHookOnly)
{
    Chart({{"auslegertyp", 60}, {"abgewinkelt", 10.0}, {"auslegerhoehe", 3.5}, {"minhaken", 12.25}});
    auto planer = Open();
    EXPECT_EQ(planer->lblminHakenhoehe->text(), "12.25");

    const std::pair<const char*, const char*> cases[] = {
        {"5.00", "12.25"}, {"20.00", "20.00"}, {"12.25", "12.25"}, {"", "12.25"}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        Kran(*planer).Load->HookHeight = before;
        planer->Planer->FillCascade(61);
        EXPECT_EQ(Kran(*planer).Load->HookHeight, after);
    }
}

// Each lower edge of the boom has its own minimum hook height; the user's choice of another edge
// (a key in the combo, which restarts the run at the final level) must bring its minimum along.
TEST_F(PlannerCascade, AnotherLowerEdgeBringsItsOwnMinimumHookHeight)
{
    Chart({{"auslegertyp", 60}, {"abgewinkelt", 10.0}, {"auslegerhoehe", 3.5}, {"minhaken", 12.25}});
    Chart({{"auslegertyp", 60}, {"abgewinkelt", 10.0}, {"auslegerhoehe", 5.0}, {"minhaken", 14.0}});
    auto planer = Open();
    QComboBox* edge = planer->cboMobilbaukranAuslegerUK;
    // Edges are listed as two-decimal heights, and the first, 3.50, is current at start with its
    // minimum already applied to the hook.
    ASSERT_EQ(Items(edge), QStringList({"3.50", "5.00"}));
    ASSERT_EQ(edge->currentIndex(), 0);
    EXPECT_EQ(planer->lblminHakenhoehe->text(), "12.25");
    EXPECT_EQ(Kran(*planer).Load->HookHeight, "12.25");

    // The key press changes the index with signals live, so the combo itself starts the run
    // instead of Choose.
    QTest::keyClick(edge, Qt::Key_Down);
    ASSERT_EQ(edge->currentText(), "5.00");
    // The new minimum, 14.00, is above the hook's 12.25, so the hook rises to it.
    EXPECT_EQ(planer->lblminHakenhoehe->text(), "14.00");
    EXPECT_EQ(Kran(*planer).Load->HookHeight, "14.00");
    // Back to the lower minimum: the hook, already above it, stays where it is.
    QTest::keyClick(edge, Qt::Key_Up);
    ASSERT_EQ(edge->currentText(), "3.50");
    EXPECT_EQ(planer->lblminHakenhoehe->text(), "12.25");
    EXPECT_EQ(Kran(*planer).Load->HookHeight, "14.00");
}

TEST_F(PlannerCascade, StoredValuesWithMoreDecimalsThanShownStillFindTheirRows)
{
    Chart({{"auslegertyp", 10}, {"ballast", 12.3456}, {"hauptauslegerlaenge", 10.125}, {"abgewinkelt", 15.0}});
    auto planer = Open();

    // The counterweight shows three decimals, 12.3456 becoming 12.346, and the length shows two,
    // 10.125 becoming 10.13; the tipping load and angle combos below are still filled, which shows
    // the row was matched despite the rounding.
    EXPECT_EQ(planer->cbCounterweight->currentText(), "12.346");
    EXPECT_EQ(Items(planer->cboTippingLoad), QStringList({"DIN/ISO"}));
    EXPECT_EQ(planer->cbMainBoomLengthExtension->currentText(), "10.13");
    EXPECT_EQ(Items(planer->cbBoomExtensionAngle), QStringList({"15.0"}));
    EXPECT_EQ(Kran(*planer).Boom->MainBoomLength, "10.13");
    EXPECT_EQ(Kran(*planer).Boom->JibAngle, "15.0");
}

TEST_F(PlannerCascade, QuotesInOperatingModeAndTippingLoadTexts)
{
    // Single quotes in these texts must not stop the row from being matched: the lower combos
    // fill, page 0 shows and no message is raised.
    Chart({{"betriebsart", "Jib 'A'"}, {"ballast", 33.0}, {"kipplast", "O'Neil 75%"}});
    auto planer = Open();

    EXPECT_EQ(planer->cboOperationMode->currentText(), "Jib 'A'");
    EXPECT_EQ(Items(planer->cbCounterweight), QStringList({"33.0"}));
    EXPECT_EQ(planer->cboTippingLoad->currentText(), "O'Neil 75%");
    EXPECT_EQ(Position(*planer).TippingLoad, "O'Neil 75%");
    EXPECT_EQ(planer->nbTypen->currentIndex(), 0);
    EXPECT_TRUE(prompt.shown.isEmpty());
}

TEST_F(PlannerCascade, FinalLevelStoresTheTelescopeChoiceUnlessAutomatic)
{
    Chart({});
    auto planer = Open();
    // With automatic telescoping off, the telescope combo's current text is what the final level
    // stores.
    planer->cbAutoTelescop->setChecked(false);
    {
        const QSignalBlocker blocker(planer->cboTelescope);
        // The item is added with signals blocked, so only the run below reads it.
        planer->cboTelescope->addItem("T2");
        planer->cboTelescope->setCurrentIndex(0);
    }
    planer->Planer->FillCascade(100);
    EXPECT_FALSE(Kran(*planer).Boom->AutoTelescope);
    EXPECT_EQ(Kran(*planer).Boom->TelescopeState, "T2");
    // The final level also sets the pressure load chart button's caption.
    EXPECT_TRUE(planer->ToolButtonViewStuetzkraft->text().startsWith("Pressure load chart ("));

    // Once the box is checked again, the next final-level run records automatic telescoping.
    planer->cbAutoTelescop->setChecked(true);
    planer->Planer->FillCascade(100);
    EXPECT_TRUE(Kran(*planer).Boom->AutoTelescope);
}

} // namespace
