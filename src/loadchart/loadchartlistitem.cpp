/*
 * Fills the columns of one tree item from a kranlast row: the chart id in column 0, the boom type,
 * operating mode and addition through the vocabulary's text functions, and then the length and
 * angle texts chosen by boom type. After those come counterweight, outrigger base, tipping load
 * and working range. Numbers pass through Number with a format per kind (length, angle, weight)
 * and get the main window's unit texts when that window exists.
 */
#include "loadchart/loadchartlistitem.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "app/unit_main.h"
#include "carrier/ckranoutriggerbase.h"
#include "loadchart/loadchartvocabulary.h"

#include <QTreeWidgetItem>

namespace {

// colBoomType starts at 1 because column 0 takes the chart id; each later enumerator counts up by
// one, so colWorkingRange is 9.
enum TListColumn {
    colBoomType = 1,
    colOperatingMode,
    colAddition,
    colLength,
    colAngle,
    colCounterweight,
    colOutriggerBase,
    colTippingLoad,
    colWorkingRange
};

// Turns a stored number into display text using a pattern such as "0.00#"; the conversion itself
// is done by StorageToDisplayOrText.
QString Number(const sqlite_fields& row, const char* column, const char* format)
{
    return StorageToDisplayOrText(FieldText(row, column), QString::fromLatin1(format));
}

// A list of angles is shown as stored, only with the user's decimal separator.
QString AsStoredWithLocaleSeparator(const sqlite_fields& row, const char* column)
{
    // Every '.' is replaced, so "10.5;20" reads "10,5;20" where the decimal separator is a comma;
    // nothing else is reformatted.
    return FieldText(row, column).replace(QLatin1Char('.'), LocaleDecimalSeparator());
}

// An empty or non-numeric field gives -1, which no switch case below matches; the vocabulary's
// text functions then show "-1".
int Integer(const sqlite_fields& row, const char* column) { return StrToIntDef(FieldText(row, column), -1); }

} // namespace

void LoadChartToListItem(const sqlite_fields& row, QTreeWidgetItem* item)
{
    // A null item is left alone, with nothing read from the row.
    if (!item)
        return;
    // Without the main window the unit texts are empty, so numbers are shown bare.
    const QString lengthUnit = QelMain ? QelMain->LengthUnitText() : QString();
    const QString weightUnit = QelMain ? QelMain->WeightUnitText() : QString();
    const QString degree = LangText(QStringLiteral("_angle"));
    // Units follow the number with no space between them.
    const auto length = [&](const char* column) { return Number(row, column, "0.00#") + lengthUnit; };
    const auto angle = [&](const char* column) { return Number(row, column, "0.0#"); };
    const auto weight = [&](const char* column) { return Number(row, column, "0.0##") + weightUnit; };

    const int boomType = Integer(row, "auslegertyp");
    item->setText(0, FieldText(row, "id"));
    item->setText(colBoomType, BoomTypeText(boomType));
    item->setText(colOperatingMode, OperatingModeText(FieldText(row, "betriebsart")));
    item->setText(colAddition, BoomAdditionText(Integer(row, "auslegerzusatz")));

    QString lengthText;
    QString angleText;
    // Types 0 and unknown codes fill neither column, and type 60 fills only the angle.
    switch (boomType) {
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
        lengthText = length("hauptauslegerlaenge");
        angleText = angle("abgewinkelt") + degree;
        break;
    case 20:
        lengthText = length("hauptauslegerlaenge") + " + " + length("verlaengerung");
        // Type 20 shows an angle range, "from-to", with the degree text appended once at the end.
        angleText = angle("abgewinkelt") + "-" + angle("abgewinkeltbis") + degree;
        break;
    case 30:
    case 31:
    case 40:
        lengthText = length("hauptauslegerlaenge") + " + " + length("verlaengerung");
        angleText = angle("abgewinkelt") + degree;
        break;
    case 50:
        // Unlike the length lambda, this puts a space before the unit.
        lengthText = Number(row, "hauptauslegerlaenge", "0.00#") + " " + lengthUnit;
        angleText = AsStoredWithLocaleSeparator(row, "montagespitzenwinkel");
        break;
    case 60:
        angleText = AsStoredWithLocaleSeparator(row, "abgewinkelt");
        break;
    default:
        // The main boom and unknown types have no geometry worth a column; the later columns stay
        // under their headers.
        break;
    }
    item->setText(colLength, lengthText);
    item->setText(colAngle, angleText);

    // Three weights, each with its unit, joined by "-", in the order ballast, central ballast,
    // suspended ballast.
    item->setText(colCounterweight,
                  weight("ballast") + "-" + weight("zentralballast") + "-" + weight("schwebeballast"));
    item->setText(colOutriggerBase, OutriggerBaseText(Number(row, "abstuetzbasis", "0.00#")));
    // Shown exactly as stored, with no number formatting.
    item->setText(colTippingLoad, FieldText(row, "kipplast"));
    item->setText(colWorkingRange, WorkingRangeText(Integer(row, "arbeitsbereich")));
}
