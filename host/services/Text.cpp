/*
 * Moves text into and out of fixed-size record fields without splitting two-byte characters, and
 * formats text as printf does.
 */
#include "services/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace qvnhost
{
namespace
{

std::size_t CharacterSize(char first)
{
    constexpr unsigned char kFirstLeadByte = 0x81;
    return static_cast<unsigned char>(first) >= kFirstLeadByte ? 2 : 1;
}

} // namespace

void SetField(std::span<char> field, std::string_view text)
{
    // Keeps one byte for the terminator, so the field must have at least one.
    const std::size_t most = std::min(field.size() - 1, text.size());
    std::size_t length = 0;
    // A field of 4 bytes takes 3 at most, so of two two-byte characters only the first fits.
    while (length < most && length + CharacterSize(text[length]) <= most)
        length += CharacterSize(text[length]);
    std::ranges::fill(field, '\0');
    text.copy(field.data(), length);
}

std::string FieldText(std::span<const char> field)
{
    return {field.begin(), std::ranges::find(field, '\0')};
}

std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    va_end(arguments);

    // The measuring pass has used up the arguments, so they are started afresh.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

} // namespace qvnhost
