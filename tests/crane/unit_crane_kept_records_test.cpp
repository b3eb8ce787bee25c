// Records the editor reads but does not show go back to the file as they were read, through an edit
// elsewhere, Save as and Open, until the user chooses another kind for their part; and they change
// nothing in the drawing.
#include "app/qeltools.h"
#include "app/unit_main.h"
#include "carrier/ckransuperstructure.h"
#include "controls/trecordingcanvas.h"
#include "crane/ckran.h"
#include "crane/unit_crane.h"
#include "db/sqlite_db.h"
#include "support/drawn_calls.h"
#include "support/keyboard.h"
#include "support/kran_rows.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace {

// The records the editor writes for the parts a case leaves out, in the C locale.
#define NO_HEAD "MN:0.00,0.00,0.00;"
#define HEAD "MN:1.00,2.00,3.00;"
#define TAIL "RA:0,0,,;RD:0.00;BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;AB:;"
#define BODY_ONE "OW:1,1.00,2.00,3.00,4.00,5.00,6.00,7.00;"

struct KeptCase {
    const char* name;
    const char* file;                  // the measurements text of the file opened
    void (*choose)(TFormCrane& form);  // after the first key typed, or nullptr
    const char* written;               // the measurements text after each save and reopen
};

// A crane file opened through the main window's Open, typed into, saved with Save as and opened again.
class CraneFileRoundTrip : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main->show();
    }

    QString FilePath(const char* name) const { return folder.path() + '/' + QLatin1String(name); }

    void OpenFile(const QString& path)
    {
        prompt.files = {path};
        main->tbOpen->click();
        ASSERT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
        ASSERT_NE(main->CraneForm, nullptr);
        ASSERT_EQ(main->lblFileName->text(), path);
        // The import's wait windows are gone and the keyboard is back with the program.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    // One key into the edit, which gets the focus as a click gives it.
    void TypeInto(QLineEdit* edit, char key)
    {
        ASSERT_NO_FATAL_FAILURE(GiveFocus(edit));
        const QString before = edit->text();
        ASSERT_NO_FATAL_FAILURE(TypeKey(key));
        ASSERT_NE(edit->text(), before);
        ASSERT_TRUE(main->CraneForm->Modified);
    }

    void SaveAs(const QString& path)
    {
        prompt.files = {path};
        main->tbSaveAs->click();
        ASSERT_TRUE(prompt.shown.isEmpty()) << prompt.lastText().toStdString();
        ASSERT_EQ(main->lblFileName->text(), path);
        ASSERT_FALSE(main->CraneForm->Modified);
    }

    QString Stored(const char* column = "abmessungen")
    {
        const sqlite_result rows =
            main->Database->query(QStringLiteral("SELECT %1 FROM kran WHERE id=1;").arg(QLatin1String(column)));
        return rows.empty() ? QString() : FieldText(rows.front(), column);
    }

    QTemporaryDir folder;
};

class KeptThroughAnEdit : public CraneFileRoundTrip, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptThroughAnEdit, ComesBackFromTheSavedFile)
{
    const KeptCase& c = GetParam();
    const QString written = QString::fromLatin1(c.written);
    QString file = FilePath("crane.kran");
    ASSERT_NO_FATAL_FAILURE(WriteCraneFile(*main->Database, file, QString::fromLatin1(c.file)));

    // Each round opens the file the last one saved; a second round gives the same text, so nothing
    // wanders on. The edits of a kind just chosen are written as typed once, then in the editor's
    // form: that round's text is not compared, the two after it are.
    const char* const saves[] = {"saved.kran", "saved again.kran", "saved once more.kran"};
    const int rounds = c.choose ? 3 : 2;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(saves[round]);
        ASSERT_NO_FATAL_FAILURE(OpenFile(file));
        ASSERT_NO_FATAL_FAILURE(TypeInto(main->CraneForm->edtLoadCapacity, '1'));
        if (c.choose && round == 0)
            c.choose(*main->CraneForm);
        file = FilePath(saves[round]);
        ASSERT_NO_FATAL_FAILURE(SaveAs(file));
        ASSERT_NO_FATAL_FAILURE(OpenFile(file));
        if (!c.choose || round > 0) {
            EXPECT_EQ(Stored().toStdString(), written.toStdString());
        }
    }
}

