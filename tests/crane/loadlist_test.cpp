// The crane editor's load chart list and its New, Edit and Delete commands.
#include "crane/unit_crane.h"

#include "app/clanguage.h"
#include "carrier/ckranoutriggerbase.h"
#include "loadchart/unit_craneloaddata.h"
#include "loadchart/unit_craneloaddatanew.h"
#include "support/kran_rows.h"
#include "support/locale_guard.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Two cranes with four charts: three for the crane under edit and one for the other crane, which
// must never show up in the list. All but the light main boom chart get a telescope state and two
// radius rows, so deletes can be checked table by table.
class CraneEditorLoadCharts : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        craneId = InsertNewKranRow(*main->Database);
        otherCraneId = InsertNewKranRow(*main->Database);
        // Inserted out of the list's order: by boom type, then counterweight, then main boom length.
        jibId = AddChart(craneId, 30, 40, 52.5, 6.2);
        mainBoomHeavyId = AddChart(craneId, 0, 100, 0, 7.5);
        mainBoomLightId = AddChart(craneId, 0, 8.5, 0, 7.5);
        otherCraneChartId = AddChart(otherCraneId, 0, 10, 0, 6);
        for (int chart : {jibId, mainBoomHeavyId, otherCraneChartId})
            AddChartRows(chart);
        form = std::make_unique<TFormCrane>();
        form->resize(1100, 640);
        // The editor is loaded on the first crane, and a failed load ends the test here.
        ASSERT_TRUE(form->LoadCrane(craneId));
        // The outrigger bases are set with Filling raised and Modified cleared after, so each test
        // starts unmodified. "6.20;7.50" is what the chart dialogs later offer as outrigger bases.
        form->Filling = true;
        form->edtOutriggerBase->setText("6.20;7.50");
        form->Filling = false;
        form->Modified = false;
    }
    void TearDown() override
    {
        // Released first, so the editor is gone before the main window fixture is torn down.
        form.reset();
        MainWindowTest::TearDown();
    }
    // Stores a chart with fixed values for the other fields and returns the new row's id. Among
    // those values is an extension of 12, which shows as "52.50m + 12.00m" for a jib on a 52.5 m
    // main boom.
    int AddChart(int crane, int boomType, double counterweight, double mainBoomLength, double outriggerBase)
    {
        EXPECT_TRUE(main->Database->exec(
            "INSERT INTO kranlast (idkran,auslegertyp,auslegerzusatz,betriebsart,ballast,zentralballast,"
            "schwebeballast,arbeitsbereich,abstuetzbasis,kipplast,hauptauslegerlaenge,abgewinkelt,abgewinkeltbis,"
            "verlaengerung,auslegerhoehe,minhaken,zusatzspitzenlaenge,zusatzspitzenwinkel,montagespitzenwinkel,"
            "winkelabstand,zusatz,sonstiges) VALUES(?,?,0,'3',?,0,0,0,?,'EN 13000',?,15,0,12,0,0,0,0,'','','',"
            "'otlu=kN;');",
            {crane, boomType, counterweight, outriggerBase, mainBoomLength}));
        return int(main->Database->lastInsertRowId());
    }
    // One telescope state and a radius row with one cell.
    void AddChartRows(int chart)
    {
        EXPECT_TRUE(main->Database->exec(
            "INSERT INTO teleskopzustand (idkranlast,cellx,auslegerlaenge,tabellennr,teleskopnr,zustand,sonstiges) "
            "VALUES(?,1,12.5,'1','T1','0;0;0;0;0;0;0','');",
            {chart}));
        // Cell 0 holds load and boom length 0, cell 1 a load of 20 at 12.5 m, so each chart with
        // rows has two radius rows.
        for (int cellx : {0, 1})
            EXPECT_TRUE(main->Database->exec(
                "INSERT INTO kranlastdaten (idkranlast,cellx,celly,traglast,stuetzkraft,auslegerlaenge,ausladung,"
                "sonstiges) VALUES(?,?,1,?,0,?,3,' ');",
                {chart, cellx, cellx == 0 ? 0.0 : 20.0, cellx == 0 ? 0.0 : 12.5}));
    }
    // Counts a chart's rows in one table. It returns -1 when the query yields no row, so a failed
    // query never reads as zero.
    int RowsOf(const char* table, const char* key, int chart)
    {
        const sqlite_result rows = main->Database->query(
            QString("SELECT count(*) AS n FROM %1 WHERE %2=?;").arg(table, key), {chart});
        return rows.empty() ? -1 : FieldText(rows.front(), "n").toInt();
    }
    // Texts of one column from top to bottom, in the list's order at that moment.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int i = 0; i < form->lvLoad->topLevelItemCount(); ++i)
            texts << form->lvLoad->topLevelItem(i)->text(column);
        return texts;
    }
    static QString Id(int id) { return QString::number(id); }
    // Clicks the middle of the column's header section. sectionViewportPosition gives the
    // section's left edge, so the form must be shown for the header to have a layout.
    void ClickHeader(int column)
    {
        QHeaderView* header = form->lvLoad->header();
        const int middle = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(middle, header->height() / 2));
    }
    // A row index in the list's current order. An index past the end clears the current item.
    void Select(int row) { form->lvLoad->setCurrentItem(form->lvLoad->topLevelItem(row)); }
    // Captions are the item's index, 0 for the first one added. The names appear as extra
    // operation modes after the four fixed ones.
    void AddLatticeConfiguration(const QString& name)
    {
        auto* item = new QTreeWidgetItem(form->lvLatticeCrane);
        item->setText(0, QString::number(form->lvLatticeCrane->topLevelItemCount() - 1));
        item->setText(1, name);
    }

    int craneId = -1;
    int otherCraneId = -1;
    int jibId = -1;
    int mainBoomHeavyId = -1;
    int mainBoomLightId = -1;
    int otherCraneChartId = -1;
    std::unique_ptr<TFormCrane> form;
};

