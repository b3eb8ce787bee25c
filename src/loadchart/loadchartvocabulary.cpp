/*
 * Maps the load chart's stored codes to the texts the user sees, and back. Boom types use a table
 * of language keys, additions and working ranges use switches that build texts from translated
 * abbreviations and degree prefixes, and operating modes use their index in a key array. The Fill
 * functions load combo boxes from these. Addition combos list codes in kAdditionOrder, so a combo
 * position is turned into a code with BoomAdditionCodeAt and back with BoomAdditionPosition.
 */
#include "loadchart/loadchartvocabulary.h"

#include "app/clanguage.h"
#include "app/myutils.h"
#include "boom/ckranboom.h"

#include <QComboBox>
#include <QStringList>

#include <array>
#include <iterator>

namespace {

// key is a language key handed to LangText, not a display text.
struct BoomTypeEntry {
    int code;
    const char* key;
};

// The order here is the order of the items FillBoomTypeItems produces.
const BoomTypeEntry kBoomTypes[] = {{0, "mainboom"},
                                                    {10, "boomextension"},
                                                    {11, "foldingboomextension"},
                                                    {12, "doublefoldingboomextension"},
                                                    {15, "telescopicboomextension"},
                                                    {20, "hydraulicjibunderload"},
                                                    {21, "Hydraulicboomextension"},
                                                    {30, "jib"},
                                                    {31, "jibhydraulic"},
                                                    {40, "luffingjib"},
                                                    {50, "shortjib"},
                                                    {60, "selferectingmobilecranes"}};

// Y variants by rising angle: 0, 10, 15, 38, 42 degrees.
constexpr std::array<int, 13> kAdditionOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 10, 11};

// The index is the operating mode code, so "0" is locked and "6" is telescopableloads.
const char* const kOperatingModeKeys[] = {"locked", "unlockedextenting", "unlockedretracting", "heavy",
                                         "light",  "normal",            "telescopableloads"};

const QString kDegree = QStringLiteral("\u00B0");

// Degrees(30) gives "30°" with a trailing space, so an abbreviation can follow it directly.
QString Degrees(int angle) { return QString::number(angle) + kDegree + QLatin1Char(' '); }

} // namespace

// The items are the codes themselves as numbers, not their translated texts.
void FillBoomTypeItems(QStringList& list)
{
    list.clear();
    for (const BoomTypeEntry& entry : kBoomTypes)
        list.append(QString::number(entry.code));
}

void FillBoomTypeCombo(QComboBox* combo)
{
    QStringList items;
    FillBoomTypeItems(items);
    combo->clear();
    combo->addItems(items);
}

QString BoomTypeText(int code)
{
    for (const BoomTypeEntry& entry : kBoomTypes)
        if (entry.code == code)
            return LangText(QLatin1String(entry.key));
    // An unlisted code is shown as its number, so it is not lost in the list.
    return QString::number(code);
}

void FillBoomAdditionCombo(QComboBox* combo)
{
    // Combo positions follow kAdditionOrder, not the codes; for example, position 10 holds code 12
    // (38° Y), which sits between 15° and 42°.
    combo->clear();
    for (int code : kAdditionOrder)
        combo->addItem(BoomAdditionText(code));
}

QString BoomAdditionText(int code)
{
    const QString ssl = LangText(QStringLiteral("SSL"));
    const QString y = LangText(QStringLiteral("Y"));
    switch (code) {
    // A single space, not an empty text.
    case 0: return QStringLiteral(" ");
    case 1: return LangText(QStringLiteral("SL"));
    case 2: return ssl;
    case 3: return Degrees(0) + ssl;
    case 4: return Degrees(30) + ssl;
    case 5: return Degrees(60) + ssl;
    case 6: return y;
    case 7: return Degrees(0) + y;
    case 8: return Degrees(10) + y;
    case 9: return Degrees(15) + y;
    case 10: return Degrees(42) + y;
    // Shown untranslated.
    case 11: return QStringLiteral("Mega-Wing-Lift");
    case 12: return Degrees(38) + y;
    default: return QString::number(code);
    }
}

