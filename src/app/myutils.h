#pragma once

#include "geometry/cvector3d.h"

#include <QString>

#include <stdexcept>

class QObject;
class QTableView;

// Raised by the number conversions for a text that is not a finite number.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The decimal separator of the user's number format (QLocale() default locale).
QChar LocaleDecimalSeparator();

// Number text between the display form (locale separator) and the stored form (".").
QString DisplayToStorage(const QString& text);
// Throws EConvertError for a text that is not a number.
QString StorageToDisplay(const QString& text, const QString& format);
// The same, but a stored text that is no number is given back as stored, so that it is seen rather
// than lost or ending what shows it.
QString StorageToDisplayOrText(const QString& text, const QString& format);
bool IsNumericText(const QString& text);

// A float format picture ("0.00#", "0.0##", "0.0#", "0.00", "0.0", "0"; "%u" a whole number) with the
// locale separator, rounded half away from zero at the last placeholder. Never gives "-0"; a non-finite
// value gives "NAN", "INF" or "-INF", which no number conversion accepts.
QString FormatFloat(const QString& format, double value);

// Number parsing with a default, as the records use it. The locale form reads the user's
// separator; the storage form reads ".". Non-finite values give the default.
double StrToFloatDef(const QString& text, double def);
double StorageToFloatDef(const QString& text, double def);
int StrToIntDef(const QString& text, int def);
// The whole number of the text (blanks around it allowed); false, and the value untouched, when it is none.
bool TryStrToInt(const QString& text, int& value);

double SinDeg(double degrees);
double CosDeg(double degrees);
double TanDeg(double degrees);
double ArcSinDeg(double x);
double ArcCosDeg(double x);
double ArcTanDeg(double x);
double SafeSqrt(double x);
double Negate(double x);
cVector3D RotatePoint(const cVector3D& centre, const cVector3D& point, double angle);

// Sizes fixed in metres are drawn in feet for a crane of the imperial unit (unit 1).
constexpr double kFeetPerMetre = 3.28084;
inline double MetresInUnit(double metres, int unit) { return unit == 1 ? metres * kFeetPerMetre : metres; }

// Key rules of number edits and number grids, called from the key-press step (see TKeyPressFilter):
// the key is changed in place, QChar(0) drops it. The edit rule acts only on a QLineEdit sender, the
// grid rule only on a QTableView sender (its model's (row, column) are the grid's cells).
void EditNumberKeyFilter(QObject* sender, QChar& key, bool allowMinus);
void GridNumberKeyFilter(QObject* sender, QChar& key, bool allowMinus);
// Key rule of whole-number edits: only the digits 0-9 and backspace pass.
void DigitKeyFilter(QChar& key);
// The part of the cell text that the grid's cell editor has selected; "" when the grid is not editing.
QString GridSelectedText(QTableView* grid, int column, int row);

QString NewGuidString();
QString GetTempFolder();
QString CleanFileName(const QString& text);
