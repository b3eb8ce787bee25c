#include "app/myutils.h"

#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QUuid>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr double kDegToRad = 0.0174532925199433;
constexpr double kInvPi = 0.31830988618379068;

// The default locale's number rules, taken over into a locale of its own: the system locale asks
// the system for its separators on every number, and the editor reads some hundred numbers on
// every keystroke.
QLocale WithNumberOptions(QLocale locale)
{
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

const QLocale& numberLocale()
{
    static QLocale source = QLocale::c();
    static QLocale numbers = WithNumberOptions(QLocale::c());
    const QLocale current;
    if (!(current == source)) {
        source = current;
        numbers = WithNumberOptions(current == QLocale::system()
                                        ? QLocale(current.language(), current.script(), current.territory())
                                        : current);
    }
    return numbers;
}

bool parseLocaleNumber(const QString& text, double& value)
{
    bool ok = false;
    value = numberLocale().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

// A stored number as digits with an optional "-" and "." and nothing else reads the same in every
// locale; reading it straight spares the locale's parser, which a chart of thousands of cells feels.
bool parsePlainNumber(const QString& text, double& value)
{
    char buffer[32];
    const QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty() || trimmed.size() >= qsizetype(sizeof buffer))
        return false;
    qsizetype n = 0;
    for (const QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || u == '.' || (u == '-' && n == 0)))
            return false;
        buffer[n++] = char(u);
    }
    const auto [end, error] = std::from_chars(buffer, buffer + n, value);
    return error == std::errc() && end == buffer + n && std::isfinite(value);
}

} // namespace

QChar LocaleDecimalSeparator()
{
    const QString point = numberLocale().decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

QString DisplayToStorage(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text.trimmed();
    result.replace(LocaleDecimalSeparator(), QChar('.'));
    return result;
}

QString StorageToDisplay(const QString& text, const QString& format)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    double value = 0;
    if (parsePlainNumber(text, value))
        return FormatFloat(format, value);
    QString display = text.trimmed();
    display.replace(QChar('.'), LocaleDecimalSeparator());
    if (!parseLocaleNumber(display, value))
        throw EConvertError(("'" + text + "' is not a valid floating point value").toStdString());
    return FormatFloat(format, value);
}

QString StorageToDisplayOrText(const QString& text, const QString& format)
{
    try {
        return StorageToDisplay(text, format);
    } catch (...) {
        return text;
    }
}

bool IsNumericText(const QString& text)
{
    if (text.isEmpty())
        return false;
    const QChar separator = LocaleDecimalSeparator();
    for (const QChar c : text) {
        if (!((c >= '0' && c <= '9') || c == separator || c == '-'))
            return false;
    }
    return true;
}

namespace {

// A float format picture: "0" a digit always shown, "#" a digit shown unless it is a trailing zero,
// "." the place of the separator. "%u" is a whole number.
struct FloatPicture {
    bool general = true; // no digit placeholder at all
    int minIntegerDigits = 0;
    int decimals = 0;
    int requiredDecimals = 0;
};

FloatPicture ParsePicture(const QString& format)
{
    FloatPicture picture;
    if (format == QLatin1String("%u")) {
        picture.general = false;
        picture.minIntegerDigits = 1;
        return picture;
    }
    bool afterPoint = false;
    for (const QChar c : format) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == '0' || c == '#') {
            picture.general = false;
            if (!afterPoint) {
                if (c == '0')
                    ++picture.minIntegerDigits;
            } else {
                ++picture.decimals;
                if (c == '0')
                    picture.requiredDecimals = picture.decimals;
            }
        }
    }
    return picture;
}

// Adds one unit in the last place of a decimal digit string; true when it carried out of the first.
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

} // namespace

QString FormatFloat(const QString& format, double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const FloatPicture picture = ParsePicture(format);
    QString result;
    bool nonZero = false;
    if (picture.general) {
        result = QString::number(std::fabs(value), 'g', 15);
        nonZero = value != 0;
    } else {
        // The value rounded to 15 significant digits first, as the framework's float formatting does, so
        // that 2.0005 rounds up at the third decimal although its binary value lies just below.
        char buffer[64];
        const auto printed = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                           std::chars_format::scientific, 14);
        const std::string text(buffer, printed.ptr);
        const std::size_t e = text.find('e');
        const std::string significant = text.substr(0, 1) + text.substr(2, e - 2);
        const int integerCount = std::atoi(text.c_str() + e + 1) + 1;
        std::string integerPart;
        std::string fraction;
        if (integerCount > 0) {
            const std::size_t taken = std::min<std::size_t>(std::size_t(integerCount), significant.size());
            integerPart = significant.substr(0, taken);
            integerPart.append(std::size_t(integerCount) - taken, '0');
            fraction = significant.substr(taken);
        } else {
            fraction = std::string(std::size_t(-integerCount), '0') + significant;
        }
        const std::size_t decimals = std::size_t(picture.decimals);
        if (fraction.size() > decimals) {
            // Ties round away from zero.
            const bool up = fraction[decimals] >= '5';
            fraction.resize(decimals);
            if (up) {
                std::string all = integerPart + fraction;
                if (IncrementDigits(all))
                    all.insert(all.begin(), '1');
                integerPart = all.substr(0, all.size() - decimals);
                fraction = all.substr(all.size() - decimals);
            }
        }
        fraction.resize(decimals, '0');
        while (fraction.size() > std::size_t(picture.requiredDecimals) && fraction.back() == '0')
            fraction.pop_back();
        const std::size_t firstDigit = integerPart.find_first_not_of('0');
        integerPart = firstDigit == std::string::npos ? std::string() : integerPart.substr(firstDigit);
        if (integerPart.size() < std::size_t(picture.minIntegerDigits))
            integerPart.insert(0, std::size_t(picture.minIntegerDigits) - integerPart.size(), '0');
        nonZero = (integerPart + fraction).find_first_not_of('0') != std::string::npos;
        if (!fraction.empty())
            integerPart += '.' + fraction;
        result = QString::fromLatin1(integerPart);
    }
    // Never "-0.00": the sign only when a digit that is not zero is shown.
    if (value < 0 && nonZero)
        result.prepend('-');
    const QChar separator = LocaleDecimalSeparator();
    if (separator != QChar('.'))
        result.replace(QChar('.'), separator);
    return result;
}