TEST_F(CraneEditorLoadCharts, ListHoldsTheCranesChartsInTheQuerysOrder)
{
    // Ordered by boom type, then by counterweight as a number: 8.5 comes before 100, and both main
    // booms come before the jib. The other crane's chart is left out.
    EXPECT_EQ(Column(0), QStringList({Id(mainBoomLightId), Id(mainBoomHeavyId), Id(jibId)}));
    EXPECT_EQ(Column(1), QStringList({"Main boom", "Main boom", "Jib"}));
    EXPECT_EQ(Column(4), QStringList({"", "", "52.50m + 12.00m"}));
    // The counterweight is followed by the central and suspended counterweights, both 0 from
    // AddChart.
    EXPECT_EQ(Column(6), QStringList({"8.5t-0.0t-0.0t", "100.0t-0.0t-0.0t", "40.0t-0.0t-0.0t"}));
    EXPECT_EQ(Column(7), QStringList({"7.50", "7.50", "6.20"}));
    EXPECT_EQ(form->lvLoad->headerItem()->text(1), "Boom type");
}

TEST_F(CraneEditorLoadCharts, HeaderClicksSortByTheColumnsTextAndFlipTheDirection)
{
    form->show();
    form->pgKrandaten->setCurrentWidget(form->TabSheetCraneLoadData);
    ClickHeader(6); // the start is ascending, so the first click sorts descending
    EXPECT_EQ(form->LoadSortColumn, 6);
    EXPECT_FALSE(form->LoadSortAscending);
    // Sorting compares the text: "8.5…" sorts after "40…", which sorts after "100…", so descending
    // here is not the numeric order.
    EXPECT_EQ(Column(6), QStringList({"8.5t-0.0t-0.0t", "40.0t-0.0t-0.0t", "100.0t-0.0t-0.0t"}));
    ClickHeader(6);
    EXPECT_TRUE(form->LoadSortAscending);
    EXPECT_EQ(Column(6), QStringList({"100.0t-0.0t-0.0t", "40.0t-0.0t-0.0t", "8.5t-0.0t-0.0t"}));
    ClickHeader(1);
    EXPECT_EQ(form->LoadSortColumn, 1);
    // "Main boom" sorts after "Jib", so this click also gives descending order.
    EXPECT_EQ(Column(1), QStringList({"Main boom", "Main boom", "Jib"}));
    // Sorting leaves the crane unmodified.
    EXPECT_FALSE(form->Modified);

    // A refill shows the query's order again.
    form->FillLoadList();
    EXPECT_EQ(Column(0), QStringList({Id(mainBoomLightId), Id(mainBoomHeavyId), Id(jibId)}));
}

