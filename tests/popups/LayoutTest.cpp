#include "TipLayout.h"

#include <gtest/gtest.h>

namespace
{
int TenAByte(const CString& text)
{
    return 10 * text.GetLength();
}

InfoRow Row(char type, int valueBytes = 1, int labelBytes = 2)
{
    return {std::string(labelBytes, 'k'), std::string(valueBytes, 'v'), InfoRowType{type}};
}

TEST(InfoLayout, CountsLines)
{
    // A label of two bytes and its colon leave 337 - 40 - 25 = 272 pixels.
    const std::pair<std::vector<InfoRow>, int> cases[] = {
        {{Row('1', 99)}, 1},
        {{Row('2', 27)}, 1},
        {{Row('2', 99)}, 2},
        {{Row('3', 0)}, 1},
        {{Row('3', 68)}, 3},
        {{Row('3', 272)}, 4},
        {{Row('3', 5, 99)}, 4},
        {{Row('4'), Row('5')}, 1},
        {{Row('4'), Row('6'), Row('5')}, 2},
        {{Row('5'), Row('4'), Row('4')}, 3},
        {{Row('4'), Row('7'), Row('5')}, 2},
    };
    for (const auto& sample : cases)
        EXPECT_EQ(LayOutInfo("", sample.first, {}, TenAByte).lines, 1 + sample.second) << "case " << &sample - cases;
}

TEST(InfoLayout, PlacesRowsAtTheScale)
{
    const InfoRow rows[] = {Row('4'), Row('5'), Row('6')};
    const std::vector<InfoEntry> entries = LayOutInfo("", rows, {144}, TenAByte).entries;
    EXPECT_EQ(entries[0].rcValue, CRect(108, 8, 476, 38));
    EXPECT_EQ(entries[1].rcValue, CRect(48, 38, 253, 68));
    EXPECT_EQ(entries[2].rcLabel, CRect(253, 38, 293, 68));
    EXPECT_EQ(entries[3].rcValue, CRect(253, 68, 476, 98));
}

TEST(InfoLayout, WrapsBetweenCharacters)
{
    EXPECT_EQ(WrapText("ab中文cd", 30, TenAByte), "ab中\n文c\nd");
}

TEST(TipLayout, ParsesRuns)
{
    const std::pair<const char*, std::vector<TipSegment>> cases[] = {
        {"纯文本", {{'0', "纯文本"}}}, {"前<1>涨</1>中<2>跌</2>后", {{'1', "涨"}, {'2', "跌"}}},
        {"<1>没有结尾", {{'1', ""}}},  {"<1<", {{'1', ""}}},
        {"a<", {{'\0', ""}}},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(ParseTipMarkup(markup), runs) << markup;
}

TEST(TipLayout, MeasuresEveryLineWhereItIsPainted)
{
    const std::pair<const char*, CSize> cases[] = {
        {"<0>ab\n</0><1>cdefg</1>", {50, 40}},
        {"<0>ab</0><1>c\r\n</1><2>def</2>", {50, 40}},
        {"a\nbcd\ne", {30, 60}},
        {"", {0, 20}},
    };
    for (const auto& [markup, size] : cases)
        EXPECT_EQ(LayOutTipText(ParseTipMarkup(markup), TenAByte).size, size) << markup;
}
} // namespace
