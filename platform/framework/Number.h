#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

/// The whole text, but for outer blanks, as a decimal number. Empty for anything else, "nan" and "inf" included.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The number that the text starts with, or 0. Both saturate, so that a real number is always finite.
int LeadingInt(const char* text);
/// As `strtod` reads it: hexadecimal, an exponent and "inf" included. A NaN is 0.
double LeadingDouble(const char* text);
/// The longest plain decimal number at the start of the text, after blanks: a sign, digits, a point and digits, but no
/// exponent, hexadecimal, "inf" or "nan". "1e3" is 1, "0x10" is 0.
double LeadingDecimal(const char* text);

/// Truncates toward zero like a cast, but saturates at `limit` either side of 0, and makes 0 of a NaN.
constexpr int SaturateToInt(double value, int limit = std::numeric_limits<int>::max())
{
    return value == value ? static_cast<int>(std::clamp<double>(value, -limit, limit)) : 0;
}

/// A computed coordinate, kept small enough for GDI and for sums of a few of them.
constexpr int ToPixel(double value)
{
    return SaturateToInt(value, 1 << 20);
}

inline double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

/// 0 where the quotient is not a finite number.
inline double SafeDivide(double dividend, double divisor)
{
    return divisor != 0.0 ? FiniteOrZero(dividend / divisor) : 0.0;
}
