/*
 * Checks that ApplyCraneFormTexts fills a stub crane form with captions, tooltips, list column
 * titles and unit labels in the current language and in the unit system of the working database. A
 * parameterised suite runs four language and unit pairs. Each compares selected controls against
 * literal texts, then checks every entry of CraneFormTexts and CraneListTitles against LangText,
 * decorated by the entry's TTextRule. Further tests re-apply texts after a language switch without
 * moving or signalling the source-type combo. They also cover the chassis-dependent
 * rotation-centre caption, a language holding a single key, and a form lacking the controls or
 * null.
 */
#include "crane/unit_crane_texts.h"

#include "app/clanguage.h"
#include "app/unit_main.h"
#include "crane_form_stub.h"
#include "support/main_window_fixture.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Language ids handed to Language->SetLanguage; the expected strings in kCases show which texts
// each one selects.
constexpr int German = 1000;
constexpr int English = 1001;

// One parameter set: the language and unit system to set up, and the texts a user should then see
// on a few representative controls.
struct TextsCase {
    const char* name;
    int language;
    bool imperial;
    // Expected, as the user reads them.
    const char* caption;
    const char* manufacturerLabel;
    const char* measurementsTab;
    const char* cabWidthPanel;
    const char* titleHint;
    const char* newButton;
    const char* lengthUnit;
    const char* hookColumn;
    const char* heightColumn;
    // Items of cboSourceType in combo order.
    const char* sourceTypes[2];
};

// Lets gtest print a failing parameter by its case name instead of dumping the struct's raw bytes.
void PrintTo(const TextsCase& c, std::ostream* os) { *os << c.name; }

// Each imperial row differs from its metric twin only in the length unit and in the hook column's
// weight unit, t versus klbs.
const TextsCase kCases[] = {
    {"EnglishMetric", English, false, "Cranes", "Manufacturer:", "Measurements", " Cab width", "Crane type", "New",
     "m", "Hook block (t)", "Height (\"D\")", {"Cranebook", "Craneflyer"}},
    {"EnglishImperial", English, true, "Cranes", "Manufacturer:", "Measurements", " Cab width", "Crane type", "New",
     "ft", "Hook block (klbs)", "Height (\"D\")", {"Cranebook", "Craneflyer"}},
    {"GermanMetric", German, false, "Krane", "Kranhersteller:", "Abmessungen", " Kabinenbreite", "Kranbezeichnung", "Neu",
     "m", "Herstellerhaken(t)", "H\u00f6he (\"D\")", {"Kranbuch", "Kranflyer"}},
    {"GermanImperial", German, true, "Krane", "Kranhersteller:", "Abmessungen", " Kabinenbreite", "Kranbezeichnung",
     "Neu", "ft", "Herstellerhaken(klbs)", "H\u00f6he (\"D\")", {"Kranbuch", "Kranflyer"}},
};

// Gives each case the main window fixture, so main, its Language object and its database exist
// before the test body runs.
class CraneTextsByLanguageAndUnit : public MainWindowTest, public ::testing::WithParamInterface<TextsCase> {};

} // namespace