TEST_F(CraneEditorLoadCharts, EditAndDeleteWithoutASelectionDoNothing)
{
    // A load chart editor exists, so only the missing selection can keep Edit from acting.
    const TFormCraneLoadData editor;
    form->tbEditLoadData->click();
    form->tbDeleteLoadData->click();
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(Count("kranlast"), 4);
    EXPECT_FALSE(form->Modified);
}

TEST_F(CraneEditorLoadCharts, DeleteAsksAndRemovesTheChartsRowsOfAllThreeTables)
{
    // Row 1 is the heavy main boom chart.
    Select(1);
    prompt.answers = {mrNo};
    form->tbDeleteLoadData->click();
    EXPECT_EQ(prompt.lastText(), LangText("msg.KranLoadKill"));
    EXPECT_EQ(Count("kranlast"), 4);
    EXPECT_EQ(RowsOf("teleskopzustand", "idkranlast", mainBoomHeavyId), 1);
    EXPECT_FALSE(form->Modified);

    Select(1);
    prompt.answers = {mrYes};
    // The handler is called directly. The count of two includes the question answered with No
    // above.
    form->tbDeleteLoadDataClick();
    EXPECT_EQ(prompt.shown.size(), 2);
    // Yes removes the chart, its telescope states and its radius rows.
    EXPECT_EQ(RowsOf("kranlast", "id", mainBoomHeavyId), 0);
    EXPECT_EQ(RowsOf("teleskopzustand", "idkranlast", mainBoomHeavyId), 0);
    EXPECT_EQ(RowsOf("kranlastdaten", "idkranlast", mainBoomHeavyId), 0);
    // The other charts keep their rows.
    EXPECT_EQ(Count("kranlast"), 3);
    EXPECT_EQ(RowsOf("teleskopzustand", "idkranlast", jibId), 1);
    EXPECT_EQ(RowsOf("kranlastdaten", "idkranlast", otherCraneChartId), 2);
    // The list is refilled without the deleted chart.
    EXPECT_EQ(Column(0), QStringList({Id(mainBoomLightId), Id(jibId)}));
    EXPECT_TRUE(form->Modified);
}

TEST_F(CraneEditorLoadCharts, DeleteThatFailsHalfwayKeepsTheWholeChartAndSaysSo)
{
    // Without the radius table one of the deletes fails. The rows checked below show that the
    // deletes in the other tables are undone along with it.
    ASSERT_TRUE(main->Database->exec("DROP TABLE kranlastdaten;"));
    Select(1);
    prompt.answers = {mrYes};
    form->tbDeleteLoadDataClick();
    ASSERT_EQ(prompt.shown.size(), 2);
    // The first message is the question, the second the error.
    EXPECT_EQ(prompt.shown[1].kind, MessageKind::Error);
    // The error text ends with the database's own message.
    EXPECT_EQ(prompt.lastText(),
              "The load chart could not be deleted; it is kept as it was:\nno such table: kranlastdaten");
    EXPECT_EQ(RowsOf("kranlast", "id", mainBoomHeavyId), 1);
    EXPECT_EQ(RowsOf("teleskopzustand", "idkranlast", mainBoomHeavyId), 1);
    EXPECT_EQ(Column(0), QStringList({Id(mainBoomLightId), Id(mainBoomHeavyId), Id(jibId)}));
}

