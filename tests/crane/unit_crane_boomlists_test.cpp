// The crane editor's lists of suspended counterweights and lattice configurations: their rows and
// order, and New, Edit, Copy and Delete with the refill and store after each.
#include "crane/unit_crane.h"

#include "app/clanguage.h"
#include "app/prompt.h"
#include "boom/ckranboom.h"
#include "boom/unit_cranelattice.h"
#include "boom/unit_cranesuspendcounterweight.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "support/crane_editor_fixture.h"
#include "support/modal_answer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Lets GoogleTest print QString values as quoted text in failure messages, not as raw bytes.
static inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Three suspended counterweights with weights 10, 2.5 and 10, and three lattice configurations
// SWSL, A and M#1, in that record order. The records of each list are numbered from 0 in this
// order.
const char* const kBoomRecords = "BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;"
                                 "SuspendCounterweight:1,10.00,1.00,2.00,3.00;SuspendCounterweight:0,2.50;"
                                 "SuspendCounterweight:1,10.00,4.00,5.00,6.00;"
                                 "LatticeCrane:SWSL,1#48.00#12.50#85.00,3#24.00#6.00#10.00#15.00;"
                                 "LatticeCrane:A,0,0,;LatticeCrane:M#1,2#1.00#2.00#3.00#4.00#5.00,0,;";

// Loads a crane whose stored text puts these records between a fixed head and the closing "AB:;"
// record.
class CraneEditorBoomLists : public LoadedCraneEditorTest {
protected:
    void SetUp() override
    {
        LoadedCraneEditorTest::SetUp();
        // A failed load stops the test before any list is looked at.
        ASSERT_NO_FATAL_FAILURE(LoadCrane(QString("MN:0.00,0.00,0.00;RA:0,0,,;RD:0.00;") + kBoomRecords + "AB:;"));
    }
    // The row of that caption (item index).
    static void Select(QTreeWidget* list, const QString& caption) { LoadedCraneEditorTest::Select(list, 0, caption); }
    cKranBoom& Boom() const { return *form->Kran->Boom; }
};

TEST_F(CraneEditorBoomLists, ListedWithTheirIndexInTheirOrder)
{
    // By weight, as numbers; equal weights keep their record order.
    EXPECT_EQ(Column(form->lvSuspendCounterweight, 0), QStringList({"1", "0", "2"}));
    EXPECT_EQ(Column(form->lvSuspendCounterweight, 1), QStringList({"2.5", "10.0", "10.0"}));
    // By name, as the load list's start order says.
    EXPECT_EQ(Column(form->lvLatticeCrane, 0), QStringList({"1", "2", "0"}));
    EXPECT_EQ(Column(form->lvLatticeCrane, 1), QStringList({"A", "M#1", "SWSL"}));
    // The index column serves selection only and is kept out of sight.
    for (const QTreeWidget* list : {form->lvSuspendCounterweight, form->lvLatticeCrane})
        EXPECT_TRUE(list->isColumnHidden(0)) << list->objectName().toStdString();
}

TEST_F(CraneEditorBoomLists, LatticesFollowTheLoadListsSortColumn)
{
    struct Case {
        int column;
        bool ascending;
        QStringList captions;
    };
    // Column 0 orders by index, giving 2, 1, 0 when descending. The other columns order by name:
    // descending gives SWSL, M#1, A as 0, 2, 1, and ascending gives A, M#1, SWSL as 1, 2, 0.
    for (const Case& c : {Case{0, false, {"2", "1", "0"}}, Case{0, true, {"0", "1", "2"}},
                          Case{1, false, {"0", "2", "1"}}, Case{5, true, {"1", "2", "0"}},
                          Case{9, false, {"0", "2", "1"}}}) {
        SCOPED_TRACE(c.column);
        form->LoadSortColumn = c.column;
        form->LoadSortAscending = c.ascending;
        // The list is refilled by the boom itself from the form's sort settings.
        Boom().FillLatticeList(form.get());
        EXPECT_EQ(Column(form->lvLatticeCrane, 0), c.captions);
    }
}

// One list's buttons, its delete question and its records, so that both lists run one table.
struct ItemList {
    const char* name;
    QTreeWidget* TFormCrane::*list;
    QPushButton* TFormCrane::*copy;
    QPushButton* TFormCrane::*remove;
    void (TFormCrane::*deleteClick)();
    const char* question;
    const char* key; // of the records
};

