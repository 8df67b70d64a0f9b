#include "Dice.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>

namespace monkey
{
namespace
{

// Pieces that break careless text handling: lone lead bytes, trail bytes that look like separators, directives.
constexpr const char* kTextPieces[] = {
    "\xB2\xE2", // 测
    "\xCA\xD4", // 试
    "\x95\x5C", // a character whose second byte is a backslash
    "\x81\x7C", // ... a bar
    "\x81\x5B", // ... a bracket
    "\xB0",     // a lone lead byte
    "%s%n%d",   "\\", "|", "[",  "]",     "=",   ",",   ";",           "\t",     "\r\n",   "\n",  " ", "\"",       "{",
    "}",        ":",  "0", "-1", "1e400", "nan", "inf", "99999999999", "600000", "IF2401", "abc", "A", "\xFF\xFF",
};

} // namespace

float Dice::HostileFloat()
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    switch (Below(14))
    {
    case 0:
        return kNaN;
    case 1:
        return kInf;
    case 2:
        return -kInf;
    case 3:
        return 0.0f;
    case 4:
        return -0.0f;
    case 5:
        return -1.0f;
    case 6:
        return -1e9f;
    case 7:
        return FLT_MAX;
    case 8:
        return -FLT_MAX;
    case 9:
        return 1e-40f; // denormal
    case 10:
        return std::ldexp(1.0f, Between(-126, 127));
    default:
        return static_cast<float>(Between(1, 100000)) / 100.0f;
    }
}

std::string Dice::Unterminated(int length)
{
    std::string text;
    while (static_cast<int>(text.size()) < length)
        text += kTextPieces[Below(static_cast<int>(std::size(kTextPieces)))];
    text.resize(static_cast<size_t>(length));
    if (length > 0 && Chance(50))
        text.back() = '\xB0'; // a character cut in half
    return text;
}

std::string Dice::Text(int maxLength)
{
    const int length = Chance(10) ? maxLength : Below(std::min(maxLength, 40) + 1);
    return Unterminated(length);
}

std::string Dice::Bytes(int length)
{
    std::string bytes(static_cast<size_t>(std::max(length, 0)), '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(Bits());
    return bytes;
}

} // namespace monkey
