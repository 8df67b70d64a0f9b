/*
 * Moves the real cursor over small windows and checks when two kinds of tooltip appear, where they
 * sit and what they paint. The DrawTip fixture owns one tip and two tool windows inside a common
 * parent. Its helpers pump messages until the wanted state is reached and return false if it never
 * is, so the tests wait on a condition where something should happen and for a fixed time where
 * nothing should.
 */
#include "ControlTest.h"
#include "controls/DrawTip.h"
#include "controls/HToolTipEx.h"
#include "framework/Screen.h"

using namespace std::chrono_literals;
using namespace test;
using testing::ElementsAre;

namespace
{
class DrawTip : public ControlTest
{
protected:
    DrawTip() { tip->Create(&parent); }

    bool Shows(const char* text) const
    {
        return PumpUntil([&] { return tip->IsWindowVisible() && PaintedTexts(*tip).Find(text); });
    }

    bool Hides() const
    {
        return PumpUntil([&] { return !tip->IsWindowVisible(); });
    }

    TestWindow first{window, CRect(10, 10, 110, 40)};
    TestWindow second{window, CRect(120, 10, 220, 40)};
    WindowPtr<CDrawTip> tip = MakeWindow<CDrawTip>();
};

TEST_F(DrawTip, SitsBesideThePointWithinTheWorkArea)
{
    tip->SetMaxWidth(60);
    tip->ShowText("S&P", {100, 100});
    // The tip sits 12 right of and 18 below the point: (100, 100) gives (112, 118).
    EXPECT_EQ(tip->GetWindowRect().TopLeft(), CPoint(112, 118));
    const int oneLine = tip->GetWindowRect().Height();

    const CPoint corner = WorkAreaAt({0, 0}).BottomRight() - CSize(5, 5);
    tip->ShowText("Incomprehensibilities wrap", corner);
    // There is no room below or to the right of this corner, so the tip flips and ends 12 pixels
    // before the point on both axes.
    EXPECT_EQ(tip->GetWindowRect().BottomRight(), corner - CSize(12, 12));
    EXPECT_EQ(tip->GetWindowRect().Width(), 70);
    EXPECT_GT(tip->GetWindowRect().Height(), oneLine);
}

TEST_F(DrawTip, OwnersTextStaysUntilTheCursorLeavesTheOwner)
{
    tip->AddTool(first, "一");
    // The point (300, 200) lies in the parent but outside the first tool, so no tool's text can
    // replace the direct one.
    real::MoveTo(window, {300, 200});
    tip->ShowText("直接", CursorPosition());
    PumpFor(200ms);
    EXPECT_TRUE(tip->IsWindowVisible());
    real::MoveAway();
    EXPECT_TRUE(Hides());
}

TEST_F(DrawTip, FollowsToolsThatTheUserCanSee)
{
    tip->AddTool(first, "旧");
    // A second AddTool for the same window replaces its text, so the older one must not show up.
    tip->AddTool(first, "一");
    tip->AddTool(second, "二");
    real::MoveTo(first, {5, 5});
    EXPECT_TRUE(Shows("一"));
    real::MoveTo(second, {5, 5});
    EXPECT_TRUE(Shows("二"));
    real::MoveTo(window, {300, 200});
    EXPECT_TRUE(Hides());

    real::MoveTo(second, {5, 5});
    EXPECT_TRUE(Shows("二"));
    ShowWindow(window, SW_HIDE);
    // The cursor still rests where the second tool was, so the wait gives a wrongly reappearing
    // tip time to show.
    PumpFor(300ms);
    EXPECT_FALSE(tip->IsWindowVisible());
}

TEST_F(DrawTip, ForgetsDestroyedToolsAndGivesProceduresBack)
{
    // Read before the first AddTool, to be compared once the tip is gone while this window still
    // lives.
    const LONG_PTR procedure = GetWindowLongPtrA(first, GWLP_WNDPROC);
    EXPECT_FALSE(tip->AddTool(first, nullptr));
    tip->AddTool(first, "一");
    tip->AddTool(second, "二");
    real::MoveTo(second, {5, 5});
    EXPECT_TRUE(Shows("二"));
    DestroyWindow(second);
    EXPECT_FALSE(tip->IsWindowVisible());

    tip.reset();
    EXPECT_EQ(GetWindowLongPtrA(first, GWLP_WNDPROC), procedure);
}

using ToolTipEx = ControlTest;

TEST_F(ToolTipEx, ShowsTheFirstLineAsATitle)
{
    HToolTipEx tip;
    ASSERT_TRUE(tip.Init(&parent, HToolTipEx::Mode::Titled));
    EXPECT_EQ(tip.SetDelayTime(TTDT_AUTOMATIC, 1), -1);
    EXPECT_EQ(tip.SetDelayTime(TTDT_INITIAL, 1), 150);
    tip.SetToolText(&parent, "浦发银行\n最新 10.25\r\n涨幅 1.20%");
    real::Focus(window);
    real::MoveTo(window, {50, 50});
    // The move is relayed by hand and names the same client point as the real cursor, (50, 50).
    const MSG move{window, WM_MOUSEMOVE, 0, MAKELPARAM(50, 50), 0, CursorPosition()};
    tip.RelayEvent(&move);
    ASSERT_TRUE(PumpUntil([&] { return tip.IsWindowVisible(); }));

    // The text is split at the first line break only, and the \r\n in the remainder is painted as
    // \n.
    EXPECT_THAT(PaintedTexts(tip).Strings(), ElementsAre("浦发银行", "最新 10.25\n涨幅 1.20%"));
    const Image picture = Capture(tip);
    picture.Save("two-colour-tooltip");
    EXPECT_EQ(picture.At(0, 0), 0xB4FFFFu);
    EXPECT_EQ(picture.At(0, picture.height - 1), 0xE1FFFFu);
}
} // namespace