// Code 0, the blank addition, falls to the default and gives -1, the same as an unknown or
// non-numeric BoomAddition.
double BoomAdditionAngle(const cKranBoom& boom)
{
    switch (StrToIntDef(boom.BoomAddition, -1)) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 11: return 0.0;
    case 4: return 30.0;
    case 5: return 60.0;
    case 8: return 10.0;
    case 9: return 15.0;
    case 10: return 42.0;
    case 12: return 38.0;
    default: return -1.0;
    }
}

int BoomAdditionCodeAt(int position)
{
    // An out-of-range position, including the -1 of a combo with no selection, gives -1.
    if (position < 0 || position >= int(kAdditionOrder.size()))
        return -1;
    return kAdditionOrder[size_t(position)];
}

int BoomAdditionPosition(int code)
{
    for (size_t i = 0; i < kAdditionOrder.size(); ++i)
        if (kAdditionOrder[i] == code)
            return int(i);
    // -1 when the code is not offered in the combo.
    return -1;
}

void FillOperatingModeCombo(QComboBox* combo)
{
    combo->clear();
    // Only codes 3 to 6 are offered, so combo position p stands for code p + 3.
    for (const char* code : {"3", "4", "5", "6"})
        combo->addItem(OperatingModeText(QLatin1String(code)));
}

QString OperatingModeText(const QString& code)
{
    // The code must equal "0" to "6" exactly; " 3" or "03" match none and are returned unchanged.
    for (size_t i = 0; i < std::size(kOperatingModeKeys); ++i)
        if (code == QString::number(i))
            return LangText(QLatin1String(kOperatingModeKeys[i]));
    return code;
}

QString OperatingModeCode(const QString& text)
{
    // Translations are compared trimmed. If two modes have the same text, the lower code wins.
    const QString wanted = text.trimmed();
    for (size_t i = 0; i < std::size(kOperatingModeKeys); ++i)
        if (OperatingModeText(QString::number(i)).trimmed() == wanted)
            return QString::number(i);
    // Text that matches no mode is returned untrimmed, as given.
    return text;
}

void FillWorkingRangeCombo(QComboBox* combo)
{
    combo->clear();
    // Position equals code here, from 0 to 6.
    for (int code = 0; code <= 6; ++code)
        combo->addItem(WorkingRangeText(code));
}

QString WorkingRangeText(int code)
{
    const QString rear = LangText(QStringLiteral("LoadData.OverRear"));
    const QString front = LangText(QStringLiteral("LoadData.OverFront"));
    switch (code) {
    case 0: return QStringLiteral("360") + kDegree;
    case 1: return rear;
    case 2: return front;
    case 3: return LangText(QStringLiteral("LoadData.OverRearFront"));
    case 4: return Degrees(270) + rear;
    case 5: return Degrees(90) + front;
    case 6: return Degrees(180) + rear;
    default: return QString::number(code);
    }
}

void FillTippingLoadCombo(QComboBox* combo)
{
    combo->clear();
    // Fixed labels, not translated.
    combo->addItems({QStringLiteral("DIN/ISO/EN"), QStringLiteral("DIN/ISO"), QStringLiteral("DIN 15019"),
                     QStringLiteral("EN 13000"), QStringLiteral("prEN 13000"), QStringLiteral("75% DIN/ISO"),
                     QStringLiteral("SAE"), QStringLiteral("SAE J 765"), QStringLiteral("85%"),
                     QStringLiteral("66 2/3")});
}

QStringList TelescopeStates(const QString& stored)
{
    constexpr qsizetype kStates = 7;
    // An empty string splits into one empty part, which the next step drops, so it yields no
    // states.
    QStringList parts = stored.split(u';');
    // Only one trailing ';' is dropped: "a;b;" gives [a, b], but "a;;" keeps an empty second
    // state.
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    if (parts.size() > kStates) {
        // States past the seventh stay joined inside the seventh part; "1;2;3;4;5;6;7;8;9" yields
        // seven parts, the last being "7;8;9".
        parts[kStates - 1] = parts.mid(kStates - 1).join(u';');
        parts.resize(kStates);
    }
    return parts;
}
