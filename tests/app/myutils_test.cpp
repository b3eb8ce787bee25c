/*
 * Table-driven tests of the number-text helpers under two locales, plus checks of float
 * formatting, parsing with defaults, degree trigonometry, guarded arithmetic, point rotation, and
 * the GUID, environment and file-name helpers. Each table row runs once with the German locale and
 * once with the C locale. Each run sits inside its own LocaleGuard scope, so a locale is active
 * only for its block. Conversion failures become the marker text kThrows, so one EXPECT_EQ covers
 * both a returned text and a throw.
 */
#include "app/myutils.h"

#include "support/locale_guard.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Marker that Convert returns when StorageToDisplay throws EConvertError; table rows that must
// fail expect this text.
constexpr const char* kThrows = "<throws>";

// One number text under both number formats: the German (",") and the C (".") locale.
struct NumberTextCase {
    const char* text;
    const char* format; // nullptr: DisplayToStorage, else StorageToDisplay with this picture
    // Expected result while the German locale is active, or kThrows; c is the same for the C
    // locale.
    const char* german;
    const char* c;
};

// Found by gtest through the argument type, so a failing row is named by its input and picture
// instead of a byte dump of the struct.
void PrintTo(const NumberTextCase& c, std::ostream* os)
{
    *os << "'" << c.text << "' " << (c.format ? c.format : "DisplayToStorage");
}

// A null format runs DisplayToStorage outside the try, so only StorageToDisplay errors are turned
// into kThrows.
QString Convert(const NumberTextCase& c)
{
    if (!c.format)
        return DisplayToStorage(QString::fromUtf8(c.text));
    try {
        return StorageToDisplay(QString::fromUtf8(c.text), c.format);
    } catch (const EConvertError&) {
        return kThrows;
    }
}

class NumberTexts : public ::testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTexts, UnderGermanAndCLocale)
{
    const NumberTextCase& c = GetParam();
    {
        // This guard's scope closes before the C block begins, so the second conversion sees only
        // the C locale.
        LocaleGuard german(GermanLocale());
        EXPECT_EQ(Convert(c), QString::fromUtf8(c.german)) << "German";
    }
    {
        LocaleGuard plain(QLocale::c());
        EXPECT_EQ(Convert(c), QString::fromUtf8(c.c)) << "C";
    }
}

// Worked rows: DisplayToStorage of " 1,5 " under German trims it and turns the separator "," into
// ".", giving "1.5"; under C "," is not the separator, so the text stays "1,5". In "1.234,5" only
// the separator changes, so the grouping dot remains: "1.234.5". With "0.00#" a value shows two to
// three decimals: "2" gives "2,00", and "2.0005" gives "2,001" because ties round away from zero.
// The last row throws under C, where "," cannot be read.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberTexts,
    ::testing::Values(
        // display to storage: trimmed, locale separator to "."; grouping dots stay
        NumberTextCase{" 1,5 ", nullptr, "1.5", "1,5"}, NumberTextCase{"", nullptr, "", ""},
        NumberTextCase{"12a", nullptr, "12a", "12a"}, NumberTextCase{"1.234,5", nullptr, "1.234.5", "1.234,5"},
        NumberTextCase{" 2.5\t", nullptr, "2.5", "2.5"},
        // storage to display with each picture
        NumberTextCase{"", "0.00#", "0", "0"}, NumberTextCase{"2", "0.00#", "2,00", "2.00"},
        NumberTextCase{" 1.5 ", "0.0##", "1,5", "1.5"}, NumberTextCase{"1.25", "0.0#", "1,25", "1.25"},
        NumberTextCase{"1.2", "0.0#", "1,2", "1.2"}, NumberTextCase{"7.999", "0.00", "8,00", "8.00"},
        NumberTextCase{"0.05", "0.0", "0,1", "0.1"}, NumberTextCase{"-1.5", "0", "-2", "-2"},
        NumberTextCase{"3", "%u", "3", "3"}, NumberTextCase{"12.5", "0.0##", "12,5", "12.5"},
        NumberTextCase{"1e3", "0.0", "1000,0", "1000.0"},
        // rounding at the third decimal, ties away from zero
        NumberTextCase{"2.0005", "0.00#", "2,001", "2.001"}, NumberTextCase{"2.0004", "0.00#", "2,00", "2.00"},
        NumberTextCase{"-2.0005", "0.00#", "-2,001", "-2.001"}, NumberTextCase{"1.23456", "0.00#", "1,235", "1.235"},
        NumberTextCase{"99.9996", "0.00#", "100,00", "100.00"}, NumberTextCase{"1.005", "0.00", "1,01", "1.01"},
        // never a negative zero
        NumberTextCase{"-0.0001", "0.00#", "0,00", "0.00"}, NumberTextCase{"-0", "0", "0", "0"},
        NumberTextCase{"-0.04", "0.0", "0,0", "0.0"},
        // not numbers
        NumberTextCase{"12a", "0.00#", kThrows, kThrows}, NumberTextCase{"1.234,5", "0.00#", kThrows, kThrows},
        NumberTextCase{"inf", "0.00#", kThrows, kThrows}, NumberTextCase{"nan", "0.00#", kThrows, kThrows},
        NumberTextCase{"1e999", "0.00#", kThrows, kThrows}, NumberTextCase{"-", "0", kThrows, kThrows},
        // a stored text with the German separator reads only where that is the separator
        NumberTextCase{" 1,5 ", "0.00#", "1,50", kThrows}));

