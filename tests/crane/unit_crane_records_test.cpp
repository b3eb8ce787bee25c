// What the crane editor stores while the user types: the edits keep what was typed, and records
// the editor cannot show stay as they were read until the user chooses a kind for their part.
#include "crane/unit_crane.h"

#include "app/qeltools.h"
#include "boom/unit_cranelattice.h"
#include "boom/unit_cranesuspendcounterweight.h"
#include "carrier/ckransuperstructure.h"
#include "carrier/unit_counterweight.h"
#include "crane/ckran.h"
#include "db/sqlite_db.h"
#include "support/keyboard.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"
#include "support/modal_answer.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// As the user picks the item of the open list.
void Choose(QComboBox* picker, int index)
{
    picker->setCurrentIndex(index);
    emit picker->activated(index);
}

// The list's only row, selected as a click does.
void SelectOnlyRow(QTreeWidget* list)
{
    ASSERT_EQ(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(0));
    list->topLevelItem(0)->setSelected(true);
}

// The crane editor shown and active on a crane row, typed into as the user does: every key goes to
// the widget that has the focus.
class TypedCraneEditor : public MainWindowTest {
protected:
    void TearDown() override
    {
        form.reset();
        MainWindowTest::TearDown();
    }

    void Open(const QString& measurements)
    {
        craneId = InsertKranRow(*main->Database, {"{ABC}", 1, ManufacturerIdByName("Tadano"), "", 1, "", 0, "AC",
                                                  12.5, 40, "255;65280", measurements, ""});
        form = std::make_unique<TFormCrane>();
        form->resize(1000, 700);
        ASSERT_TRUE(form->LoadCrane(craneId));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString Stored()
    {
        const sqlite_result rows = main->Database->query("SELECT abmessungen FROM kran WHERE id=?;", {craneId});
        return rows.empty() ? QString() : FieldText(rows.front(), "abmessungen");
    }

    // Saved to a .kran file and opened from it, as Save and Open do: the working database emptied,
    // the file imported and the editor loaded with the crane it gave.
    void SaveAndOpenFile()
    {
        const QString path = QDir(folder.path()).filePath("crane.kran");
        ASSERT_TRUE(cKran::ExportCraneChecked(craneId, path));
        main->ResetDatabase();
        ASSERT_TRUE(cKran::ImportCranes(path, false));
        const sqlite_result rows = main->Database->query("SELECT id FROM kran;");
        ASSERT_EQ(rows.size(), 1u);
        craneId = FieldText(rows.front(), "id").toInt();
        ASSERT_TRUE(form->LoadCrane(craneId));
    }

    QTemporaryDir folder;
    int craneId = -1;
    std::unique_ptr<TFormCrane> form;
};

// ---- The two lengths of a kind 1 body ----

struct LengthsCase {
    const char* name;
    const char* measurements;
    bool chooseKindOne; // a new crane: the user picks the body first
    std::vector<std::pair<bool, const char*>> typed; // back edit?, text typed over it
    const char* front;
    const char* back;
    const char* record; // the stored OW record
    const char* reopenedFront;
    const char* reopenedBack;
};

class KindOneLengths : public TypedCraneEditor, public ::testing::WithParamInterface<LengthsCase> {};

TEST_P(KindOneLengths, StayAsTypedAndAreStoredShorterFirst)
{
    const LengthsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(QString::fromLatin1(c.measurements)));
    form->pgKrandaten->setCurrentWidget(form->TabSheetMeasurements);
    if (c.chooseKindOne)
        Choose(form->cboSuperstructureType, 1);
    form->pcAbmessungen->setCurrentWidget(form->tsSuperstructure);
    QLineEdit* front = form->findChild<QLineEdit*>("edt1SuperstructureLengthFront");
    QLineEdit* back = form->findChild<QLineEdit*>("edt1SuperstructureLengthBack");
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(front->isVisible());