TEST_F(CraneEditorLoadCharts, NewOpensTheDialogForTheCraneAndListsTheNewChart)
{
    // Captions 0 and 1. The names become operation modes 4 and 5 of the dialog.
    AddLatticeConfiguration("SL 1");
    AddLatticeConfiguration("Derrick");
    AnswerNextDialog<TFormCraneLoadDataNew>([this](TFormCraneLoadDataNew* d) {
        EXPECT_EQ(d->CraneId, craneId);
        EXPECT_EQ(d->cbCounterweight->currentText(), "");
        EXPECT_EQ(d->cbOperationmode->currentText(), "");
        QStringList modes;
        for (int i = 0; i < d->cbOperationmode->count(); ++i)
            modes << d->cbOperationmode->itemText(i);
        EXPECT_EQ(modes, QStringList({"Heavy", "Light", "Normal", "Telescopable loads", "SL 1", "Derrick"}));
        EXPECT_EQ(d->cbOutriggerbase->itemText(0), "6.20");
        EXPECT_EQ(d->cbOutriggerbase->itemText(1), "7.50");
        EXPECT_EQ(d->cbOutriggerbase->currentIndex(), -1);
        // Boom type 50 is chosen by its text, and the list shows it as "Short jib".
        d->cbBoomType->setCurrentIndex(d->cbBoomType->findText("50"));
        // Index 5 is "Derrick", the second lattice configuration.
        d->cbOperationmode->setCurrentIndex(5);
        d->cbCounterweight->setEditText("3");
        d->cbWorkingarea->setCurrentIndex(0);
        // Index 1 is the outrigger base 7.50.
        d->cbOutriggerbase->setCurrentIndex(1);
        d->sbOK->click();
    });
    form->tbNewLoadData->click();
    // On failure the message that was shown is printed.
    EXPECT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
    // Boom type 50 sorts after 30, so the new chart is listed last.
    EXPECT_EQ(Column(1), QStringList({"Main boom", "Main boom", "Jib", "Short jib"}));
    EXPECT_EQ(Column(2).last(), "Derrick");
    EXPECT_EQ(Column(6).last(), "3.0t-0.0t-0.0t");
    EXPECT_EQ(Column(7).last(), "7.50");
    EXPECT_TRUE(form->Modified);

    // Cancelled, the crane is stored all the same.
    form->Modified = false;
    AnswerNextDialog<TFormCraneLoadDataNew>([](TFormCraneLoadDataNew* d) { d->sbCancel->click(); });
    form->tbNewLoadDataClick();
    // Five: the four of the fixture and the one added above. Cancel adds none.
    EXPECT_EQ(Count("kranlast"), 5);
    EXPECT_TRUE(form->Modified);
}