// As the user picks the kind from the open list.
void ChooseSuperstructure(TFormCrane& form, int kind)
{
    form.cboSuperstructureType->setCurrentIndex(kind);
    emit form.cboSuperstructureType->activated(kind);
}

const KeptCase kKeptCases[] = {
    // Parts without a building set.
    {"CounterweightWithoutSuperstructure", "MN:1,2,3;OWCounterweight:4,,1,2,3,4,5,6,7,8;", nullptr,
     HEAD "OWCounterweight:4,,1,2,3,4,5,6,7,8;" TAIL},
    {"BaseWithoutSuperstructure", "OWBase:1,,1.5,2,3;", nullptr, NO_HEAD "OWBase:1,,1.5,2,3;" TAIL},
    {"SuspensionWithoutSuperstructure", "OWSuspension:1,,3,1,2;", nullptr, NO_HEAD "OWSuspension:1,,3,1,2;" TAIL},
    {"BaseWithNoSuperstructureChosen", "OW:0;OWBase:1,,1.5,2,3;", nullptr, NO_HEAD "OW:0;OWBase:1,,1.5,2,3;" TAIL},
    {"BaseBesideABodyOfKindOne", "OW:1,1,2,3,4,5,6,7;OWBase:1,,1.5,2,3;", nullptr,
     NO_HEAD BODY_ONE "OWBase:1,,1.5,2,3;" TAIL},
    {"BaseBesideABodyOfKindTwo", "OW:2,1,2,3,4,5;OWBase:1,,1.5,2,3;", nullptr,
     NO_HEAD "OW:2,1.00,2.00,3.00,4.00,5.00;OWBase:1,,1.5,2,3;" TAIL},
    // A superstructure kind that is no whole number, with its values and parts.
    {"KindNoNumber", "OW:x,1.5,2;OWBase:1,,1.5,2,3;", nullptr, NO_HEAD "OW:x,1.5,2;OWBase:1,,1.5,2,3;" TAIL},
    {"KindEmpty", "OW:,1.5;", nullptr, NO_HEAD "OW:,1.5;" TAIL},
    {"KindPastTheIntRange", "OW:99999999999,1.5;OWBase:1,,1.5,2,3;", nullptr,
     NO_HEAD "OW:99999999999,1.5;OWBase:1,,1.5,2,3;" TAIL},
    // Keys the editor does not know: as read, in their order, after the known records.
    {"UnknownKey", "ZZ:1,2;", nullptr, NO_HEAD "RA:0,0,,;RD:0.00;BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;ZZ:1,2;AB:;"},
    {"UnknownKeysInTheirOrder", "ZZ:1:2;MN:1,2,3;YY;AB:;", nullptr,
     HEAD "RA:0,0,,;RD:0.00;BM:1.00,0.80;SL:0.00,0.00;LJib:0;SEMC:0;ZZ:1:2;YY;AB:;"},
    {"ColonInAKeptRecord", "AS:x:1,2;", nullptr, NO_HEAD "AS:x:1,2;" TAIL},
    {"ColonInAKeptPart", "OW:0;OWBase:1:1.5,2;", nullptr, NO_HEAD "OW:0;OWBase:1:1.5,2;" TAIL},
    // A known record takes the editor's form.
    {"KnownRecordInTheEditorsForm", "BM:9,1,2;", nullptr,
     NO_HEAD "RA:0,0,,;RD:0.00;BM:9.00,1.00;SL:0.00,0.00;LJib:0;SEMC:0;AB:;"},
    // Once the user chooses another kind, that kind's rules apply.
    {"ChosenBoxDropsTheUnusedBase", "OW:1,1,2,3,4,5,6,7;OWBase:1,,1.5,2,3;",
     [](TFormCrane& f) { ChooseSuperstructure(f, 2); }, NO_HEAD "OW:2,0.00,0.00,0.00,0.00,0.00;" TAIL},
    {"ChosenKindReplacesOneThatIsNoNumber", "OW:x,1.5,2;OWBase:1,,1.5,2,3;",
     [](TFormCrane& f) { ChooseSuperstructure(f, 0); }, NO_HEAD "OW:0;" TAIL},
    {"ChosenBuildingSetTakesTheCounterweight", "MN:1,2,3;OWCounterweight:4,,1,2,3,4,5,6,7,8;",
     [](TFormCrane& f) { ChooseSuperstructure(f, 3); },
     HEAD "OW:3,0.00;OWBase:0;OWCab:0;OWSuspension:0;"
          "OWCounterweight:4,,1.00,2.00,3.00,4.00,5.00,1,7.00,8.00,0.00,0.00;" TAIL},
};

