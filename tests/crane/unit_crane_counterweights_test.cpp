// The crane editor's counterweight list: its rows, its commands and the choice of the counterweight
// that is drawn.
#include "crane/unit_crane.h"

#include "app/clanguage.h"
#include "app/prompt.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/unit_counterweight.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "support/crane_editor_fixture.h"
#include "support/modal_answer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CraneEditorCounterweights : public LoadedCraneEditorTest {
protected:
    void SetUp() override
    {
        LoadedCraneEditorTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadCrane("OW:3,0.5;OWBase:0;OWCab:0;OWSuspension:0;OWCounterweight:4,,10,4,1,1,0,0,0,0,2,1.5;"
                  "OWCounterweight:2,,2.5,4,1,1,0,1,0.2,0.3,2,5,1.5;"));
    }
    QStringList Column(int column) const { return LoadedCraneEditorTest::Column(form->lvCounterweight, column); }
    // The row showing that weight.
    void Select(const QString& weight) { LoadedCraneEditorTest::Select(form->lvCounterweight, 1, weight); }
    const std::vector<cKranSuperstructureCounterweight>& Counterweights() const
    {
        return form->Kran->Superstructure->Counterweights;
    }
};

TEST_F(CraneEditorCounterweights, ListedByWeightWithTheirIndexAndStacking)
{
    // Record order 10, 2.5; listed 2.5 before 10 (by number, not by text).
    EXPECT_EQ(Column(0), QStringList({"1", "0"}));
    EXPECT_EQ(Column(1), QStringList({"2.5", "10.0"}));
    EXPECT_EQ(Column(2), QStringList({LangText("yes"), LangText("no")}));
}

TEST_F(CraneEditorCounterweights, CopyAndDeleteWorkOnTheSelectedRow)
{
    // None selected: a beep and nothing else.
    form->tbCounterweightCopy->click();
    form->tbCounterweightDeleteClick();
    EXPECT_TRUE(prompt.shown.isEmpty());
    EXPECT_EQ(Counterweights().size(), 2u);
    EXPECT_FALSE(form->Modified);

    // Copy the last of the records (shown first): appended at the end of the records.
    Select("2.5");
    form->tbCounterweightCopy->click();
    ASSERT_EQ(Counterweights().size(), 3u);
    EXPECT_EQ(Counterweights()[2].WriteRecord(), Counterweights()[1].WriteRecord());
    EXPECT_EQ(Column(1), QStringList({"2.5", "2.5", "10.0"}));
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(Stored().count("OWCounterweight:2,"), 2);

    // Delete asks; No keeps it.
    form->Modified = false;
    Select("10.0");
    prompt.answers = {mrNo};
    form->tbCounterweightDelete->click();
    EXPECT_EQ(prompt.lastText(), LangText("msg.DeleteCounterwight"));
    EXPECT_EQ(Counterweights().size(), 3u);
    EXPECT_FALSE(form->Modified);

    // Yes deletes record 0; the later ones move up.
    prompt.answers = {mrYes};
    form->tbCounterweightDeleteClick();
    ASSERT_EQ(Counterweights().size(), 2u);
    EXPECT_DOUBLE_EQ(Counterweights()[0].Weight, 2.5);
    EXPECT_EQ(Column(0), QStringList({"0", "1"}));
    EXPECT_TRUE(form->Modified);
    EXPECT_FALSE(Stored().contains("OWCounterweight:4,"));
}

TEST_F(CraneEditorCounterweights, AClickChoosesTheCounterweightThatIsDrawn)
{
    EXPECT_EQ(form->Kran->Superstructure->SelectedWeight, -1.0);
    Select("10.0");
    form->lvCounterweightClick();
    EXPECT_EQ(form->Kran->Superstructure->SelectedWeight, 10.0);
    form->lvCounterweight->clearSelection();
    form->lvCounterweightClick();
    EXPECT_EQ(form->Kran->Superstructure->SelectedWeight, -1.0);
    // Choosing is no change of the crane.
    EXPECT_FALSE(form->Modified);
}

TEST_F(CraneEditorCounterweights, NewAppendsOnOkAndStoresEitherWay)
{
    AnswerNextDialog<TFormCounterweight>([](TFormCounterweight* d) {
        EXPECT_EQ(d->cboStyle->currentIndex(), 0);
        d->cboStyle->setCurrentIndex(4);
        d->cboStyleChange(d->cboStyle);
        d->edtCounterweight->setText("7");
        d->edt4Width->setText("2");
        d->edt4Length->setText("1");
        d->edtPositionX->setText("3");
        d->sbOK->click();
    });
    form->tbCounterweightNew->click();
    ASSERT_EQ(Counterweights().size(), 3u);
    EXPECT_EQ(Column(1), QStringList({"2.5", "7.0", "10.0"}));
    // Its lateral position is half its width.
    EXPECT_TRUE(Stored().contains("OWCounterweight:4,,7.00,3.00,1.00,0.00,0.00,0,0.00,0.00,2.00,1.00;"));
    EXPECT_TRUE(form->Modified);

    // Cancelled: nothing added, the crane stored all the same.
    form->Modified = false;
    AnswerNextDialog<TFormCounterweight>([](TFormCounterweight* d) {
        d->edtCounterweight->setText("99");
        d->sbCancel->click();
    });
    form->tbCounterweightNewClick();
    EXPECT_EQ(Counterweights().size(), 3u);
    EXPECT_TRUE(form->Modified);
}

TEST_F(CraneEditorCounterweights, EditShowsTheCounterweightAndWritesItBackOnOk)
{
    form->tbCounterweightEditClick();
    EXPECT_FALSE(form->Modified); // no selection: a beep only

    Select("2.5");
    AnswerNextDialog<TFormCounterweight>([](TFormCounterweight* d) {
        EXPECT_EQ(d->cboStyle->currentIndex(), 2);
        EXPECT_EQ(d->edtCounterweight->text(), "2.5");
        EXPECT_TRUE(d->cbStacked->isChecked());
        EXPECT_EQ(d->edt2Radius->text(), "5.00");
        d->edtCounterweight->setText("3");
        d->cbStacked->setChecked(false);
        d->sbOK->click();
    });
    form->lvCounterweight->itemDoubleClicked(form->lvCounterweight->currentItem(), 0);
    ASSERT_EQ(Counterweights().size(), 2u);
    // Unstacked: the stack's sizes go with it.
    EXPECT_EQ(Counterweights()[1].WriteRecord(), "OWCounterweight:2,,3.00,4.00,1.00,1.00,0.00,0,0.00,0.00,2.00,5.00,1.50;");
    EXPECT_TRUE(form->Modified);

    // Closed without OK: nothing changes.
    Select("3.0");
    AnswerNextDialog<TFormCounterweight>([](TFormCounterweight* d) {
        d->edtCounterweight->setText("8");
        d->close();
    });
    form->tbCounterweightEdit->click();
    EXPECT_DOUBLE_EQ(Counterweights()[1].Weight, 3);
}

} // namespace