    for (const auto& [toBack, text] : c.typed) {
        QLineEdit* edit = toBack ? back : front;
        QLineEdit* other = toBack ? front : back;
        if (QApplication::focusWidget() == other) {
            // Tab moves on from the other length, which stores and redraws once more.
            ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Tab));
            ASSERT_NE(QApplication::focusWidget(), other);
        }
        ASSERT_NO_FATAL_FAILURE(GiveFocus(edit));
        const QString otherText = other->text();
        ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_A, Qt::ControlModifier));
        const QString whole = QString::fromLatin1(text);
        // Every key is stored (and redrawn on its release); neither edit changes but by the key.
        for (qsizetype n = 1; n <= whole.size(); ++n) {
            ASSERT_NO_FATAL_FAILURE(TypeKey(whole[n - 1].toLatin1()));
            EXPECT_EQ(edit->text(), whole.left(n));
            EXPECT_EQ(other->text(), otherText);
        }
    }
    // Focus moving on stores and redraws once more.
    ASSERT_NO_FATAL_FAILURE(TypeKey(Qt::Key_Tab));
    EXPECT_EQ(front->text(), c.front);
    EXPECT_EQ(back->text(), c.back);
    EXPECT_TRUE(Stored().contains(c.record)) << Stored().toStdString();
    EXPECT_TRUE(form->Modified);

    // Filled again from the stored crane, the edits still hold what was typed.
    form->Filling = true;
    form->Kran->FillForm(form.get());
    form->Filling = false;
    EXPECT_EQ(front->text(), c.front);
    EXPECT_EQ(back->text(), c.back);

    // The file keeps the record; read back, the front is the shorter length.
    const QString stored = Stored();
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenFile());
    EXPECT_EQ(Stored(), stored);
    EXPECT_LE(form->Kran->Superstructure->Dim1, form->Kran->Superstructure->Dim2);
    EXPECT_EQ(front->text(), c.reopenedFront);
    EXPECT_EQ(back->text(), c.reopenedBack);
}

const LengthsCase kLengthsCases[] = {
    {"NewCraneFrontThenBack", "AB:;", true, {{false, "2.5"}, {true, "4.1"}}, "2.5", "4.1", "OW:1,2.5,4.1,0,0,0,0,0;",
     "2.50", "4.10"},
    {"LongerBackTypedOverTheBack", "OW:1,2.50,4.10,3.00,1.20,1.50,2.55,3.80;AB:;", false, {{true, "12"}}, "2.50", "12",
     "OW:1,2.50,12,3.00,1.20,1.50,2.55,3.80;", "2.50", "12.00"},
    {"ShorterBackStaysBehind", "AB:;", true, {{false, "5"}, {true, "3.25"}}, "5", "3.25", "OW:1,3.25,5,0,0,0,0,0;",
     "3.25", "5.00"},
};

INSTANTIATE_TEST_SUITE_P(CraneEditor, KindOneLengths, ::testing::ValuesIn(kLengthsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Records of a kind the editor does not list ----

// The records of a crane without carrier, superstructure or boom drawing, as the editor writes them
// in the C locale, around the record under test.
#define HEAD "MN:0.00,0.00,0.00;"
#define WHEELS "RA:0,0,,;RD:0.00;"
#define BOOM "BM:1.00,0.80;SL:0.00,0.00;"
#define NO_STYLES "LJib:0;SEMC:0;"
#define TAIL "AB:;"
#define BUILDING_SET "OW:3,0.00;"

struct KeptCase {
    const char* name;
    const char* measurements;
    const char* record; // held verbatim until its part's kind is chosen
    void (*choose)(TFormCrane& form);
    const char* chosen; // the start of the record written then
};

class KeptRecord : public TypedCraneEditor, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptRecord, StaysThroughEditsAndFilesUntilItsKindIsChosen)
{
    const KeptCase& c = GetParam();
    const QString measurements = QString::fromLatin1(c.measurements);
    const QString record = QString::fromLatin1(c.record);
    ASSERT_TRUE(measurements.contains(record));
    ASSERT_NO_FATAL_FAILURE(Open(measurements));

    ASSERT_NO_FATAL_FAILURE(GiveFocus(form->edtTitle));
    ASSERT_NO_FATAL_FAILURE(TypeKey('x'));
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(Stored(), measurements);

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenFile());
    EXPECT_EQ(Stored(), measurements);
    ASSERT_NO_FATAL_FAILURE(GiveFocus(form->edtSerialNo));
    ASSERT_NO_FATAL_FAILURE(TypeKey('7'));
    EXPECT_EQ(Stored(), measurements);

    ASSERT_NO_FATAL_FAILURE(c.choose(*form));
    const QString chosen = Stored();
    EXPECT_FALSE(chosen.contains(record)) << chosen.toStdString();
    EXPECT_TRUE(chosen.contains(QString::fromLatin1(c.chosen))) << chosen.toStdString();
}

void ChooseCounterweightStyle(TFormCrane& form)
{
    ASSERT_NO_FATAL_FAILURE(SelectOnlyRow(form.lvCounterweight));
    AnswerNextDialog<TFormCounterweight>([](TFormCounterweight* d) {
        EXPECT_EQ(d->cboStyle->currentIndex(), -1);
        d->cboStyle->setCurrentIndex(4);
        d->cboStyleChange(d->cboStyle);
        d->edtCounterweight->setText("3");
        d->sbOK->click();
    });
    form.tbCounterweightEditClick();
}