INSTANTIATE_TEST_SUITE_P(CraneFile, KeptThroughAnEdit, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts longer than a line edit holds by default (32,767 characters) pass through the editor's edits
// at every edit: the outrigger base list through its read-only edit, the title through its own.
TEST_F(CraneFileRoundTrip, LongTextsComeBackWholeFromTheSavedFile)
{
    QStringList bases;
    for (int i = 0; bases.join(',').size() <= 41000; ++i)
        bases << QString::number(3 + (i % 97) * 0.25, 'f', 2);
    const QString list = bases.join(',');
    ASSERT_GT(list.size(), 41000);
    const QString title = QString(40000, QChar('T')) + "end";
    QString file = FilePath("long.kran");
    ASSERT_NO_FATAL_FAILURE(WriteCraneFile(*main->Database, file, "MN:1,2,3;AB:" + list + ";", title));
    ASSERT_NO_FATAL_FAILURE(OpenFile(file));
    EXPECT_EQ(main->CraneForm->edtOutriggerBase->text().size(), list.size());
    for (const char* save : {"saved.kran", "saved again.kran"}) {
        SCOPED_TRACE(save);
        ASSERT_NO_FATAL_FAILURE(TypeInto(main->CraneForm->edtLoadCapacity, '1'));
        file = FilePath(save);
        ASSERT_NO_FATAL_FAILURE(SaveAs(file));
        ASSERT_NO_FATAL_FAILURE(OpenFile(file));
        const QString stored = Stored();
        ASSERT_TRUE(stored.endsWith(";AB:" + list + ";")) << stored.right(80).toStdString();
        EXPECT_EQ(Stored("bezeichnung"), title);
    }
}

// ---- The drawing ----

struct DrawnCase {
    const char* name;
    const char* drawn; // the measurements text of the crane drawn
    const char* kept;  // the same with the records under test
};

class KeptRecordsDrawing : public ::testing::TestWithParam<DrawnCase> {};

// Elevations at two angles and the plan, at scale 20 around (500, 400).
TDrawnCalls Drawing(const char* measurements)
{
    cKran crane;
    crane.Abmessungen = QString::fromLatin1(measurements);
    crane.getFromDBFieldsVars();
    crane.Id = 1;
    // The weight of the counterweight records under test: drawn, were they read as the building set's.
    crane.Superstructure->SelectedWeight = 1;
    TRecordingCanvas canvas;
    crane.DrawSide(&canvas, 20, 500, 400, -1, 0);
    crane.DrawSide(&canvas, 20, 500, 400, -1, 90);
    crane.DrawTop(&canvas, 20, 500, 400, -1, 30);
    return DrawnCalls(canvas);
}

TEST_P(KeptRecordsDrawing, ChangeNothingDrawn)
{
    const DrawnCase& c = GetParam();
    const TDrawnCalls drawn = Drawing(c.drawn);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(Drawing(c.kept), drawn);
}

#define CARRIER "MN:3,2.5,1;UW:1,12.00,2.55,3.20,0.40;AS:1,1,2,3,4;"
#define PARTS "OWBase:1,,1.5,2,3,4,0.5;OWCab:1,,2.5,1.3,1,2,0.5,2.8,0.6;OWCounterweight:4,,1,2,3,4,5,6,7,8;"

const DrawnCase kDrawnCases[] = {
    {"PartsBesideABody", CARRIER "OW:1,2.5,4.1,3,1.2,1.5,2.55,3.8;",
     CARRIER "OW:1,2.5,4.1,3,1.2,1.5,2.55,3.8;" PARTS},
    {"PartsWithoutSuperstructure", CARRIER, CARRIER PARTS},
    {"PartsWithNoSuperstructureChosen", CARRIER "OW:0;", CARRIER "OW:0;" PARTS},
    {"KindNoNumberWithItsParts", CARRIER, CARRIER "OW:x,1.5,2;" PARTS},
    {"UnknownKeys", CARRIER "OW:2,4,2,2.4,1.5,3;", CARRIER "ZZ:1:2;OW:2,4,2,2.4,1.5,3;YY;"},
};

INSTANTIATE_TEST_SUITE_P(CraneFile, KeptRecordsDrawing, ::testing::ValuesIn(kDrawnCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