// Runs the same command test once for each ItemList.
class CraneEditorBoomListCommands : public CraneEditorBoomLists, public ::testing::WithParamInterface<ItemList> {
protected:
    // Resolves the list's member pointer on this test's form.
    QTreeWidget* List() const { return form.get()->*GetParam().list; }
    // The list's records as stored, in record order.
    QStringList Records()
    {
        QStringList records;
        // Splitting on ';' and matching the key plus ':' keeps only this list's records.
        for (const QString& record : Stored().split(';'))
            if (record.startsWith(QLatin1String(GetParam().key) + ':'))
                records << record;
        return records;
    }
};

TEST_P(CraneEditorBoomListCommands, CopyAndDeleteWorkOnTheSelectedItem)
{
    const ItemList& p = GetParam();
    // As loaded, before any command.
    form->DataChanged();
    // The baseline is taken after DataChanged. Clearing Modified lets the later checks see only
    // what the commands do.
    form->Modified = false;
    const QStringList before = Records();
    // Each list starts with three records.
    ASSERT_EQ(before.size(), 3);

    // None selected: a beep and nothing else.
    List()->clearSelection();
    (form.get()->*p.copy)->click();
    (form.get()->*p.deleteClick)();
    // Neither the Copy button nor the Delete handler asks anything or changes the records.
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_FALSE(form->Modified);
    EXPECT_EQ(Records(), before);

    // Copy of the first and of the last item: each appended at the end.
    Select(List(), "0");
    (form.get()->*p.copy)->click();
    // The copy of caption 0 got caption 3, so copying that item appends before[0] once more.
    Select(List(), "3");
    (form.get()->*p.copy)->click();
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(Records(), before + QStringList({before[0], before[0]}));
    // Five items: three loaded and two copies.
    EXPECT_EQ(List()->topLevelItemCount(), 5);

    // Delete asks first; No keeps the item and stores nothing.
    form->Modified = false;
    // This time Delete goes through the button. The question comes from the language text under
    // the list's question key.
    Select(List(), "0");
    prompt.answers = {mrNo};
    (form.get()->*p.remove)->click();
    EXPECT_EQ(prompt.lastText(), LangText(p.question));
    // The language text exists, so the comparison above is not between two empty strings.
    EXPECT_FALSE(prompt.lastText().isEmpty());
    EXPECT_FALSE(form->Modified);
    EXPECT_EQ(Records().size(), 5);

    // Yes deletes item 0, the later ones move up; then the last.
    prompt.answers = {mrYes};
    (form.get()->*p.deleteClick)();
    // Item 0, still selected, is gone, and the later records moved up one place.
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(Records(), QStringList({before[1], before[2], before[0], before[0]}));
    // Caption 3 is now the last of four, the second copy.
    Select(List(), "3");
    prompt.answers = {mrYes};
    (form.get()->*p.deleteClick)();
    EXPECT_EQ(Records(), QStringList({before[1], before[2], before[0]}));
    // The captions are sorted because the display order depends on the list's sort. After the
    // deletes they are renumbered 0 to 2.
    QStringList captions = Column(List(), 0);
    captions.sort();
    EXPECT_EQ(captions, QStringList({"0", "1", "2"}));
}

const ItemList kItemLists[] = {
    {"SuspendedCounterweights", &TFormCrane::lvSuspendCounterweight, &TFormCrane::btnSCWCopy, &TFormCrane::btnSCWDelete,
     &TFormCrane::btnSCWDeleteClick, "msg.DeleteSuspendCounterweight", "SuspendCounterweight"},
    {"LatticeConfigurations", &TFormCrane::lvLatticeCrane, &TFormCrane::btnLCCopy, &TFormCrane::btnLCDelete,
     &TFormCrane::btnLCDeleteClick, "msg.DeleteLatticeType", "LatticeCrane"},
};