// Whether IsNumericText should accept the text under each of the two locales.
struct NumericCase {
    const char* text;
    bool german;
    bool c;
};

class NumericText : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericText, UnderGermanAndCLocale)
{
    const NumericCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    {
        LocaleGuard german(GermanLocale());
        EXPECT_EQ(IsNumericText(text), c.german) << "German: " << c.text;
    }
    {
        LocaleGuard plain(QLocale::c());
        EXPECT_EQ(IsNumericText(text), c.c) << "C: " << c.text;
    }
}

// Per these rows, only ASCII digits, "-" in any position and the active decimal separator pass. So
// "1,5" passes only under German and "1.5" only under C, while an empty text, a blank, a letter or
// digits of another script fail.
INSTANTIATE_TEST_SUITE_P(Table, NumericText,
                         ::testing::Values(NumericCase{"", false, false}, NumericCase{"-", true, true},
                                           NumericCase{"1-2", true, true}, NumericCase{"12a", false, false},
                                           NumericCase{"1,5", true, false}, NumericCase{"1.5", false, true},
                                           NumericCase{" 1", false, false}, NumericCase{"0123456789", true, true},
                                           // digits of other scripts are not 0-9
                                           NumericCase{"\u0661\u0662", false, false},
                                           NumericCase{"1\U0001D7D9", false, false}));

// FormatFloat writes non-finite values as "NAN", "INF" and "-INF". The loop shows those texts are
// not read back: StrToFloatDef gives its default and StorageToDisplay throws.
TEST(FormatFloat, NonFiniteValuesGiveTheFrameworkTexts)
{
    EXPECT_EQ(FormatFloat("0.00#", std::nan("")), "NAN");
    EXPECT_EQ(FormatFloat("0.00#", HUGE_VAL), "INF");
    EXPECT_EQ(FormatFloat("0.00#", -HUGE_VAL), "-INF");
    for (const QString& text : {QString("NAN"), QString("INF"), QString("-INF")}) {
        EXPECT_EQ(StrToFloatDef(text, -1), -1) << text.toStdString();
        EXPECT_THROW(StorageToDisplay(text, "0.0"), EConvertError);
    }
}

// With "0.0", 123456789012.25 rounds to one decimal without switching to exponent form. 1e20
// prints all 21 digits, 1e-20 shrinks to "0.00", and 0.0005 rounds up to "0.001".
TEST(FormatFloat, LargeAndTinyValuesKeepTheirDigits)
{
    EXPECT_EQ(FormatFloat("0.0", 123456789012.25), "123456789012.3");
    EXPECT_EQ(FormatFloat("0", 1e20), "100000000000000000000");
    EXPECT_EQ(FormatFloat("0.00#", 1e-20), "0.00");
    EXPECT_EQ(FormatFloat("0.0##", 0.0005), "0.001");
}

// Under German, StrToFloatDef reads the locale form with blanks trimmed and falls back for "1.5"
// and the overflowing "1e999". StorageToFloatDef still reads the "." form and rejects "nan".
TEST(NumberParsing, DefaultsForTextsThatAreNotFiniteNumbers)
{
    LocaleGuard german(GermanLocale());
    EXPECT_DOUBLE_EQ(StrToFloatDef(" 1,5 ", -1), 1.5);
    EXPECT_DOUBLE_EQ(StrToFloatDef("1.5", -1), -1);
    EXPECT_DOUBLE_EQ(StrToFloatDef("1e999", -1), -1);
    EXPECT_DOUBLE_EQ(StorageToFloatDef("1.5", -1), 1.5);
    EXPECT_DOUBLE_EQ(StorageToFloatDef("nan", -1), -1);
    EXPECT_EQ(StrToIntDef(" 42 ", -1), 42);
    EXPECT_EQ(StrToIntDef("4.2", -1), -1);
}

