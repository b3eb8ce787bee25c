#pragma once

#include <stdexcept>

// A drawing value that has no whole number of pixels (overflow, infinity, NaN). Drawing code
// catches it where a drawing step ends.
class EDrawOverflow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Truncates toward zero, as every pixel conversion of the drawings does; throws EDrawOverflow
// instead of the undefined behaviour of a plain cast.
int TruncPixel(double value);
