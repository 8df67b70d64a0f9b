#include "PopupTest.h"
#include "popups_ids.h"

#include <climits>
#include <cstring>

using namespace test;

namespace
{
class Tip : public PopupTest
{
protected:
    /// Shows a tip at (300, 200) in place of the last one.
    HWND Show(std::string_view text, TipSide side = TipSide::Top, bool button = false, int offset = 30)
    {
        dll->QVN_TipDelete(id);
        TipBlock block{99, 300, 200, side, offset, button};
        text.copy(block.text, sizeof block.text);
        id = dll->QVN_TipCreate(&block);
        EXPECT_EQ(static_cast<int>(block.id), id);
        EXPECT_TRUE(Windows().empty());
        EXPECT_EQ(dll->QVN_TipShow(id, 1), 1);
        return Settled(Windows().at(0));
    }

    static bool Covers(HWND tip, POINT point)
    {
        const HRGN region = CreateRectRgn(0, 0, 0, 0);
        const bool inside = GetWindowRgn(tip, region) != ERROR && PtInRegion(region, point.x, point.y);
        DeleteObject(region);
        return inside;
    }

    int id = -1;
};

TEST_F(Tip, HasItsPointerOnAnySide)
{
    const struct
    {
        TipSide side;
        CSize size;
        POINT inPointer;
        POINT beside;
    } cases[] = {
        {TipSide::Top, {50, 50}, {30, 5}, {20, 5}},
        {TipSide::Right, {60, 40}, {54, 30}, {54, 20}},
        {TipSide::Bottom, {50, 50}, {30, 44}, {20, 44}},
        {TipSide::Left, {60, 40}, {5, 30}, {5, 20}},
    };
    for (const auto& [side, size, inPointer, beside] : cases)
    {
        const HWND tip = Show("", side);
        EXPECT_EQ(id, static_cast<int>(side));
        EXPECT_EQ(OnScreen(tip), CRect(CPoint(300, 200), size));
        EXPECT_TRUE(Covers(tip, inPointer) && Covers(tip, {25, 25}) && !Covers(tip, beside)) << id;
    }
    EXPECT_EQ(dll->QVN_TipShow(0, 1), 0);
    EXPECT_EQ(dll->QVN_TipDelete(0), 1);
}

TEST_F(Tip, DrawsRunsWholeWithTheButtonAfterThem)
{
    const HWND tip = Show("<0>短</0><1>涨\n</1><2>S&P 下跌了很多</2>", TipSide::Bottom, true);
    const Painted painted = PaintedTexts(tip);
    const PaintedText red = painted.Find("涨").value();
    const PaintedText green = painted.Find("S&P 下跌了很多").value();
    EXPECT_EQ(red.color, RGB(255, 0, 0));
    EXPECT_EQ(green.color, RGB(0, 255, 0));
    EXPECT_EQ(CRect(green.rect).TopLeft(), CRect(red.rect).TopLeft() + CSize(0, 20));

    const CRect button = RectIn(FindById(tip, IDC_TIP_OPEN), tip);
    EXPECT_EQ(button.left, green.rect.right + 10);
    EXPECT_EQ(OnScreen(tip).Size(), CSize(button.right + 30, 70));

    const std::string unterminated(sizeof TipBlock::text, 'i');
    EXPECT_TRUE(PaintedTexts(Show(unterminated)).Find(unterminated));
}

TEST_F(Tip, IsDraggedAndClosedWithTheMouseButNeverKeepsTheFocus)
{
    real::Focus(frame);
    const HWND tip = Show("提示");
    real::MoveTo(tip, {20, 30});
    real::ButtonDown();
    real::MoveTo(tip, {60, 50});
    real::ButtonUp();
    EXPECT_EQ(OnScreen(tip).TopLeft(), CPoint(340, 220));
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == frame.Handle(); }));

    // The X server learns of the move in its own time, and a click before then misses.
    real::Click(Settled(tip), {OnScreen(tip).Width() - 20, 30});
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_EQ(ReadIni(folders.user + "user_tool.ini", "QVN_TIP", "0"), "0");
    dll->QVN_TipShow(id, 1);
    EXPECT_TRUE(IsWindowVisible(tip));
}

TEST_F(Tip, SurvivesDamagedBlocks)
{
    std::mt19937 random(2);
    for (int round = 0; round < 2000; ++round)
    {
        const int offsets[] = {20, INT_MIN, INT_MAX};
        TipBlock block{0, 300, 200, static_cast<TipSide>(random() % 5), offsets[random() % 3], round % 2 == 0};
        Mutated("<0>今日\n</0><1>上涨</1>，<2>下跌</2>", "<>/012\n", random).copy(block.text, sizeof block.text);
        TipBlock expected = block;
        const int made = dll->QVN_TipCreate(&block);
        expected.id = static_cast<std::uint32_t>(made);
        ASSERT_EQ(std::memcmp(&block, &expected, sizeof block), 0) << "only the id is written, round " << round;
        if (round % 20 == 0)
        {
            dll->QVN_TipShow(made, 1);
            Pump();
        }
        dll->QVN_TipDelete(made);
    }
}
} // namespace
