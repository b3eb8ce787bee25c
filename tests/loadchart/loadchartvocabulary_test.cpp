/*
 * Checks the functions that turn stored boom type, boom addition, operating mode and working range
 * codes into texts, map texts and combo positions back to codes, and fill the combo boxes a form
 * offers. The text lookups go through main->Language, so the fixture runs each case once with
 * English and once with German active and compares against the matching column of the case table.
 * Codes with no text come back as their own number, while a text table lacking a key yields an
 * empty word around any fixed degree prefix. Tests without the fixture check only lists, positions
 * and angles, which need no language.
 */
#include "loadchart/loadchartvocabulary.h"

#include "app/clanguage.h"
#include "boom/ckranboom.h"
#include "support/main_window_fixture.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Language ids handed to SetLanguage; the tests use only these two.
constexpr int German = 1000;
constexpr int English = 1001;

// A code and its text in each language, as the user reads it.
struct CodeText {
    int code;
    const char* english;
    const char* german;
};

// Every fill test first adds "old", so comparing against this list also proves the fill replaced
// the old items instead of appending to them.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

class LoadChartVocabulary : public MainWindowTest {
protected:
    // Runs check once per language with the text table switched to it.
    template <typename Check>
    void InBothLanguages(Check check)
    {
        // English runs first and German last, so the German table is still active when the helper
        // returns.
        for (const int language : {English, German}) {
            SCOPED_TRACE(language == German ? "German" : "English");
            main->Language->SetLanguage(language);
            check(language == German);
        }
    }
};

TEST_F(LoadChartVocabulary, BoomTypeTexts)
{
    // Codes without an entry, such as 5 and -1, come back as their number in both languages.
    const CodeText cases[] = {
        {0, "Main boom", "Hauptausleger"},
        {12, "Double-folding boom extension", "Doppelt klappbare Auslegerverl\u00e4ngerung"},
        {21, "Hydraulic boom extension", "Hydraulische Auslegerverl\u00e4ngerung"}, // key written with a capital
        {40, "Luffing jib", "Wippbarer Hilfsausleger"}, // the first of two lines with the key
        {60, "Self erecting Mobile Cranes", "Mobilbaukran"},
        {5, "5", "5"},
        {-1, "-1", "-1"},
    };
    InBothLanguages([&](bool german) {
        for (const CodeText& c : cases)
            EXPECT_EQ(BoomTypeText(c.code), german ? c.german : c.english) << c.code;
    });
}

TEST(LoadChartVocabularyLists, BoomTypeItemsAreTheCodesInOfferOrder)
{
    // The boom type list holds codes, not texts, in the order a form offers them, and both the
    // string list and the combo get the same sequence.
    const QStringList codes{"0", "10", "11", "12", "15", "20", "21", "30", "31", "40", "50", "60"};
    QStringList list{"old"};
    FillBoomTypeItems(list);
    EXPECT_EQ(list, codes);

    QComboBox combo;
    combo.addItem("old");
    FillBoomTypeCombo(&combo);
    EXPECT_EQ(Items(combo), codes);
}

TEST_F(LoadChartVocabulary, BoomAdditionTexts)
{
    // Codes 3 and 5 put a degree prefix before the translated SSL text, and codes 6 to 12 are the
    // same in both languages; 13 and -1 have no text and return the number.
    const CodeText cases[] = {
        {0, " ", " "},
        {1, "SL - Superlift", "SL - Superlift"},
        {2, "SSL - Sideway Superlift", "SSL - Seitlicher Superlift"},
        {3, "0\u00b0 SSL - Sideway Superlift", "0\u00b0 SSL - Seitlicher Superlift"},
        {5, "60\u00b0 SSL - Sideway Superlift", "60\u00b0 SSL - Seitlicher Superlift"},
        {6, "Y", "Y"},
        {10, "42\u00b0 Y", "42\u00b0 Y"},
        {11, "Mega-Wing-Lift", "Mega-Wing-Lift"},
        {12, "38\u00b0 Y", "38\u00b0 Y"},
        {13, "13", "13"},
        {-1, "-1", "-1"},
    };
    InBothLanguages([&](bool german) {
        for (const CodeText& c : cases)
            EXPECT_EQ(BoomAdditionText(c.code), german ? c.german : c.english) << c.code;
    });
}

