/*
 * Checks the point and figure calculations without a window, from bars to box size, moves, columns
 * and display columns, and then the zooming and scrolling of the view. ChartOf runs the whole
 * chain and turns the result into a short text, so that a case reads as one string: "X12-16
 * O11-15" is a rising column over boxes 12 to 16, then a falling one over 11 to 15. Other tests
 * feed a single stage by hand to reach its edge cases.
 */
#include "ChartsFixture.h"

#include "point_figure/PMView.h"

#include <cfloat>

namespace
{

using enum PMBoxKind;

std::string Describe(const PMColumn& column)
{
    return qvnhost::Format("%c%d-%d", column.rising ? 'X' : 'O', column.bottom, column.top);
}

/// Columns that share their x are joined by '+'.
std::string Describe(const std::vector<PMDisplayColumn>& display)
{
    std::string text;
    // The first slot is read unchecked, so every display column must have it filled; the second
    // may be empty.
    for (const auto& [slots, date] : display)
        text += (text.empty() ? "" : " ") + Describe(*slots[0]) + (slots[1] ? "+" + Describe(*slots[1]) : "");
    return text;
}

std::string ChartOf(const Bars& bars, const PMSettings& settings)
{
    const PMScale scale = CalcBoxSize(bars, settings).scale;
    return Describe(BuildDisplayColumns(BuildColumns(BuildMoves(bars, scale, settings), scale)));
}

TEST(PointFigureModel, BuildsTheHandWorkedColumnsOfEveryKind)
{
    const struct
    {
        PMSettings settings;
        const char* byCloses;
        const char* byHighsAndLows;
    } cases[] = {
        {{.kind = Traditional, .reversal = 3}, "X52-60 O50-59 X51-61", "X52-60 O48-59 X49-62"},
        {{.kind = Atr, .atrLength = 4}, "X4-6", "X4-6 O5-5+X6-6"}, // (4.5 + 4 + 4 + 6) / 4
        {{.kind = Percentage, .reversal = 2, .percent = 8}, "X9-11 O9-10 X10-13", "X9-12 O8-11 X9-13"},
        {{.kind = Custom, .boxSize = 1.5}, "X12-16 O12-15 X13-17", "X12-16 O11-15 X12-18"},
    };
    // With a custom box of 1.5, the close of 23.5 is 15.67 boxes and so lies in box 16, the top of
    // the first column; the last close, 25, is 16.67 boxes and ends the third in box 17.
    for (auto [settings, byCloses, byHighsAndLows] : cases)
    {
        EXPECT_EQ(ChartOf(HandWorkedBars(), settings), byHighsAndLows);
        settings.byClose = true;
        EXPECT_EQ(ChartOf(HandWorkedBars(), settings), byCloses);
    }
}

TEST(PointFigureModel, SettlesTiesAndBandEdges)
{
    // An unchanged price starts a rising column by closes but a falling one by highs and lows.
    EXPECT_EQ(ChartOf(Closes({10, 10}), {.kind = Custom, .byClose = true}), "X10-10");
    EXPECT_EQ(ChartOf(Closes({10, 10}), {.kind = Custom}), "O10-10");

    // Above 100 a box is 2, and a reversal from 100 counts in boxes of 1.
    const PMSettings traditional{.reversal = 2, .byClose = true};
    // Prices 99 and 100 are boxes 135 and 136. A rise to 101 is only half of the next box and adds
    // nothing, 102 fills it, and a fall to 98 is the two boxes of 1 that a reversal needs.
    EXPECT_EQ(ChartOf(Closes({99, 100, 101}), traditional), "X135-136");
    EXPECT_EQ(ChartOf(Closes({99, 100, 102}), traditional), "X135-137");
    EXPECT_EQ(ChartOf(Closes({99, 100, 98}), traditional), "X135-136 O134-135");
}

TEST(PointFigureModel, NumbersTheTraditionalBoxesWithoutAGap)
{
    const PMScale scale;
    for (int index = 1; index < 900; ++index)
    {
        const auto price = static_cast<float>(scale.BoxIndexToPrice(index));
        // A price on an edge belongs to the box below it, and the least bit more to the next one.
        // BoxAt follows the same rule, so at an edge it gives the size of the box that ends there.
        ASSERT_EQ(scale.PriceToBoxIndex(price), index);
        ASSERT_EQ(scale.PriceToBoxIndex(price * 1.0001f), index + 1);
        ASSERT_EQ(price - scale.BoxIndexToPrice(index - 1), scale.BoxAt(price));
    }
    // Box 5 ends at 0.375 and not at 5 * 0.0625 = 0.3125, as the boxes have grown by then.
    for (const auto& [index, text] : {std::pair(1, "0.0625"), {5, "0.375"}, {27, "5.5"}, {362, "1050"}, {842, "25500"}})
        EXPECT_STREQ(scale.FormatBoxPrice(index), text);
    EXPECT_STREQ(PMScale(0.25).FormatBoxPrice(8), "2.00");
    EXPECT_STREQ(PMScale(1.23456).FormatBoxPrice(1), "1.2346");
}

TEST(PointFigureModel, LetsTheColumnAfterAnEmptyOneTakeAnEarlierPlace)
{
    const auto x = [](int bottom, int top, std::uint16_t year = 0) { return PMColumn{true, bottom, top, {year}}; };
    // A top below the bottom means a column without boxes.
    const PMColumn empty{false, 5, 4, {}};

    const auto replaced = BuildDisplayColumns(std::vector{x(1, 5, 2001), empty, x(6, 8, 2003)});
    EXPECT_EQ(Describe(replaced), "X6-8");
    // The newer column replaces the older one but keeps the date of the place it takes.
    EXPECT_EQ(int{replaced[0].date.year}, 2001);
    // A column of a single box leaves room beside it, so the next one joins it instead of
    // replacing it.
    EXPECT_EQ(Describe(BuildDisplayColumns(std::vector{x(5, 5), empty, x(6, 8)})), "X5-5+X6-8");
    EXPECT_EQ(Describe(BuildDisplayColumns(std::vector{empty, x(1, 5), empty})), "X1-5");
    EXPECT_EQ(Describe(BuildDisplayColumns(std::vector{empty})), "");
}

TEST(PointFigureModel, KeepsTheBoxUsableWhateverTheBars)
{
    const PMBoxChoice shortAtr = CalcBoxSize(HandWorkedBars(), {.kind = Atr});
    // Eight bars have only seven ranges that include a previous close: 2 + 4 + 3 + 4.5 + 4 + 4 + 6
    // = 27.5.
    EXPECT_EQ(shortAtr.corrected.value().atrLength, 7);
    EXPECT_DOUBLE_EQ(shortAtr.scale.BoxAt(0), 27.5 / 7);

    const PMBoxChoice lowPercent = CalcBoxSize(Closes({3, 3.5f}), {.kind = Percentage});
    // The percentage is of the last close, and 0.0625 / 3.5 is 1.7857 percent.
    EXPECT_EQ(lowPercent.corrected.value().percent, 1.7857);
    EXPECT_EQ(lowPercent.scale.BoxAt(0), 0.0625);
    EXPECT_EQ(CalcBoxSize(Closes({3, 1e-30f}), {.kind = Percentage}).corrected.value().percent, 5000);

    // A range of zero, one wider than a float can hold and a percentage of zero all fall back to
    // the smallest box, without reporting a correction.
    for (const PMBoxChoice& choice : {CalcBoxSize(Closes({5, 5, 5}), {.kind = Atr, .atrLength = 2}),
                                      CalcBoxSize(Closes({5, FLT_MAX, -FLT_MAX}), {.kind = Atr, .atrLength = 2}),
                                      CalcBoxSize(Closes({5, 0}), {.kind = Percentage})})
    {
        EXPECT_EQ(choice.scale.BoxAt(0), 0.0625);
        EXPECT_FALSE(choice.corrected);
    }
}

TEST(PointFigureView, ZoomsInGrowingStepsBetweenItsLimits)
{
    const auto steps = [](bool in, int count) {
        PMView view;
        std::vector<int> sizes;
        for (int i = 0; i < count; ++i)
        {
            view.Zoom(in);
            sizes.push_back(view.BoxPixels());
        }
        return sizes;
    };
    // From 30 pixels the steps are 4, from 42 on 8 and from 82 on 16; the step from 114 to 130 is
    // cut to 120.
    EXPECT_THAT(steps(true, 12), testing::ElementsAre(34, 38, 42, 50, 58, 66, 74, 82, 98, 114, 120, 120));
    EXPECT_THAT(steps(false, 7), testing::ElementsAre(26, 22, 18, 14, 10, 6, 6));
}

TEST(PointFigureView, ScrollsBetweenTheOldestAndTheNewestColumn)
{
    // Ten cells each way, of which eight are filled. The oldest column is too tall for them.
    const CSize client(63 + 300 + 63, 30 + 300 + 20);
    std::vector<PMDisplayColumn> columns(12, {{PMColumn{true, 20, 24, {}}, std::nullopt}});
    columns[0].slots[0]->top = 99;
    PMView view;
    view.Reset(12);
    const auto scroll = [&](bool forward, int times) {
        for (int i = 0; i < times; ++i)
        {
            view.Scroll(forward);
            view.Arrange(client, columns);
        }
        const PMPlace place = view.PlaceOf({2, 1});
        return std::pair(place.displayColumn, place.boxIndex);
    };
    EXPECT_EQ(scroll(true, 1), std::pair(11, 26));
    EXPECT_FALSE(view.IsMoved());
    EXPECT_EQ(scroll(false, 9), std::pair(8, 28));
    EXPECT_EQ(scroll(true, 9), std::pair(11, 26));
    // Having scrolled counts as moved even when the newest column is back in its place.
    EXPECT_TRUE(view.IsMoved());
}

} // namespace
