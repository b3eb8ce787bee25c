/*
 * Converts a drawing value to int by truncating toward zero, and throws on NaN, infinities or
 * results outside int's range.
 */
#include "controls/truncpixel.h"

#include <climits>
#include <cmath>

int TruncPixel(double value)
{
    if (!std::isfinite(value))
        throw EDrawOverflow("Drawing value is not a finite number");
    const double t = std::trunc(value);
    if (t < double(INT_MIN) || t > double(INT_MAX))
        throw EDrawOverflow("Drawing value out of range");
    return int(t);
}
