#include "controls/SwitchEx.h"
#include "ControlTest.h"

using namespace test;
using testing::ElementsAre;

namespace
{
constexpr UINT kChosen = WM_USER + 515;
constexpr COLORREF kBack = RGB(240, 240, 240);
constexpr COLORREF kCurFill = RGB(255, 255, 0);
constexpr COLORREF kCurHotFill = RGB(228, 228, 228);
constexpr COLORREF kCurText = RGB(255, 0, 0);
constexpr COLORREF kHotText = RGB(0, 0, 255);
constexpr COLORREF kArrow = RGB(68, 68, 68);
constexpr POINT kLeftArrow{6, 10};
constexpr POINT kRightArrow{19, 10};

class SwitchEx : public ControlTest
{
protected:
    SwitchEx() { tabs.Create(CSwitchEx::kClassName, "", WS_VISIBLE, CRect(), &parent, 1); }

    void SetColors()
    {
        tabs.SetColors(kBack, kCurFill, RGB(220, 220, 220), kCurHotFill, 0, 0, kCurText, kHotText, kArrow, 12, "宋体");
    }

    void Fill(int count, int width, CSwitchEx::Style style = CSwitchEx::Style::TopTabs, bool marked = false)
    {
        tabs.SetStyle(style);
        SetColors();
        tabs.DeleteAllItems();
        for (int index = 0; index < count; ++index)
            tabs.InsertItem(index, FormatText("分区%d", index), kChosen, 0, 0, marked);
        tabs.SetWindowPos(nullptr, 0, 0, width, 20, SWP_NOZORDER);
    }

    CRect Cell(int index) const { return tabs.GetItem(index)->rcCell; }
    CPoint Middle(int index) const { return tabs.GetItem(index)->rcText.CenterPoint(); }

    CSwitchEx tabs{window};
};

TEST_F(SwitchEx, LaysOutEachStyle)
{
    Fill(2, 400);
    const int text = tabs.GetItem(0)->rcText.Width();
    EXPECT_EQ(Cell(0), CRect(0, 0, 30 + text, 20));
    EXPECT_EQ(Cell(1).left, 20 + text);

    Fill(2, 400, CSwitchEx::Style::BottomTabs);
    EXPECT_EQ(Cell(0), CRect(0, 0, 26 + text, 20));
    EXPECT_EQ(Cell(1).left, 16 + text);

    Fill(3, 200, CSwitchEx::Style::EqualCells);
    EXPECT_EQ(Cell(0), CRect(1, 0, 66, 20));
    EXPECT_EQ(Cell(2), CRect(132, 0, 200, 20));

    Fill(2, text + 20, CSwitchEx::Style::FittedCells);
    EXPECT_EQ(Cell(1), CRect(text + 8, 0, text + 20, 20));
    EXPECT_THAT(PaintedTexts(tabs).Strings(), ElementsAre("分区0"));

    Fill(1, 400, CSwitchEx::Style::BottomTabs, true);
    tabs.Remeasure();
    EXPECT_EQ(tabs.GetItemText(0), "分区0▲");
}

TEST_F(SwitchEx, PostsAChangeOfTabAndAgainOnlyForMarkedOnes)
{
    Fill(3, 400);
    Click(tabs, Middle(0));
    Click(tabs, Middle(2));
    Click(tabs, {390, 10});
    EXPECT_EQ(Received(kChosen), (Reports{{2, Cell(2).left}}));
    EXPECT_EQ(Capture(tabs).At(Cell(2).left + 3, 10), kCurFill);

    Fill(3, 400, CSwitchEx::Style::TopTabs, true);
    Click(tabs, Middle(2));
    EXPECT_EQ(Received(kChosen).size(), 2u);

    Fill(1, 400);
    Click(tabs, {390, 10});
    EXPECT_EQ(Received(kChosen).size(), 2u) << "the current index names no item";
    tabs.SetCurSel(0);
    Click(tabs, {390, 10});
    EXPECT_EQ(Received(kChosen).size(), 3u) << "a lone item takes the whole strip";
}

TEST_F(SwitchEx, ClampsTheSelection)
{
    Fill(3, 400);
    for (const auto& [asked, current] : {std::pair{7, 2}, {-5, 2}, {-999, -999}, {-1, 0}})
    {
        tabs.SetCurSel(asked);
        EXPECT_EQ(tabs.GetCurSel(), current) << asked;
    }
}

TEST_F(SwitchEx, ScrollsUntilTheLastTabShowsAndSurvivesLosingTabs)
{
    Fill(12, 150);
    EXPECT_EQ(Cell(0).left, 26);
    EXPECT_GT(Capture(tabs).Crop({2, 2, 24, 18}).Count(kArrow), 50);
    Click(tabs, kLeftArrow);
    EXPECT_EQ(Cell(0).left, 26);
    for (int click = 0; click < 20; ++click)
        Click(tabs, kRightArrow);
    EXPECT_TRUE(PaintedTexts(tabs).Find("分区11"));
    EXPECT_TRUE(Received(kChosen).empty());

    Fill(4, 150);
    for (int click = 0; click < 3; ++click)
        Click(tabs, kLeftArrow);
    EXPECT_EQ(Cell(0).left, 26);

    tabs.MoveWindow(CRect(0, 0, 400, 20));
    EXPECT_EQ(Cell(0).left, 0);
}

TEST_F(SwitchEx, LightsUpOnlyATabWithATip)
{
    Fill(3, 400);
    tabs.SetItemText(2, "S&P", "海外指数");
    tabs.SetItemColor(1, RGB(0, 128, 0));
    SetColors();
    real::Focus(window);
    real::MoveTo(tabs, Middle(1));
    EXPECT_EQ(PaintedTexts(tabs).Find("分区1")->color, RGB(0, 128, 0));

    real::MoveTo(tabs, Middle(2));
    EXPECT_EQ(PaintedTexts(tabs).Find("S&P")->color, kHotText);
    EXPECT_TRUE(PumpUntil([&] { return VisiblePopup() != nullptr; }));
    real::MoveAway();
    EXPECT_TRUE(PumpUntil([&] { return PaintedTexts(tabs).Find("S&P")->color != kHotText; }));
}
} // namespace