TEST_F(CraneEditorLoadCharts, EditOpensTheLoadChartEditorOnTheSelectedChart)
{
    // Without the load chart editor nothing happens.
    Select(2);
    form->tbEditLoadDataClick();
    EXPECT_FALSE(form->Modified);

    // Now an editor exists, so Edit can act.
    TFormCraneLoadData editor;
    AddLatticeConfiguration("SL 1");
    // Pivot values that the dialog should receive as PivotOffset and PivotHeight.
    form->Filling = true;
    form->edtRotationCenterToBoomSlewingPoint->setText("1.25");
    form->edtHeightBoomSlewingPoint->setText("2.5");
    form->Filling = false;
    form->Modified = false;
    form->show();
    form->pgKrandaten->setCurrentWidget(form->TabSheetCraneLoadData);
    // Lets the page lay out, so that the list's viewport is visible and item rectangles are valid
    // before clicking.
    QApplication::processEvents();
    Select(2);
    bool shown = false;
    AnswerNextDialog<TFormCraneLoadData>([&](TFormCraneLoadData* d) {
        shown = true;
        EXPECT_EQ(d->lbID->text(), Id(jibId));
        // The jib is the third of three rows.
        EXPECT_EQ(d->lblTablePos->text(), "3");
        EXPECT_EQ(d->lblTableMax->text(), "3");
        EXPECT_EQ(d->CraneForm, form.get());
        EXPECT_DOUBLE_EQ(d->PivotOffset, 1.25);
        EXPECT_DOUBLE_EQ(d->PivotHeight, 2.5);
        EXPECT_EQ(d->cbOperationMode->itemText(d->cbOperationMode->count() - 1), "SL 1");
        EXPECT_EQ(d->cbOutriggerbase->itemText(0), "6.20");
        d->reject();
    });
    QWidget* viewport = form->lvLoad->viewport();
    ASSERT_TRUE(viewport->isVisible());
    const QPoint middle = form->lvLoad->visualItemRect(form->lvLoad->topLevelItem(2)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, middle);
    // The double click on the jib row opens the editor for that chart.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(shown);
    // Closing the editor, even with reject, leaves the crane marked modified.
    EXPECT_TRUE(form->Modified);
    // The list is filled again in the query's order.
    EXPECT_EQ(Column(0), QStringList({Id(mainBoomLightId), Id(mainBoomHeavyId), Id(jibId)}));
}

TEST_F(CraneEditorLoadCharts, PreviousAndNextStepThroughTheListInItsOrder)
{
    TFormCraneLoadData editor;
    // Offers the crane's bases 6.20 and 7.50, as the crane editor does.
    FillOutriggerBaseCombo(editor.cbOutriggerbase, form->edtOutriggerBase->text());
    ASSERT_TRUE(editor.LoadChart(mainBoomHeavyId));
    // Position 2 of 3, matching the heavy chart's place in the list.
    editor.lblTablePos->setText("2");
    editor.lblTableMax->setText("3");
    // Without the crane editor there is no list to step through.
    editor.tbTableNextClick();
    EXPECT_EQ(editor.lbID->text(), Id(mainBoomHeavyId));

    editor.CraneForm = form.get();
    struct Step {
        bool next;
        const char* position;
        int chart;
    };
    // Next from 2 reaches the jib at 3 and stays there at the end. Previous goes to 2 and then 1,
    // and stays at 1. Next then returns to 2.
    const Step steps[] = {{true, "3", jibId},           {true, "3", jibId},
                          {false, "2", mainBoomHeavyId}, {false, "1", mainBoomLightId},
                          {false, "1", mainBoomLightId}, {true, "2", mainBoomHeavyId}};
    for (const Step& step : steps) {
        step.next ? editor.tbTableNextClick() : editor.btTablePreviewsClick();
        EXPECT_EQ(editor.lblTablePos->text(), step.position);
        EXPECT_EQ(editor.lbID->text(), Id(step.chart));
        // Stepping loads a chart without marking the editor modified.
        EXPECT_FALSE(editor.Modified);
    }
    EXPECT_TRUE(prompt.shown.isEmpty());

    // A position that is no number leads nowhere; the chart shown stays.
    editor.lblTablePos->setText("x");
    editor.tbTableNextClick();
    EXPECT_EQ(editor.lbID->text(), Id(mainBoomHeavyId));
}

