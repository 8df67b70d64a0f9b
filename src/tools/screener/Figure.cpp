/*
 * Converts through a fixed stack buffer, and a double too long for it yields empty text.
 */
#include "screener/Figure.h"

#include <charconv>

CString WithTwoDecimals(double value)
{
    char text[48]; // the largest float has 39 digits
    const auto [end, error] = std::to_chars(text, std::end(text), value, std::chars_format::fixed, 2);
    return error == std::errc() ? CString(std::string_view(text, end)) : CString();
}
