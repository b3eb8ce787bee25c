// A chart whose operating mode or tipping load was left empty in the new-chart dialog: the planner
// looks it up, draws it and tables it like a chart with a text there.
#include "support/truck_crane.h"

#include "support/image_probe.h"

#include "carrier/ckranoutriggerbase.h"
#include "controls/kranimage.h"
#include "controls/tbitmap.h"
#include "controls/tstringgrid.h"
#include "loadchart/loadchartvocabulary.h"
#include "loadchart/unit_craneloaddatanew.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// One parameter set: the texts typed into the dialog, and the betriebsart the stored row and the
// planner's operating-mode combo must show; tippingLoad must come back unchanged in kipplast and
// in the tipping-load combo.
struct TEmptyChoiceCase {
    // Serves as the printed parameter and as the generated test name, so it must stay unique and
    // usable as a gtest name.
    const char* name;
    const char* operatingMode; // as typed in the new-chart dialog
    const char* tippingLoad;
    // The cases expect an empty mode to stay empty and "Heavy" to be stored as "3".
    const char* storedMode; // betriebsart as the dialog stores it
};

// Makes gtest print a parameter by its name instead of dumping the struct's bytes.
void PrintTo(const TEmptyChoiceCase& c, std::ostream* os) { *os << c.name; }

class PlannerEmptyChoice : public MainWindowTest, public ::testing::WithParamInterface<TEmptyChoiceCase> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The crane must get id 1, because NewChart sets the dialog's CraneId to 1.
        ASSERT_EQ(InsertTruckCraneRow(*main->Database), 1);
    }

    // A main-boom chart of 12.5 t on the 6 m outrigger base, made as the crane editor's New command
    // makes it; returns its id.
    int NewChart(const QString& operatingMode, const QString& tippingLoad)
    {
        TFormCraneLoadDataNew dialog;
        // Every field starts empty or unselected, so each choice below is made on the shown
        // dialog, after show().
        dialog.cbCounterweight->setEditText(QString());
        dialog.cbTippingload->setEditText(QString());
        dialog.CraneId = 1;
        FillOutriggerBaseCombo(dialog.cbOutriggerbase, "6.00;8.50");
        FillOperatingModeCombo(dialog.cbOperationmode);
        dialog.cbOutriggerbase->setCurrentIndex(-1);
        dialog.cbOperationmode->setCurrentIndex(-1);
        dialog.cbOperationmode->setEditText(QString());
        dialog.show();
        // Lets events queued by showing the dialog run before the fields are set.
        QApplication::processEvents();
        dialog.cbBoomType->setCurrentIndex(dialog.cbBoomType->findText("0"));
        dialog.cbWorkingarea->setCurrentIndex(0);
        dialog.cbOutriggerbase->setCurrentIndex(dialog.cbOutriggerbase->findText("6.00"));
        dialog.cbCounterweight->setEditText("12.5");
        dialog.cbOperationmode->setEditText(operatingMode);
        dialog.cbTippingload->setEditText(tippingLoad);
        dialog.sbOK->click();
        // On failure the last prompt text tells why the dialog refused the chart.
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << prompt.lastText().toStdString();
        // The id is taken from the database's last insert, so nothing may insert a row between the
        // OK click and this line.
        return int(main->Database->lastInsertRowId());
    }
};

// Unparameterized fixture for the test that inserts its two charts directly instead of through the
// dialog.
class PlannerEmptyChoiceBesideText : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_EQ(InsertTruckCraneRow(*main->Database), 1);
    }
};