TEST_F(LoadChartVocabulary, BoomAdditionComboRunsTheYVariantsByAngle)
{
    QComboBox combo;
    combo.addItem("old");
    // The combo order is not the code order: the Y variants run by angle (0°, 10°, 15°, 38°, 42°)
    // and Mega-Wing-Lift, code 11, comes last, which is why the position and code mappings below
    // exist.
    FillBoomAdditionCombo(&combo);
    EXPECT_EQ(Items(combo), (QStringList{" ", "SL - Superlift", "SSL - Sideway Superlift",
                                         "0\u00b0 SSL - Sideway Superlift", "30\u00b0 SSL - Sideway Superlift",
                                         "60\u00b0 SSL - Sideway Superlift", "Y", "0\u00b0 Y", "10\u00b0 Y",
                                         "15\u00b0 Y", "38\u00b0 Y", "42\u00b0 Y", "Mega-Wing-Lift"}));
}

TEST(LoadChartVocabularyLists, AdditionPositionsAndCodes)
{
    // position -> code, as a form stores the choice
    const std::pair<int, int> stored[] = {{0, 0}, {9, 9}, {10, 12}, {11, 10}, {12, 11}, {-1, -1}, {13, -1}};
    for (const auto& [position, code] : stored)
        EXPECT_EQ(BoomAdditionCodeAt(position), code) << position;
    // code -> position, as a form shows a stored code
    const std::pair<int, int> shown[] = {{0, 0}, {9, 9}, {12, 10}, {10, 11}, {11, 12}, {13, -1}, {-1, -1}};
    for (const auto& [code, position] : shown)
        EXPECT_EQ(BoomAdditionPosition(code), position) << code;
}

TEST(LoadChartVocabularyLists, BoomAdditionAngleOfTheStoredCode)
{
    // Code 0, codes out of range, non-numbers, the empty string and negatives give -1; codes 1, 3
    // and 11 give 0.0, and the angled variants give their angle, e.g. "12" gives 38.0 to match its
    // "38° Y" text.
    const std::pair<const char*, double> cases[] = {
        {"0", -1.0}, {"13", -1.0}, {"abc", -1.0}, {"", -1.0}, {"-3", -1.0}, {"1", 0.0},  {"3", 0.0},
        {"4", 30.0}, {"5", 60.0},  {"8", 10.0},   {"9", 15.0}, {"10", 42.0}, {"11", 0.0}, {"12", 38.0},
    };
    // One boom is reused and only BoomAddition changes, so each result depends on the stored code
    // alone.
    cKranBoom boom;
    for (const auto& [stored, angle] : cases) {
        boom.BoomAddition = stored;
        EXPECT_EQ(BoomAdditionAngle(boom), angle) << stored;
    }
}

TEST_F(LoadChartVocabulary, OperatingModeTexts)
{
    struct ModeText {
        const char* code;
        const char* english;
        const char* german;
    };
    // Only the exact code string is looked up: " 3" with a leading space and a lattice section's
    // name both pass through unchanged.
    const ModeText cases[] = {
        {"0", "Locked", "Verbolzt"},
        {"2", "Unlocked retracting", "Unverbolzt einfahrend"},
        {"3", "Heavy", "Schwer"},
        {"6", "Telescopable loads", "Teleskopierbare Lasten"},
        {"7", "7", "7"},
        {" 3", " 3", " 3"}, // only the exact code is a code
        {"Wippspitze 2", "Wippspitze 2", "Wippspitze 2"}, // a lattice section's name
    };
    InBothLanguages([&](bool german) {
        for (const ModeText& c : cases)
            EXPECT_EQ(OperatingModeText(c.code), german ? c.german : c.english) << c.code;
        QComboBox combo;
        combo.addItem("old");
        // The combo offers only four modes, Heavy, Light, Normal and Telescopable loads, none of
        // the locked or unlocked ones.
        FillOperatingModeCombo(&combo);
        const QStringList offered = german ? QStringList{"Schwer", "Leicht", "Normal", "Teleskopierbare Lasten"}
                                           : QStringList{"Heavy", "Light", "Normal", "Telescopable loads"};
        EXPECT_EQ(Items(combo), offered);
    });
}