TEST_F(CraneEditorLoadCharts, SteppingAwayFromChangesAsksFirst)
{
    // A chart's counterweight as stored text, empty when the row is missing.
    const auto ballast = [this](int chart) {
        const sqlite_result rows = main->Database->query("SELECT ballast FROM kranlast WHERE id=?;", {chart});
        return rows.empty() ? QString() : FieldText(rows.front(), "ballast");
    };
    struct Case {
        const char* name;
        int answer;
        bool base;        // an outrigger base chosen: the save can go through
        bool moves;
        QString stored;   // the first chart's counterweight afterwards
    };
    // A Yes stores the edited counterweight 33, which is read back as "33.0".
    const Case cases[] = {{"no: discarded", mrNo, true, true, "8.5"},
                          {"yes: saved", mrYes, true, true, "33.0"},
                          {"yes, but the save is refused", mrYes, false, false, "8.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset each round, since the saved case writes 33.
        ASSERT_TRUE(main->Database->exec("UPDATE kranlast SET ballast=8.5 WHERE id=?;", {mainBoomLightId}));
        TFormCraneLoadData editor;
        FillOutriggerBaseCombo(editor.cbOutriggerbase, form->edtOutriggerBase->text());
        editor.CraneForm = form.get();
        ASSERT_TRUE(editor.LoadChart(mainBoomLightId));
        editor.lblTablePos->setText("1");
        editor.lblTableMax->setText("3");
        // Index -1 leaves no outrigger base chosen.
        editor.cbOutriggerbase->setCurrentIndex(c.base ? 1 : -1);
        editor.cbCounterweight->setEditText("33");
        // Editing the counterweight marks the editor modified, and that makes stepping ask first.
        ASSERT_TRUE(editor.Modified);
        // Only this round's messages are kept, and the question must be the first of them.
        prompt.shown.clear();
        prompt.answers = {c.answer};

        editor.tbTableNextClick();
        ASSERT_FALSE(prompt.shown.isEmpty());
        EXPECT_EQ(prompt.shown.first().text, "Crane load data modified! Do you wish to save these ?");
        EXPECT_EQ(editor.lbID->text(), Id(c.moves ? mainBoomHeavyId : mainBoomLightId));
        EXPECT_EQ(editor.lblTablePos->text(), c.moves ? "2" : "1");
        EXPECT_EQ(ballast(mainBoomLightId), c.stored);
        if (!c.moves) {
            // The edits are still there to be finished.
            EXPECT_EQ(editor.cbCounterweight->currentText(), "33");
            EXPECT_TRUE(editor.Modified);
        }
    }
}

// With PELVANO_SCREENSHOTS set to a folder, the editor's chart page is saved there as
// loadcharts-en.png and loadcharts-de.png for a look by eye.
TEST_F(CraneEditorLoadCharts, ChartPageInBothLanguages)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    // A boom type 20 chart with more of its fields set, so the list shows fuller texts.
    const int hydraulic = AddChart(craneId, 20, 40, 40, 7.5);
    ASSERT_TRUE(main->Database->exec("UPDATE kranlast SET verlaengerung=10.5, abgewinkelt=0, abgewinkeltbis=40, "
                                     "auslegerzusatz=12, arbeitsbereich=4 WHERE id=?;",
                                     {hydraulic}));
    // A boom type 50 chart with a negative outrigger base.
    AddChart(craneId, 50, 40, 8.5, -13);
    form->show();
    form->pgKrandaten->setCurrentWidget(form->TabSheetCraneLoadData);
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        const bool german = QLatin1String(language) == QLatin1String("de");
        if (german) {
            // The main window's German button switches the language, and ApplyLanguage relabels
            // the editor.
            main->btnGerman->click();
            form->ApplyLanguage();
        }
        // Number formats follow the language's locale while the list is refilled.
        LocaleGuard locale(german ? GermanLocale() : QLocale::c());
        form->FillLoadList();
        Select(3);
        QApplication::processEvents();
        // The three fixture charts plus the two added here.
        EXPECT_EQ(form->lvLoad->topLevelItemCount(), 5);
        const QImage shown = form->grab().toImage();
        EXPECT_FALSE(shown.isNull());
        if (!folder.isEmpty())
            shown.save(QDir(folder).filePath(QString("loadcharts-%1.png").arg(language)));
    }
}

} // namespace