TEST_P(PlannerEmptyChoice, TheChartIsFoundDrawnAndTabled)
{
    const TEmptyChoiceCase& c = GetParam();
    sqlite_db& db = *main->Database;
    const int chart = NewChart(QString::fromUtf8(c.operatingMode), QString::fromUtf8(c.tippingLoad));
    const sqlite_result stored = db.query("SELECT betriebsart, kipplast FROM kranlast WHERE id=?;", {chart});
    ASSERT_EQ(stored.size(), 1u);
    // Checked on the stored row first, so a failure here points at the dialog, not the planner.
    ASSERT_EQ(FieldText(stored.front(), "betriebsart"), QString::fromUtf8(c.storedMode));
    ASSERT_EQ(FieldText(stored.front(), "kipplast"), QString::fromUtf8(c.tippingLoad));
    // Lengths, radii and loads, and the pressure unit, as the chart editor's save writes them.
    InsertTruckCraneLoads(db, chart, 1.0);
    // The pressure unit that lblPressureToken must later show as "kN".
    ASSERT_TRUE(db.exec("UPDATE kranlast SET sonstiges='otlu=kN;' WHERE id=?;", {chart}));

    auto planer = ShowTruckCraneAtFiveAndAHalfMetres();
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
    // The lookup must finish and leave the planner not busy, even for an empty text.
    EXPECT_FALSE(planer->Planer->Busy);
    // An empty operating mode must still be a selected item at index 0, not a missing selection of
    // -1.
    EXPECT_EQ(planer->cboOperationMode->currentIndex(), 0);
    EXPECT_EQ(planer->cboOperationMode->currentText(), QString::fromUtf8(c.storedMode));
    EXPECT_EQ(planer->cbCounterweight->count(), 1);
    EXPECT_EQ(planer->cbCounterweight->currentText(), "12.5");
    EXPECT_EQ(planer->cboWorkingArea->currentText(), "0");
    EXPECT_EQ(planer->cboOutriggerBase->currentText(), "6.00");
    EXPECT_EQ(planer->cboTippingLoad->currentIndex(), 0);
    EXPECT_EQ(planer->cboTippingLoad->currentText(), QString::fromUtf8(c.tippingLoad));
    // A telescope crane's main boom: its page, not the self-erecting crane's.
    EXPECT_EQ(planer->nbTypen->currentIndex(), 0);
    EXPECT_FALSE(planer->pnlMobilkran->isVisible());
    EXPECT_EQ(planer->Planer->CurrentChart(), chart);
    EXPECT_EQ(planer->cboBoomLength->currentText(), "15.6");
    EXPECT_EQ(planer->lblInfoRadius->text(), "5.49");
    // With factor 1.0 the loads are 28.5 t at 5 m and 24 t at 6 m, so 5.5 m gives (28.5 + 24) / 2
    // = 26.25.
    EXPECT_EQ(planer->lblInfoLoadMax->text(), "26.25");
    EXPECT_EQ(planer->lblInfoPressure->text(), "230.00");
    EXPECT_EQ(planer->lblPressureToken->text(), "kN");
    const QImage& front = planer->KranView3DFront->Bitmap->Image();
    // The front view must be drawn: pixels of 0xFFFFFF must number more than 100 below the image's
    // pixel count.
    EXPECT_LT(PaintedCount(front, 0xFFFFFF), front.width() * front.height() - 100);

    // Page 1 shows the chart as a table; row 0 holds the boom lengths and row 3 the loads at 5 m.
    planer->pgViews->setCurrentIndex(1);
    EXPECT_EQ(planer->sgTable->Cells(2, 0), "15.6");
    EXPECT_EQ(planer->sgTable->Cells(2, 3), "28.5");
}

// The lambda names each instance after its case. BothWithText is the case with both texts, to
// compare against the empty ones.
INSTANTIATE_TEST_SUITE_P(
    Charts, PlannerEmptyChoice,
    ::testing::Values(TEmptyChoiceCase{"EmptyOperatingMode", "", "DIN/ISO", ""},
                      TEmptyChoiceCase{"EmptyTippingLoad", "Heavy", "", "3"},
                      TEmptyChoiceCase{"BothEmpty", "", "", ""},
                      TEmptyChoiceCase{"BothWithText", "Heavy", "DIN/ISO", "3"}),
    [](const ::testing::TestParamInfo<TEmptyChoiceCase>& info) { return std::string(info.param.name); });

// Two charts that differ only in one text, one of them empty: both are offered, the empty one
// first, and each choice finds its own chart.
TEST_F(PlannerEmptyChoiceBesideText, EachChoiceFindsItsChart)
{
    // The column that differs, the text of the non-empty chart, and a member pointer choosing the
    // planner combo that offers that column.
    struct TCase {
        const char* column;
        const char* text;
        QComboBox* TFormPlaner::*combo;
    };
    const TCase cases[] = {{"betriebsart", "3", &TFormPlaner::cboOperationMode},
                           {"kipplast", "DIN/ISO", &TFormPlaner::cboTippingLoad}};
    sqlite_db& db = *main->Database;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.column);
        // Removes every chart, so each pass starts with exactly the two it inserts.
        ASSERT_TRUE(db.exec("DELETE FROM kranlast;"));
        const int empty = InsertChart(db, {{c.column, ""}});
        const int withText = InsertChart(db, {{c.column, c.text}});
        // Factors 1.0 and 0.8 let the load tell the charts apart: 26.25 for the empty one, 0.8 x
        // 26.25 = 21.00 for the other.
        InsertTruckCraneLoads(db, empty, 1.0);
        InsertTruckCraneLoads(db, withText, 0.8);

        auto planer = ShowTruckCraneAtFiveAndAHalfMetres();
        // Applies the member pointer to the planner to get this pass's combo.
        QComboBox* combo = planer.get()->*c.combo;
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), "");
        EXPECT_EQ(combo->itemText(1), c.text);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(planer->Planer->CurrentChart(), empty);
        EXPECT_EQ(planer->lblInfoLoadMax->text(), "26.25");

        // The checks follow setCurrentIndex without processing events, so the planner must switch
        // charts within that call.
        combo->setCurrentIndex(1);
        EXPECT_EQ(planer->Planer->CurrentChart(), withText);
        EXPECT_EQ(planer->lblInfoLoadMax->text(), "21.00");

        // Going back shows that the empty text selects its own chart, not merely the first chart
        // found.
        combo->setCurrentIndex(0);
        EXPECT_EQ(planer->Planer->CurrentChart(), empty);
        EXPECT_EQ(planer->lblInfoLoadMax->text(), "26.25");
        EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
    }
}

} // namespace
