#include "framework/Number.h"

#include "framework/String.h"

#include <charconv>
#include <cstdlib>

namespace
{
template <class Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    CString trimmed(text);
    std::string_view digits = trimmed.Trim().View();
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    Number value{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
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
    return SaturateToInt(static_cast<double>(std::strtoll(text, nullptr, 10)));
}

double LeadingDouble(const char* text)
{
    return FiniteOrZero(std::strtod(text, nullptr));
}