void ChooseSuspendedCounterweightType(TFormCrane& form)
{
    ASSERT_NO_FATAL_FAILURE(SelectOnlyRow(form.lvSuspendCounterweight));
    AnswerNextDialog<TFormCraneSuspendCounterweight>([](TFormCraneSuspendCounterweight* d) {
        EXPECT_EQ(d->cbbType->currentIndex(), -1);
        d->cbbType->setCurrentIndex(1);
        d->btnOK->click();
    });
    form.btnSCWEditClick();
}

void ChooseLatticeMainStyle(TFormCrane& form)
{
    ASSERT_NO_FATAL_FAILURE(SelectOnlyRow(form.lvLatticeCrane));
    AnswerNextDialog<TFormCraneLattice>([](TFormCraneLattice* d) {
        EXPECT_EQ(d->cbbMainBoomStyle->currentIndex(), -1);
        d->cbbMainBoomStyle->setCurrentIndex(1);
        d->btnOK->click();
    });
    form.btnLCEditClick();
}

const KeptCase kKeptCases[] = {
    {"SuperstructureKind", HEAD "OW:7,1.5,2;OWBase:1,,1.00,2.00,3.00,4.00,0.50;" WHEELS BOOM NO_STYLES TAIL,
     "OW:7,1.5,2;OWBase:1,,1.00,2.00,3.00,4.00,0.50;",
     [](TFormCrane& f) { Choose(f.cboSuperstructureType, 2); }, "OW:2,0,"},
    {"BaseKind", HEAD BUILDING_SET "OWBase:9,,1.5,2,x;OWCab:0;OWSuspension:0;" WHEELS BOOM NO_STYLES TAIL,
     "OWBase:9,,1.5,2,x;",
     [](TFormCrane& f) { Choose(f.cboBuildingSetBaseStyle, 1); }, "OWBase:1,,"},
    {"CabStyle", HEAD BUILDING_SET "OWBase:0;OWCab:5;OWSuspension:0;" WHEELS BOOM NO_STYLES TAIL, "OWCab:5;",
     [](TFormCrane& f) { Choose(f.cboBuildingSetCabStyle, 1); }, "OWCab:1,,"},
    {"SuspensionKind", HEAD BUILDING_SET "OWBase:0;OWCab:0;OWSuspension:4,,3,1,2;" WHEELS BOOM NO_STYLES TAIL,
     "OWSuspension:4,,3,1,2;", [](TFormCrane& f) { Choose(f.cboSuspensionStyle, 2); },
     "OWSuspension:2,,"},
    {"SuspensionKindBelowZero", HEAD BUILDING_SET "OWBase:0;OWCab:0;OWSuspension:-1,,7;" WHEELS BOOM NO_STYLES TAIL,
     "OWSuspension:-1,,7;", [](TFormCrane& f) { Choose(f.cboSuspensionStyle, 0); },
     "OWSuspension:0;"},
    {"CounterweightStyle",
     HEAD BUILDING_SET "OWBase:0;OWCab:0;OWSuspension:0;OWCounterweight:7,,12.5,1,2,3;" WHEELS BOOM NO_STYLES TAIL,
     "OWCounterweight:7,,12.5,1,2,3;", ChooseCounterweightStyle, "OWCounterweight:4,,3.00,"},
    {"ChassisType", HEAD "UW:7,12,2.5;" WHEELS BOOM NO_STYLES TAIL, "UW:7,12,2.5;",
     [](TFormCrane& f) { Choose(f.cboChassisType, 1); }, "UW:1,"},
    {"ChassisTypeNoNumber", HEAD "UW:x,12;" WHEELS BOOM NO_STYLES TAIL, "UW:x,12;",
     [](TFormCrane& f) { Choose(f.cboChassisType, 0); }, "UW:0,"},
    {"OutriggerBaseType", HEAD "AS:9,1,2,3;" WHEELS BOOM NO_STYLES TAIL, "AS:9,1,2,3;",
     [](TFormCrane& f) { Choose(f.cboOutriggerBaseType, 1); }, "AS:1,"},
    // The chassis type chooses the wheel page.
    {"WheelChainType", HEAD "UW:1,12.00,2.55,3.20,0.40;RA:3,1.5,2;RD:0.00;" BOOM NO_STYLES TAIL, "RA:3,1.5,2;",
     [](TFormCrane& f) { Choose(f.cboChassisType, 3); }, "RA:1,"},
    {"LuffingJibStyle", HEAD WHEELS BOOM "LJib:3,1,2;SEMC:0;" TAIL, "LJib:3,1,2;",
     [](TFormCrane& f) { Choose(f.cbbLuffingJibType, 1); }, "LJib:1,"},
    {"SelfErectingStyle", HEAD WHEELS BOOM "LJib:0;SEMC:5,1,2,3;" TAIL, "SEMC:5,1,2,3;",
     [](TFormCrane& f) { Choose(f.cbbSelferectingMobileCranes, 3); }, "SEMC:3,"},
    {"SuspendedCounterweightType", HEAD WHEELS BOOM NO_STYLES "SuspendCounterweight:4,12.5,1,2;" TAIL,
     "SuspendCounterweight:4,12.5,1,2;", ChooseSuspendedCounterweightType, "SuspendCounterweight:1,0.00,"},
    {"LatticeMainStyle", HEAD WHEELS BOOM NO_STYLES "LatticeCrane:SH,6#48#12,2#8.00#30.00,;" TAIL, "6#48#12",
     ChooseLatticeMainStyle, "LatticeCrane:SH,1#"},
    {"LatticeJibStyle", HEAD WHEELS BOOM NO_STYLES "LatticeCrane:SH,0,8#1#2,x;" TAIL, "8#1#2,x;",
     [](TFormCrane& f) {
         ASSERT_NO_FATAL_FAILURE(SelectOnlyRow(f.lvLatticeCrane));
         AnswerNextDialog<TFormCraneLattice>([](TFormCraneLattice* d) {
             d->cbbJibStyle->setCurrentIndex(2);
             d->btnOK->click();
         });
         f.btnLCEditClick();
     },
     "LatticeCrane:SH,0,2#"},
};