TEST_P(CraneTextsByLanguageAndUnit, CaptionsHintsAndUnitsInLanguageAndUnitSystem)
{
    const TextsCase& c = GetParam();
    // The language is set before the reset and before the texts are applied, so every lookup below
    // already sees it.
    main->Language->SetLanguage(c.language);
    // The buttons without their unit switch: only the database counts.
    const QSignalBlocker quietMetric(main->rbMetric);
    const QSignalBlocker quietImperial(main->rbImperial);
    (c.imperial ? main->rbImperial : main->rbMetric)->setChecked(true);
    // ResetDatabase takes the unit from whichever button is checked, e.g. rbImperial checked gives
    // the 'ft' and 'klbs' texts of the imperial rows.
    main->ResetDatabase();
    // The labels name the working database's unit, whatever the unit buttons show by now.
    (c.imperial ? main->rbMetric : main->rbImperial)->setChecked(true);

    // ApplyCraneFormTexts runs only after both language and unit are settled, because the texts it
    // writes follow the state at the time of the call.
    CraneFormStub form;
    ApplyCraneFormTexts(form.get());

    EXPECT_EQ(form.get()->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(form.Shown("StaticText1"), QString::fromUtf8(c.manufacturerLabel));
    EXPECT_EQ(form.Shown("TabSheetMeasurements"), QString::fromUtf8(c.measurementsTab));
    EXPECT_EQ(form.Shown("pnlCabWidth"), QString::fromUtf8(c.cabWidthPanel));
    EXPECT_EQ(form.Hint("edtTitle"), QString::fromUtf8(c.titleHint));
    EXPECT_EQ(form.Shown("tbNewLoadData"), QString::fromUtf8(c.newButton));
    // Every control that CraneLengthUnitLabels names must show the database's length unit; the
    // streamed label names a failing control.
    for (const char* label : CraneLengthUnitLabels())
        EXPECT_EQ(form.Shown(label), QString::fromUtf8(c.lengthUnit)) << label;
    // Label9 and the degree sign in Label36 stay fixed in both unit systems.
    EXPECT_EQ(form.Shown("Label9"), "t") << "lifting capacity stays in t";
    EXPECT_EQ(form.Shown("Label36"), QString::fromUtf8("\u00b0"));
    // Column 0 of lvHook is the untranslated ID column, which is why the loop over CraneListTitles
    // below starts at index 1.
    EXPECT_EQ(form.Column("lvHook", 0), "ID");
    EXPECT_EQ(form.Column("lvHook", 1), QString::fromUtf8(c.hookColumn));
    EXPECT_EQ(form.Column("lvHook", 5), QString::fromUtf8(c.heightColumn));
    const QComboBox* source = form.get()->findChild<QComboBox*>("cboSourceType");
    // Stops the test unless the combo holds exactly the two source types read next.
    ASSERT_EQ(source->count(), 2);
    EXPECT_EQ(source->itemText(0), QString::fromUtf8(c.sourceTypes[0]));
    EXPECT_EQ(source->itemText(1), QString::fromUtf8(c.sourceTypes[1]));

    // Every entry of the tables reached its control, whatever kind of control it is.
    for (const TControlText& entry : CraneFormTexts()) {
        // An empty translation would let an empty control match, so each key must resolve to a
        // text in the chosen language before its control is compared.
        const QString text = LangText(entry.Key);
        ASSERT_FALSE(text.isEmpty()) << entry.Key;
        // The rule decides where and how the key's text lands: Colon appends ':', Blank puts one
        // space in front, Hint goes to the tooltip. For example, 'Manufacturer' with Colon must
        // show 'Manufacturer:'.
        switch (entry.Rule) {
        case TTextRule::Plain: EXPECT_EQ(form.Shown(entry.Control), text) << entry.Control; break;
        case TTextRule::Colon: EXPECT_EQ(form.Shown(entry.Control), text + ":") << entry.Control; break;
        case TTextRule::Blank: EXPECT_EQ(form.Shown(entry.Control), " " + text) << entry.Control; break;
        case TTextRule::Hint: EXPECT_EQ(form.Hint(entry.Control), text) << entry.Control; break;
        }
    }
    // startsWith rather than equality, because a title may carry a unit after the key's text, as
    // 'Hook block (t)' and 'Hook block (klbs)' show.
    for (const TListTitles& list : CraneListTitles())
        for (int i = 1; i < list.Count; ++i)
            EXPECT_TRUE(form.Column(list.List, i).startsWith(LangText(list.Columns[i].Key))) << list.List << i;
}

// Names each instantiation after TextsCase::name, e.g. .../EnglishImperial, so a failure names the
// case.
INSTANTIATE_TEST_SUITE_P(Crane, CraneTextsByLanguageAndUnit, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class CraneTexts : public MainWindowTest {};

// The second apply must keep index 1 while the item texts turn German. The spy must count no
// currentIndexChanged, so a refill does not look like a user's choice.
TEST_F(CraneTexts, LanguageSwitchKeepsTheSourceTypeWithoutReportingAChange)
{
    CraneFormStub form;
    main->Language->SetLanguage(English);
    ApplyCraneFormTexts(form.get());
    QComboBox* source = form.Combo("cboSourceType");
    source->setCurrentIndex(1);
    // Created after the choice at index 1, so only emissions caused by re-applying the texts are
    // counted.
    QSignalSpy changed(source, &QComboBox::currentIndexChanged);

    main->Language->SetLanguage(German);
    ApplyCraneFormTexts(form.get());
    EXPECT_EQ(source->currentIndex(), 1);
    EXPECT_EQ(source->currentText(), "Kranflyer");
    EXPECT_EQ(changed.count(), 0);

    // -1 means no current item; re-applying the texts must not select the first entry instead.
    source->setCurrentIndex(-1);
    main->Language->SetLanguage(English);
    ApplyCraneFormTexts(form.get());
    EXPECT_EQ(source->currentIndex(), -1) << "no source type stays none";
    EXPECT_EQ(source->count(), 2);
}

// Chassis index 2 gives the 0-axis wording and index 0 the chassis wording. Each apply picks the
// caption from the current index, in the current language.
TEST_F(CraneTexts, RotationCentreCaptionFollowsTheChassisTypeAcrossLanguages)
{
    CraneFormStub form;
    QComboBox* chassis = form.Combo("cboChassisType");
    chassis->setCurrentIndex(2);
    main->Language->SetLanguage(German);
    ApplyCraneFormTexts(form.get());
    EXPECT_EQ(form.Shown("stRotationCenterFromBack"), "Von Hinten bis Null-Punktachse:");
    main->Language->SetLanguage(English);
    ApplyCraneFormTexts(form.get());
    EXPECT_EQ(form.Shown("stRotationCenterFromBack"), "From rear to 0 axis:");
    // Only the chassis changes here; the next apply still uses English and now picks index 0's
    // caption.
    chassis->setCurrentIndex(0);
    ApplyCraneFormTexts(form.get());
    EXPECT_EQ(form.Shown("stRotationCenterFromBack"), "Slewing centre over rear (chassis):");
}

// With a language holding only the 'cranes' key, every other lookup is empty, yet the decorations
// remain. A Colon entry shows ':', a Blank entry ' ', a Plain entry nothing, and the hook column
// just '()'.
TEST_F(CraneTexts, MissingKeysGiveEmptyCaptionsKeepingTheirMarks)
{
    main->Language->LoadFromBytes("cranes=Only this\n");
    CraneFormStub form;
    ApplyCraneFormTexts(form.get());
    EXPECT_EQ(form.get()->windowTitle(), "Only this");
    EXPECT_EQ(form.Shown("StaticText1"), ":");
    EXPECT_EQ(form.Shown("pnlBasePosition"), " ");
    EXPECT_EQ(form.Shown("tsChassis"), "");
    EXPECT_EQ(form.Column("lvHook", 1), "()");
    EXPECT_EQ(form.Column("lvLoad", 0), "ID");
}

// A plain widget has none of the named controls and a null pointer has no form at all; both calls
// must return, and the plain widget still takes the window title.
TEST_F(CraneTexts, ControlsTheFormLacksArePassedOver)
{
    QWidget empty;
    ApplyCraneFormTexts(&empty);
    ApplyCraneFormTexts(nullptr);
    EXPECT_EQ(empty.windowTitle(), "Cranes");
}
