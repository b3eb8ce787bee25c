#include "app/myutils.h"

#include <QLocale>
#include <QUuid>

#include <cmath>

namespace {

constexpr double kDegToRad = 0.0174532925199433;
constexpr double kInvPi = 0.31830988618379068;

QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

bool parseLocaleNumber(const QString& text, double& value)
{
    bool ok = false;
    value = numberLocale().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

} // namespace

QChar LocaleDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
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
    QString display = text.trimmed();
    display.replace(QChar('.'), LocaleDecimalSeparator());
    double value = 0;
    if (!parseLocaleNumber(display, value))
        throw EConvertError(("'" + text + "' is not a valid floating point value").toStdString());
    return FormatFloat(format, value);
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

QString FormatFloat(const QString& format, double value)
{
    if (!std::isfinite(value))
        throw EConvertError("not a finite number");
    const qsizetype point = format.indexOf('.');
    int required = 0;
    int optional = 0;
    if (point >= 0) {
        for (qsizetype i = point + 1; i < format.size(); ++i) {
            if (format.at(i) == '0')
                ++required;
            else if (format.at(i) == '#')
                ++optional;
        }
    }
    const int decimals = required + optional;
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    if (optional > 0) {
        int strip = 0;
        while (strip < optional && digits.endsWith('0')) {
            digits.chop(1);
            ++strip;
        }
        if (digits.endsWith('.'))
            digits.chop(1);
    }
    bool allZero = true;
    for (const QChar c : digits)
        if (c != '0' && c != '.')
            allZero = false;
    if (value < 0 && !allZero)
        digits.prepend('-');
    digits.replace(QChar('.'), LocaleDecimalSeparator());
    return digits;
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

int StrToIntDef(const QString& text, int def)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : def;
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