TEST(DegreeMath, FunctionsUseTheDegreeFactor)
{
    EXPECT_NEAR(SinDeg(30), 0.5, 1e-12);
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-12);
    EXPECT_NEAR(TanDeg(45), 1.0, 1e-12);
    EXPECT_NEAR(ArcSinDeg(0.5), 30.0, 1e-9);
    EXPECT_NEAR(ArcTanDeg(1), 45.0, 1e-9);
    // An argument just above 1 must give 0 rather than NaN.
    EXPECT_EQ(ArcCosDeg(1.0000001), 0.0);
    EXPECT_EQ(ArcCosDeg(1), 0.0);
    EXPECT_NEAR(ArcCosDeg(0), 90.0, 1e-9);
    // Exact equality, so SinDeg must multiply by this same literal factor; a factor computed
    // another way could differ in the last bit.
    EXPECT_EQ(SinDeg(90), std::sin(90 * 0.0174532925199433));
}

// SafeSqrt gives 0 for negative and NaN input, and Negate never yields a negative zero, whether
// given 0.0 or -0.0.
TEST(GuardedArithmetic, SafeSqrtAndNegate)
{
    EXPECT_EQ(SafeSqrt(-4), 0.0);
    EXPECT_EQ(SafeSqrt(0), 0.0);
    EXPECT_EQ(SafeSqrt(6.25), 2.5);
    EXPECT_EQ(SafeSqrt(std::nan("")), 0.0);
    EXPECT_FALSE(std::signbit(Negate(0.0)));
    EXPECT_FALSE(std::signbit(Negate(-0.0)));
    EXPECT_EQ(Negate(-3), 3.0);
    EXPECT_EQ(Negate(2.5), -2.5);
}

TEST(RotatePoint, PositiveAngleTurnsCounterClockwiseOnTheScreen)
{
    // Turning (1,0) by 90 degrees about the origin gives (0,-1), which is counter-clockwise on a
    // screen whose y axis points down; the result's z is 0 even though both inputs had one.
    const cVector3D turned = RotatePoint(cVector3D(0, 0, 7), cVector3D(1, 0, 9), 90);
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, -1, 1e-12);
    EXPECT_EQ(turned.z, 0);
    // Turning (12,10) by 180 degrees about (10,10) mirrors it to (8,10).
    const cVector3D about = RotatePoint(cVector3D(10, 10, 0), cVector3D(12, 10, 0), 180);
    EXPECT_NEAR(about.x, 8, 1e-12);
    EXPECT_NEAR(about.y, 10, 1e-12);
}

TEST(SmallHelpers, GuidIsUpperCaseInBraces)
{
    const QString guid = NewGuidString();
    // 38 characters: 32 hex digits, 4 dashes and 2 braces.
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                    .match(guid)
                    .hasMatch())
        << guid.toStdString();
    EXPECT_NE(NewGuidString(), guid);
}

TEST(SmallHelpers, TempFolderIsTheTempVariable)
{
    // TEMP is saved and put back at the end so later tests see it unchanged; failed EXPECTs do not
    // stop the test, so the restore still runs.
    const QByteArray saved = qgetenv("TEMP");
    qputenv("TEMP", "/some/where");
    EXPECT_EQ(GetTempFolder(), "/some/where");
    qunsetenv("TEMP");
    // An unset TEMP gives an empty text, not a fallback folder.
    EXPECT_EQ(GetTempFolder(), "");
    qputenv("TEMP", saved);
}

TEST(SmallHelpers, CleanFileNameRemovesForbiddenCharactersAndStraightensDashes)
{
    // ":" and "/" are dropped and an en dash becomes "-", while in the last check an em dash and
    // an umlaut stay as they are.
    EXPECT_EQ(CleanFileName(QString::fromUtf8("Liebherr LTM 1100: a/b \u2013 c")), "Liebherr LTM 1100 ab - c");
    EXPECT_EQ(CleanFileName("a\\b?c*d<e>f|g\"h"), "abcdefgh");
    EXPECT_EQ(CleanFileName(":/\\"), "");
    EXPECT_EQ(CleanFileName(QString::fromUtf8("B\u00f6cker \u2014 x")), QString::fromUtf8("B\u00f6cker \u2014 x"));
}

} // namespace