TEST_F(LoadChartVocabulary, OperatingModeCodeMatchesTrimmedTextsWithCase)
{
    struct CodeCase {
        int language;
        const char* text;
        const char* code;
    };
    // OperatingModeCode trims before comparing, so "Unverbolzt ausfahrend " gives "1", but it
    // matches case-sensitively and only against the active language; unknown text is returned as
    // given, spaces included.
    const CodeCase cases[] = {
        {English, " Heavy ", "3"},
        {English, "Locked", "0"},
        {English, "Telescopable loads", "6"},
        {English, "heavy", "heavy"},         // case matters
        {English, "Schwer", "Schwer"},       // not the active language
        {English, " Wippe ", " Wippe "},     // unknown: given back untrimmed
        {German, "Schwer", "3"},
        {German, "Unverbolzt ausfahrend ", "1"},
        {German, "Heavy", "Heavy"},
        {German, "Normal", "5"},
    };
    for (const CodeCase& c : cases) {
        // Set per case because the table mixes both languages.
        main->Language->SetLanguage(c.language);
        EXPECT_EQ(OperatingModeCode(c.text), c.code) << c.text;
    }
}

TEST_F(LoadChartVocabulary, WorkingRangeTexts)
{
    const CodeText cases[] = {
        {0, "360\u00b0", "360\u00b0"},
        {1, "Over rear", "\u00dcber Heck"},
        {2, "Over front", "\u00dcber Front"},
        {3, "Over rear/ front", "\u00dcber Heck/ Front"},
        {4, "270\u00b0 Over rear", "270\u00b0 \u00dcber Heck"},
        {5, "90\u00b0 Over front", "90\u00b0 \u00dcber Front"},
        {6, "180\u00b0 Over rear", "180\u00b0 \u00dcber Heck"},
        {7, "7", "7"},
        {-1, "-1", "-1"},
    };
    InBothLanguages([&](bool german) {
        QStringList offered;
        for (const CodeText& c : cases) {
            EXPECT_EQ(WorkingRangeText(c.code), german ? c.german : c.english) << c.code;
            // Only codes 0 to 6 have texts, so the expected combo holds those in code order.
            if (c.code >= 0 && c.code <= 6)
                offered << (german ? c.german : c.english);
        }
        // The combo position is the code.
        QComboBox combo;
        combo.addItem("old");
        FillWorkingRangeCombo(&combo);
        EXPECT_EQ(Items(combo), offered);
    });
}

TEST_F(LoadChartVocabulary, MissingKeysLeaveTheFixedParts)
{
    // Replaces the table with just the keys Y and heavy; BoomTypeText(0) then gives an empty text
    // instead of the code, the degree prefixes stay, "38° Y" survives because Y is present, and
    // "Heavy" still maps back to "3" through the heavy key.
    main->Language->LoadFromBytes("Y=Y\nheavy=Heavy\n");
    EXPECT_EQ(BoomTypeText(0), "");
    EXPECT_EQ(BoomAdditionText(3), "0\u00b0 ");
    EXPECT_EQ(BoomAdditionText(12), "38\u00b0 Y");
    EXPECT_EQ(WorkingRangeText(4), "270\u00b0 ");
    EXPECT_EQ(OperatingModeText("4"), "");
    EXPECT_EQ(OperatingModeCode("Heavy"), "3");
}

TEST(LoadChartVocabularyLists, TippingLoadStandardsInOrder)
{
    QComboBox combo;
    combo.addItem("old");
    // The standards are expected in this fixed order, none of them translated.
    FillTippingLoadCombo(&combo);
    EXPECT_EQ(Items(combo), (QStringList{"DIN/ISO/EN", "DIN/ISO", "DIN 15019", "EN 13000", "prEN 13000",
                                         "75% DIN/ISO", "SAE", "SAE J 765", "85%", "66 2/3"}));
}

} // namespace