// Each instance is named after its ItemList name.
INSTANTIATE_TEST_SUITE_P(CraneEditorBoomLists, CraneEditorBoomListCommands, ::testing::ValuesIn(kItemLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraneEditorBoomLists, NewLatticeIsAppendedOnOkAndTheCraneStoredEitherWay)
{
    AnswerNextDialog<TFormCraneLattice>([](TFormCraneLattice* d) {
        EXPECT_EQ(d->edtOperationMode->text(), "");
        EXPECT_EQ(d->cbbMainBoomStyle->currentIndex(), 0);
        EXPECT_EQ(d->cbbJibStyle->currentIndex(), 0);
        d->edtOperationMode->setText("HA");
        d->cbbMainBoomStyle->setCurrentIndex(1);
        d->edtMain1_Length1->setText("30");
        d->edtMain1_Length2->setText("7.5");
        d->edtMain1_Angle1->setText("80");
        d->cbbJibStyle->setCurrentIndex(2);
        // A length that is no number is stored as 0.00.
        d->edtJib2_Length1->setText("x");
        d->edtJib2_Angle1->setText("-10");
        d->btnOK->click();
    });
    form->btnLCNew->click();
    ASSERT_EQ(Boom().Lattices.size(), 4u);
    // Appended as the last lattice record. It holds main style 1 with lengths 30 and 7.5 and angle
    // 80, and jib style 2 with "x" read as 0 and angle -10, all with two decimals.
    EXPECT_TRUE(Stored().endsWith("LatticeCrane:HA,1#30.00#7.50#80.00,2#0.00#-10.00,;AB:;"));
    // HA is listed by name, between A and M#1.
    EXPECT_EQ(Column(form->lvLatticeCrane, 1), QStringList({"A", "HA", "M#1", "SWSL"}));
    EXPECT_TRUE(form->Modified);

    form->Modified = false;
    AnswerNextDialog<TFormCraneLattice>([](TFormCraneLattice* d) {
        d->edtOperationMode->setText("X");
        d->btnCancel->click();
    });
    form->btnLCNewClick();
    // Cancel adds nothing, yet the crane is stored and marked modified.
    EXPECT_EQ(Boom().Lattices.size(), 4u);
    EXPECT_TRUE(form->Modified);
}

TEST_F(CraneEditorBoomLists, EditLatticeShowsItAndReadsItBackOnOk)
{
    // Caption 0 is SWSL, with main boom style 1 and jib style 3.
    Select(form->lvLatticeCrane, "0");
    AnswerNextDialog<TFormCraneLattice>([](TFormCraneLattice* d) {
        EXPECT_EQ(d->edtOperationMode->text(), "SWSL");
        EXPECT_EQ(d->cbbMainBoomStyle->currentIndex(), 1);
        // The stacked pages follow the chosen styles.
        EXPECT_EQ(d->nbMainBoom->currentIndex(), 1);
        EXPECT_EQ(d->edtMain1_Length2->text(), "12.50");
        EXPECT_EQ(d->cbbJibStyle->currentIndex(), 3);
        EXPECT_EQ(d->nbJib->currentIndex(), 3);
        EXPECT_EQ(d->edtJib3_Angle2->text(), "15.00");
        // Another jib style: its edits are read, the old style's values go.
        d->cbbJibStyle->setCurrentIndex(2);
        d->edtJib2_Length1->setText("9");
        d->edtJib2_Angle1->setText("5");
        d->btnOK->click();
    });
    // Emitting the double-click signal opens the editor on the current item.
    form->lvLatticeCrane->itemDoubleClicked(form->lvLatticeCrane->currentItem(), 0);
    ASSERT_EQ(Boom().Lattices.size(), 3u);
    // Only the main boom part keeps its values. The jib part now holds style 2's length and angle.
    EXPECT_EQ(Boom().Lattices[0].WriteRecord(), "LatticeCrane:SWSL,1#48.00#12.50#85.00,2#9.00#5.00,;");
    // Style 3's second angle, 15, is cleared rather than kept.
    EXPECT_DOUBLE_EQ(Boom().Lattices[0].JibAngle2, 0);
    EXPECT_TRUE(form->Modified);

    // Closed without OK: nothing changes.
    Select(form->lvLatticeCrane, "0");
    AnswerNextDialog<TFormCraneLattice>([](TFormCraneLattice* d) {
        d->edtOperationMode->setText("Y");
        // Closing the window is neither OK nor Cancel.
        d->close();
    });
    form->btnLCEdit->click();
    // The name typed before closing is not taken over.
    EXPECT_EQ(Boom().Lattices[0].OperatingMode, "SWSL");
}

TEST_F(CraneEditorBoomLists, EditSuspendedCounterweightToNoDrawingDataKeepsItsWeight)
{
    // Caption 2 is the third record: weight 10, type 1, lengths 4, 5 and 6.
    Select(form->lvSuspendCounterweight, "2");
    AnswerNextDialog<TFormCraneSuspendCounterweight>([](TFormCraneSuspendCounterweight* d) {
        EXPECT_EQ(d->cbbType->currentIndex(), 1);
        EXPECT_EQ(d->nbSCW->currentIndex(), 1);
        EXPECT_EQ(d->edtSuspendCounterweight->text(), "10.0");
        EXPECT_EQ(d->edtSCW1_Length3->text(), "6.00");
        // Type 0 carries no lengths.
        d->cbbType->setCurrentIndex(0);
        d->edtSuspendCounterweight->setText("12.5");
        d->btnOK->click();
    });
    form->btnSCWEdit->click();
    ASSERT_EQ(Boom().SuspendCounterweights.size(), 3u);
    const cSuspendCounterweight& item = Boom().SuspendCounterweights[2];
    EXPECT_EQ(item.Type, 0);
    // Switching to type 0 clears the lengths, and the record holds only the type and the weight.
    EXPECT_DOUBLE_EQ(item.Length1, 0);
    EXPECT_TRUE(Stored().contains("SuspendCounterweight:0,12.50;"));
    // 12.5 now sorts after the remaining 10.0.
    EXPECT_EQ(Column(form->lvSuspendCounterweight, 1), QStringList({"2.5", "10.0", "12.5"}));
}

TEST_F(CraneEditorBoomLists, NewSuspendedCounterweightIsAppendedOnOk)
{
    AnswerNextDialog<TFormCraneSuspendCounterweight>([](TFormCraneSuspendCounterweight* d) {
        EXPECT_EQ(d->cbbType->currentIndex(), 0);
        EXPECT_EQ(d->edtSuspendCounterweight->text(), "");
        // Weight 7.12345 is kept to three decimals, "7.123", in both the record and the list.
        d->edtSuspendCounterweight->setText("7.12345");
        d->cbbType->setCurrentIndex(1);
        d->edtSCW1_Length1->setText("1");
        // A length that is no number becomes 0.00 in the record.
        d->edtSCW1_Length2->setText("abc");
        d->edtSCW1_Length3->setText("3");
        d->btnOK->click();
    });
    form->btnSCWNew->click();
    ASSERT_EQ(Boom().SuspendCounterweights.size(), 4u);
    EXPECT_TRUE(Stored().contains("SuspendCounterweight:1,7.123,1.00,0.00,3.00;"));
    // The new weight sorts between 2.5 and 10.0.
    EXPECT_EQ(Column(form->lvSuspendCounterweight, 1), QStringList({"2.5", "7.123", "10.0", "10.0"}));
    EXPECT_TRUE(form->Modified);
}

// With PELVANO_SCREENSHOTS set to a folder, the boom page's two lists are saved there as
// boomlists-lattice-en.png, boomlists-suspended-de.png and so on, for a look by eye.
TEST_F(CraneEditorBoomLists, ListPagesInBothLanguages)
{
    const QString folder = qEnvironmentVariable("PELVANO_SCREENSHOTS");
    form->show();
    form->pgKrandaten->setCurrentWidget(form->TabSheetMeasurements);
    form->pcAbmessungen->setCurrentWidget(form->tsBoom);
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        if (QLatin1String(language) == QLatin1String("de")) {
            main->btnGerman->click();
            form->ApplyLanguage();
        }
        const struct {
            QWidget* page;
            QTreeWidget* list;
            const char* name;
            const char* title;
        } pages[] = {{form->tsLatticeCrane, form->lvLatticeCrane, "lattice", "operatingmode"},
                     {form->tsSuspendCounterweight, form->lvSuspendCounterweight, "suspended", "suspendcounterweight"}};
        for (const auto& page : pages) {
            // The page's tab is made visible before it is chosen, so that the page can be
            // captured.
            form->pgcBoom->setTabVisible(form->pgcBoom->indexOf(page.page), true);
            form->pgcBoom->setCurrentWidget(page.page);
            // Lets the page lay out before the header and the image are checked.
            QApplication::processEvents();
            // The index column is hidden; the first one seen is the item's text under its title.
            EXPECT_EQ(page.list->header()->logicalIndexAt(2), 1);
            EXPECT_EQ(page.list->headerItem()->text(1), LangText(page.title));
            const QImage shown = form->grab().toImage();
            EXPECT_FALSE(shown.isNull());
            if (!folder.isEmpty())
                shown.save(QDir(folder).filePath(QString("boomlists-%1-%2.png").arg(page.name, language)));
        }
    }
}

} // namespace