double StrToFloatDef(const QString& text, double def)
{
    double value = 0;
    return parseLocaleNumber(text, value) ? value : def;
}

double StorageToFloatDef(const QString& text, double def)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : def;
}

bool TryStrToInt(const QString& text, int& value)
{
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

int StrToIntDef(const QString& text, int def)
{
    int value = def;
    return TryStrToInt(text, value) ? value : def;
}

double SinDeg(double degrees) { return std::sin(degrees * kDegToRad); }
double CosDeg(double degrees) { return std::cos(degrees * kDegToRad); }
double TanDeg(double degrees) { return std::tan(degrees * kDegToRad); }
double ArcSinDeg(double x) { return std::asin(x) * 180.0 * kInvPi; }
double ArcCosDeg(double x) { return x > 1 ? 0.0 : std::acos(x) * 180.0 * kInvPi; }
double ArcTanDeg(double x) { return std::atan(x) * 180.0 * kInvPi; }

double SafeSqrt(double x)
{
    if (!(x > 0))
        return 0;
    const double root = std::sqrt(x);
    return std::isfinite(root) ? root : 0;
}

double Negate(double x) { return x == 0 ? 0.0 : -x; }

cVector3D RotatePoint(const cVector3D& centre, const cVector3D& point, double angle)
{
    const double c = CosDeg(angle);
    const double s = SinDeg(angle);
    return cVector3D(centre.x + c * (point.x - centre.x) + s * (point.y - centre.y),
                     centre.y + c * (point.y - centre.y) - s * (point.x - centre.x), 0);
}

namespace {

bool IsDigitOrBackspace(QChar key) { return (key >= '0' && key <= '9') || key == QChar(8); }

// Where the typed character goes: the start of the selection, else the caret.
int InsertPosition(const QLineEdit* edit)
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

// The editor of the grid's current cell; null when the grid is not editing.
QLineEdit* GridEditor(QTableView* grid)
{
    return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
}

// The grid keeps the cell being edited in step with its editor, as the user sees it.
QString GridCellText(QTableView* grid, int column, int row)
{
    if (!grid->model())
        return QString();
    const QModelIndex index = grid->model()->index(row, column);
    if (!index.isValid())
        return QString();
    if (QLineEdit* editor = GridEditor(grid); editor && index == grid->currentIndex())
        return editor->text();
    return index.data(Qt::EditRole).toString();
}

} // namespace

void DigitKeyFilter(QChar& key)
{
    if (!IsDigitOrBackspace(key))
        key = QChar(0);
}

namespace {

// What edits and grids share: one decimal separator (a selected one may be typed over), one minus
// where it may stand, digits and backspace.
void NumberKeyRule(QChar& key, const QString& text, bool separatorSelected, bool minusHere)
{
    if (key == '.' || key == ',') {
        const QChar separator = LocaleDecimalSeparator();
        key = (!text.contains(separator) || separatorSelected) ? separator : QChar(0);
    } else if (key == '-') {
        if (!(minusHere && !text.contains('-')))
            key = QChar(0);
    } else {
        DigitKeyFilter(key);
    }
}

} // namespace

void EditNumberKeyFilter(QObject* sender, QChar& key, bool allowMinus)
{
    const auto* edit = qobject_cast<const QLineEdit*>(sender);
    if (!edit)
        return;
    const QString text = edit->text();
    const qsizetype at = text.indexOf(LocaleDecimalSeparator());
    const int start = InsertPosition(edit);
    const bool separatorSelected = edit->hasSelectedText() && at >= start && at < start + edit->selectionLength();
    // A minus goes only in front.
    NumberKeyRule(key, text, separatorSelected, allowMinus && start == 0);
}

void GridNumberKeyFilter(QObject* sender, QChar& key, bool allowMinus)
{
    auto* grid = qobject_cast<QTableView*>(sender);
    if (!grid)
        return;
    const QModelIndex current = grid->currentIndex();
    const QString cell = GridCellText(grid, current.column(), current.row());
    const QString selected = GridSelectedText(grid, current.column(), current.row());
    NumberKeyRule(key, cell, selected.contains(LocaleDecimalSeparator()), allowMinus);
}

QString GridSelectedText(QTableView* grid, int column, int row)
{
    if (!grid)
        return QString();
    const QLineEdit* editor = GridEditor(grid);
    if (!editor || !editor->hasSelectedText())
        return QString();
    return GridCellText(grid, column, row).mid(editor->selectionStart(), editor->selectionLength());
}

QString NewGuidString() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

QString GetTempFolder() { return qEnvironmentVariable("TEMP"); }

QString CleanFileName(const QString& text)
{
    QString result = text;
    for (const QChar c : {QChar(':'), QChar('/'), QChar('\\'), QChar('?'), QChar('*'), QChar('<'), QChar('>'),
                          QChar('|'), QChar('"')})
        result.remove(c);
    result.replace(QChar(0x2013), QChar('-'));
    return result;
}
