/*
 * Holds the table of the nine settings every chart shares, plus small helpers that read the
 * planner's choices. These give the filter of the common settings, the boom type code, the jib
 * angle range separator and the split of a mounting-angle list.
 */
#include "planner/commonchoices.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "planner/unit_planer.h"

#include <QComboBox>

const std::array<TCommonChoice, 9> kCommonChoices = {{
    {&TFormPlaner::cbBoomType, "auslegertyp", false, "0"},
    {&TFormPlaner::cbAddOn, "auslegerzusatz", false, "0"},
    {&TFormPlaner::cboOperationMode, "betriebsart", false, ""},
    {&TFormPlaner::cbCounterweight, "ballast", true, "0.0##"},
    {&TFormPlaner::cbCentralCounterweight, "zentralballast", true, "0.0##"},
    {&TFormPlaner::cbSuspendCounterweight, "schwebeballast", true, "0.0##"},
    {&TFormPlaner::cboWorkingArea, "arbeitsbereich", false, "0"},
    {&TFormPlaner::cboOutriggerBase, "abstuetzbasis", true, "0.00#"},
    {&TFormPlaner::cboTippingLoad, "kipplast", false, ""},
}};

cChartFilter CommonChartFilter(const TFormPlaner& window, int craneId, int count)
{
    cChartFilter filter(craneId);
    // count is not checked: it must stay within 0 to 9, and 0 adds no setting condition.
    for (int i = 0; i < count; ++i)
        filter.Add(kCommonChoices[i].column, window.*kCommonChoices[i].combo);
    return filter;
}

int BoomTypeCode(const TFormPlaner& window) { return StrToIntDef(window.cbBoomType->currentText(), -1); }

QString AngleRangeSeparator() { return QStringLiteral(" ") + LangText("to") + QStringLiteral(" "); }

QStringList MountingAngles(const QString& list)
{
    const QString separator(LocaleDecimalSeparator());
    QStringList angles;
    for (QString entry : list.split(';')) {
        // Decimal points become the locale's separator, so "7.5; 15" gives "7,5" and "15" where
        // ',' is the separator.
        entry = entry.replace('.', separator).trimmed();
        if (!entry.isEmpty())
            angles << entry;
    }
    return angles;
}
