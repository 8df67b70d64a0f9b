#include "framework/Exception.h"
#include "framework/Number.h"
#include "framework/String.h"
#include "framework/Time.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace
{
// The second bytes of these characters are '\\', '|' and 'A'.
const CString kTricky = "乗億丄";

TEST(String, NeverMatchesTheSecondByteOfACharacter)
{
    ASSERT_EQ(kTricky.View(), "\x81\\\x83|\x81\x41");
    CString path = "a\\" + kTricky;
    EXPECT_EQ(path.ReverseFind('\\'), 1);
    EXPECT_EQ(path.Find("|"), -1);
    EXPECT_EQ(path.FindOneOf("|A"), -1);
    EXPECT_FALSE(path.EndsWith("A"));
    EXPECT_EQ(path.Replace("\\", "//"), 1);
    EXPECT_EQ(path.MakeUpper().MakeLower(), "a//" + kTricky);
    EXPECT_NE(CString("\x81\x41").CompareNoCase("\x81\x61"), 0);
}

TEST(String, CutsOnlyBetweenCharacters)
{
    const CString text = "a中文b";
    EXPECT_EQ(text.Left(2), "a");
    EXPECT_EQ(text.Right(4), "文b");
    EXPECT_EQ(text.Mid(2), "文b");
    EXPECT_EQ(text.Mid(1, 3), "中");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.Right(99), text);

    char field[5];
    EXPECT_FALSE(text.CopyToField(field));
    EXPECT_EQ(std::string(field, sizeof field), std::string("a中\0\0", 5));
    const char unterminated[] = {'x', 'y'};
    EXPECT_EQ(CString::FromField(unterminated), "xy");
}

TEST(String, FormatsLongTextsFromItself)
{
    CString text = std::string(300, 'x');
    text.Format("%s-%s", text.GetString(), text.GetString());
    EXPECT_EQ(text.GetLength(), 601);
}

TEST(Number, OnlyFiniteNumbersParseOrConvert)
{
    EXPECT_EQ(ParseDouble(" +1.5 "), 1.5);
    EXPECT_EQ(ParseInt("-12"), -12);
    for (const char* text : {"", "nan", "inf", "1e999", "1.5x", "+-1"})
        EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_FALSE(ParseInt("99999999999"));
    EXPECT_EQ(LeadingInt("99999999999x"), INT_MAX);
    EXPECT_EQ(SaturateToInt(NAN), 0);
    EXPECT_EQ(SaturateToInt(-INFINITY), -INT_MAX);
}

TEST(Number, LeadingNumbersAreReadAsStrtodOrAsPlainDecimals)
{
    const struct
    {
        const char* text;
        double asStrtod, asDecimal;
    } cases[] = {
        {" 12.5abc", 12.5, 12.5}, {"\t-.5", -0.5, -0.5},    {"+3.", 3, 3},    {"1e3", 1000, 1},  {"0x10", 16, 0},
        {"inf", DBL_MAX, 0},      {"-1e400", -DBL_MAX, -1}, {"nan", 0, 0},    {"", 0, 0},        {"- 1", 0, 0},
        {"1,000", 1, 1},          {"１２", 0, 0},           {"1e-400", 0, 1}, {"0.5e1", 5, 0.5},
    };
    for (const auto& [text, asStrtod, asDecimal] : cases)
    {
        EXPECT_EQ(LeadingDouble(text), asStrtod) << text;
        EXPECT_EQ(LeadingDecimal(text), asDecimal) << text;
    }
    const std::string huge(400, '9');
    EXPECT_EQ(LeadingDecimal(huge.c_str()), DBL_MAX);
    EXPECT_EQ(LeadingDecimal(("-0." + std::string(400, '0') + "1").c_str()), 0);
}

TEST(Time, RefusesDatesThatDoNotExist)
{
    EXPECT_EQ(CTime(2024, 2, 29), CTime(1709136000)); // midnight in UTC+8
    EXPECT_EQ(CTime(2023, 2, 31).GetYmd(), 20230303);
    EXPECT_EQ(CTime(-1).GetYmd(), 0);
    EXPECT_THROW(CTime(2020, 13, 1), CException);
    EXPECT_THROW(CTime(1950, 1, 1), CException);
    EXPECT_THROW(CTime(INT_MAX, 1, 1), CException);
}
} // namespace