INSTANTIATE_TEST_SUITE_P(CraneEditor, KeptRecord, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Item dialogs closed with OK and no kind chosen ----

struct UnchosenCase {
    const char* name;
    const char* measurements;
    void (*confirm)(TFormCrane& form); // the item's dialog shown and confirmed as it is
};

class UnchosenItemKind : public TypedCraneEditor, public ::testing::WithParamInterface<UnchosenCase> {};

TEST_P(UnchosenItemKind, KeepsTheItemsRecord)
{
    const UnchosenCase& c = GetParam();
    const QString measurements = QString::fromLatin1(c.measurements);
    ASSERT_NO_FATAL_FAILURE(Open(measurements));
    ASSERT_NO_FATAL_FAILURE(c.confirm(*form));
    EXPECT_TRUE(form->Modified);
    EXPECT_EQ(Stored(), measurements);
}

const UnchosenCase kUnchosenCases[] = {
    {"Counterweight",
     HEAD BUILDING_SET "OWBase:0;OWCab:0;OWSuspension:0;OWCounterweight:7,,12.5,1,2,3;" WHEELS BOOM NO_STYLES TAIL,
     [](TFormCrane& f) {
         ASSERT_NO_FATAL_FAILURE(SelectOnlyRow(f.lvCounterweight));
         AnswerNextDialog<TFormCounterweight>([](TFormCounterweight* d) {
             d->edtCounterweight->setText("3");
             d->sbOK->click();
         });
         f.tbCounterweightEditClick();
     }},
    {"SuspendedCounterweight", HEAD WHEELS BOOM NO_STYLES "SuspendCounterweight:4,12.5,1,2;" TAIL,
     [](TFormCrane& f) {
         ASSERT_NO_FATAL_FAILURE(SelectOnlyRow(f.lvSuspendCounterweight));
         AnswerNextDialog<TFormCraneSuspendCounterweight>([](TFormCraneSuspendCounterweight* d) {
             d->edtSuspendCounterweight->setText("3");
             d->btnOK->click();
         });
         f.btnSCWEditClick();
     }},
    // The name is the user's to change; the part of the unknown style stays as it was.
    {"LatticeConfiguration", HEAD WHEELS BOOM NO_STYLES "LatticeCrane:SH,6#48#12,8#1#2,x;" TAIL,
     [](TFormCrane& f) {
         ASSERT_NO_FATAL_FAILURE(SelectOnlyRow(f.lvLatticeCrane));
         AnswerNextDialog<TFormCraneLattice>([](TFormCraneLattice* d) { d->btnOK->click(); });
         f.btnLCEditClick();
     }},
};

INSTANTIATE_TEST_SUITE_P(CraneEditor, UnchosenItemKind, ::testing::ValuesIn(kUnchosenCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
