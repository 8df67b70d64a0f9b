/*
 * Turns text into numbers in two ways. The strict parsers share one template over
 * `std::from_chars` and answer empty unless the whole text is a number that fits. The lenient ones
 * read the number at the start, fall back to 0 and saturate instead of failing, so their callers
 * have no error to check.
 */
#include "framework/Number.h"

#include "framework/String.h"

#include <cfloat>
#include <charconv>
#include <cstdlib>

namespace
{
template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    CString trimmed(text);
    std::string_view digits = trimmed.Trim().View();
    // `from_chars` takes a minus but no plus. Without the second test, "+-5" would lose its plus
    // and pass as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    Number value{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // "12px" stops at the p, short of the end, and is refused.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// An overflow is the largest number of its sign, which keeps both the order and the bounds right.
double Saturated(double value)
{
    return value == value ? std::clamp(value, -DBL_MAX, DBL_MAX) : 0.0;
}

std::size_t DigitsAt(std::string_view text, std::size_t from)
{
    const std::size_t end = text.find_first_not_of("0123456789", from);
    return (end == std::string_view::npos ? text.size() : end) - from;
}
} // namespace

std::optional<int> ParseInt(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    const std::optional<double> value = ParseWhole<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int LeadingInt(const char* text)
{
    // `strtoll` saturates at 64 bits first, then the result is clamped to `int`: "99999999999"
    // gives 2147483647.
    return SaturateToInt(static_cast<double>(std::strtoll(text, nullptr, 10)));
}

double LeadingDouble(const char* text)
{
    return Saturated(std::strtod(text, nullptr));
}

double LeadingDecimal(const char* text)
{
    std::string_view rest(text);
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n\v\f\r"), rest.size()));
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);

    const std::size_t whole = DigitsAt(rest, 0);
    const bool point = whole < rest.size() && rest[whole] == '.';
    const std::size_t fraction = point ? DigitsAt(rest, whole + 1) : 0;
    if (whole + fraction == 0)
        return 0;

    // `point` counts as 1: "-12.50x" has 2 whole and 2 fraction digits, so the 5 characters
    // "12.50" are read.
    const std::string_view number = rest.substr(0, whole + point + fraction);
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed).ec !=
        std::errc())
    {
        // Out of range: too large when a digit before the point is not 0, else too small.
        const bool large = number.substr(0, whole).find_first_not_of('0') != std::string_view::npos;
        value = large ? DBL_MAX : 0.0;
    }
    return negative ? -value : value;
}
