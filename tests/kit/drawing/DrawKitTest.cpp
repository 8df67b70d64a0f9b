/*
 * Compares the kit's drawing with a plain reference, pixel by pixel or by the strokes and strings
 * it sends to GDI. `Picture` runs a drawing on a fresh canvas and returns its pixels, so two
 * drawings can be compared without affecting each other. Where pixels would say too little, the
 * tests intercept a system call to record line ends, count resource lookups or choose the
 * smoothing setting. Such an intercept is held in a local variable while the drawing runs.
 */
#include "drawing/DrawKit.h"

#include "support/Support.h"

#include <cmath>
#include <random>

namespace
{
using testing::ElementsAre;

constexpr COLORREF kFill = RGB(10, 200, 30);
constexpr COLORREF kFrame = RGB(20, 40, 250);
// The colour that the dashed lines come out in, as well as a sloped dotted line with step 2.
constexpr COLORREF kRed = RGB(176, 0, 0);

template <class Draw>
test::Image Picture(Draw draw, CSize size = {120, 80})
{
    const test::Canvas canvas(size.cx, size.cy);
    CDC dc(canvas.Dc());
    draw(dc);
    return canvas.Pixels();
}

/// The bar drawn the slow way, with one line there and back for each row or column.
void DrawBarByLines(CDC& dc, CRect rc, float ratio, COLORREF frame, bool vertical, bool markOnly)
{
    // A GDI line leaves out its last pixel, so drawing it back again fills in both ends.
    const auto thereAndBack = [&](int x1, int y1, int x2, int y2, COLORREF colour) {
        DrawKit::DrawLine(dc, x1, y1, x2, y2, colour);
        DrawKit::DrawLine(dc, x2, y2, x1, y1, colour);
    };
    // An empty rectangle has no area to fill and gives one line in the frame's colour: along the
    // bottom for a vertical bar, down the left side otherwise.
    if (rc.IsRectEmpty())
        return thereAndBack(rc.left, vertical ? rc.bottom : rc.top, vertical ? rc.right : rc.left, rc.bottom, frame);
    // The product is cut to a whole number and is at least 1. With ratio 0.37, a height of 40
    // gives 14 and a width of 60 gives 22, while ratios of 0 and -1 still give 1.
    const int reach = std::max(1, static_cast<int>(static_cast<float>(vertical ? rc.Height() : rc.Width()) * ratio));
    // A mark is the single line at `reach`; a full bar also has every line below it, down to 0.
    for (int i = reach; i >= (markOnly ? reach : 0); --i)
    {
        if (vertical)
            thereAndBack(rc.left, rc.bottom - i, rc.right, rc.bottom - i, kFill);
        else
            thereAndBack(rc.left + i, rc.top, rc.left + i, rc.bottom, kFill);
    }
    // The frame comes last because it must cover the outer lines of the fill.
    DrawKit::DrawFrame(dc, rc, frame);
}

TEST(DrawKit, RatioBarHasThePixelsOfALineForEachRow)
{
    for (const CRect rc : {CRect(5, 30, 65, 70), CRect(5, 30, 6, 31), CRect(5, 30, 5, 70), CRect(5, 30, 65, 30)})
        for (const float ratio : {-1.0f, 0.0f, 0.37f, 1.0f, 1.5f})
            for (const COLORREF frame : {kFill, kFrame})
                for (const int flags : {0, 1, 2, 3})
                {
                    // Bit 0 of `flags` turns the bar vertical and bit 1 asks for the mark, so 0 to
                    // 3 cover all four combinations.
                    const bool vertical = flags & 1, mark = flags & 2;
                    EXPECT_EQ(
                        Picture([&](CDC& dc) { DrawKit::DrawRatioBar(dc, rc, ratio, frame, kFill, vertical, mark); }),
                        Picture([&](CDC& dc) { DrawBarByLines(dc, rc, ratio, frame, vertical, mark); }))
                        << rc.Width() << 'x' << rc.Height() << " ratio " << ratio << " flags " << flags;
                }

    const auto full = Picture([](CDC& dc) { DrawKit::FillBar(dc, {5, 5, 15, 10}, kFill); });
    // Unlike an ordinary GDI rectangle, the bar includes its right and bottom edges, hence 16 and
    // 11.
    EXPECT_EQ(CRect(full.BoundsOf(kFill)), CRect(5, 5, 16, 11));
    const auto notANumber = Picture([](CDC& dc) {
        DrawKit::DrawRatioBar(dc, {5, 5, 15, 10}, NAN, kFrame, kFill, 0, 0);
    });
    // Not a number counts as the smallest reach, 1. Column 5 lies under the frame, which leaves
    // column 6 visible between the frame's top and bottom.
    EXPECT_EQ(CRect(notANumber.BoundsOf(kFill)), CRect(6, 6, 7, 10));
}

TEST(DrawKit, SeriesHasThePixelsOfALineForEachSegment)
{
    constexpr CSize kSize(400, 200);
    for (const int count : {0, 1, 2, 17, 18, 300, 6000})
    {
        // Seeding with the count gives the same points on each run.
        std::mt19937 random(count);
        std::vector<POINT> points;
        for (int i = 0, y = 100; i < count; ++i)
        {
            // Each step moves y by -7 to 7 and keeps it between 5 and 195. With 6000 points on 390
            // columns, about 15 share each x, so many segments run straight up or down.
            y = std::clamp(y + static_cast<int>(random() % 15) - 7, 5, 195);
            points.push_back({5 + i * 390 / count, y});
        }
        for (const int width : {1, 2, 3})
        {
            const auto bySegments = [&](CDC& dc) {
                const CPen pen(PS_SOLID, width, kFill);
                const ScopedSelect selected(dc, pen);
                for (int i = 1; i < count; ++i)
                    DrawSegment(dc, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
            };
            const auto atOnce = [&](CDC& dc) { DrawKit::DrawSeries(dc, points, kFill, width); };
            EXPECT_EQ(Picture(atOnce, kSize), Picture(bySegments, kSize)) << count << " points, width " << width;
        }
    }
}

TEST(DrawKit, DottedAndDashedLines)
{
    const DrawKit kit;
    const auto backwards = Picture([&](CDC& dc) { kit.DrawDottedLine(dc, 10, 5, 2, 5, kFill, 4); });
    EXPECT_EQ(backwards.Count(kFill), 2);
    // The dots are at 2 and 6: they are counted from the smaller end even when the line is given
    // backwards, and the far end, 10, has none.
    EXPECT_EQ(CRect(backwards.BoundsOf(kFill)), CRect(2, 5, 7, 6));

    // A step of 0 or less acts as 1, so all ten pixels from 2 to 11 are set.
    for (const int step : {0, -3})
        EXPECT_EQ(Picture([&](CDC& dc) { kit.DrawDottedLine(dc, 5, 2, 5, 12, kFill, step); }).Count(kFill), 10);

    // The dots keep their phase from the far start: INT_MIN + 1 is one more than a multiple of 4,
    // so the visible ones run 1, 5 and so on up to 117.
    const auto endless = Picture([&](CDC& dc) { kit.DrawDottedLine(dc, INT_MIN + 1, 5, INT_MAX, 5, kFill, 4); });
    EXPECT_EQ(CRect(endless.BoundsOf(kFill)), CRect(1, 5, 118, 6));

    // With step 2 a sloped line ignores the colour passed and comes out in `kRed`; with step 5 it
    // uses that colour.
    const auto sloped = Picture([&](CDC& dc) { kit.DrawDottedLine(dc, 0, 0, 40, 40, kFill, 2); });
    EXPECT_EQ(sloped.Count(kFill), 0);
    EXPECT_GT(sloped.Count(kRed), 0);
    EXPECT_GT(Picture([&](CDC& dc) { kit.DrawDottedLine(dc, 0, 0, 40, 40, kFill, 5); }).Count(kFill), 0);

    EXPECT_EQ(Picture([&](CDC& dc) { kit.DrawDottedRect(dc, {0, 0, 8, 8}, kFill, 4); }).Count(kFill), 8);
    // The 14 pixels hold dashes of 5, 5 and 2 with single gaps between them. The sloped line below
    // must set no pixel in this colour.
    EXPECT_EQ(Picture([&](CDC& dc) { kit.DrawDashedLine(dc, 14, 3, 0, 3); }).Count(kRed), 5 + 5 + 2);
    EXPECT_EQ(Picture([&](CDC& dc) { kit.DrawDashedLine(dc, 0, 0, 14, 3); }).Count(kRed), 0);
}

TEST(DrawKit, ArrowHeadsAndCurves)
{
    std::vector<CPoint> ends;
    // The real LineTo is still called; `ends` just notes where each stroke stops.
    const auto lines = QVN_INTERCEPT(LineTo, [&](auto real, HDC dc, int x, int y) {
        ends.emplace_back(x, y);
        return real(dc, x, y);
    });
    const auto strokes = [&](auto draw) {
        ends.clear();
        Picture(draw);
        return ends;
    };
    // 40 cos 30 = 34.64, and 40 sin 30 is just under 20.
    EXPECT_THAT(strokes([](CDC& dc) { DrawKit::DrawArrow(dc, 0, 50, 100, 50, kFill); }),
                ElementsAre(CPoint(100, 50), CPoint(65, 30), CPoint(65, 69)));
    // This arrow's barbs are 50 long at the same angle, although the shaft measures only 10: 100 -
    // 43.3 is cut to 56.
    EXPECT_THAT(strokes([](CDC& dc) {
                    DrawArrowLine(dc, {90, 50}, {100, 50});
                }),
                ElementsAre(CPoint(100, 50), CPoint(56, 25), CPoint(56, 74)));
    // A line without length has no direction, and its strokes must stay on the point itself.
    EXPECT_THAT(strokes([](CDC& dc) { DrawArrowLine(dc, {7, 7}, {7, 7}); }), testing::Each(CPoint(7, 7)));

    const auto across = Picture([](CDC& dc) { DrawKit::DrawParabola(dc, 10, 10, 74, 74, kFill, 1); });
    const auto down = Picture([](CDC& dc) { DrawKit::DrawParabolaVert(dc, 10, 10, 74, 74, kFill, 1); });
    // The curve is two parabolas that meet in the middle. A quarter of the way along the span of
    // 64, it has risen by 2 * 64 / 16 = 8, which gives (26, 18). The vertical form has x and y
    // exchanged.
    for (const CPoint on : {CPoint(10, 10), CPoint(26, 18), CPoint(42, 42), CPoint(58, 66), CPoint(74, 74)})
    {
        EXPECT_EQ(across.At(on), kFill) << on.x;
        EXPECT_EQ(down.At(on.y, on.x), kFill) << on.x;
    }
}

TEST(DrawKit, TextIsTrimmedAndCutButOtherwiseDrawnAsItStands)
{
    const CString longText = "x" + CString(std::string(900, '\xD6')); // the cut falls inside a character
    test::TextRecorder recorder;
    Picture([&](CDC& dc) {
        const CRect rc(0, 0, 120, 30);
        EXPECT_EQ(DrawKit::DrawFormattedText(dc, rc, kFill, kTextLeft, " %.1f\t", 12.5), dc.GetTextExtent("12.5"));
        DrawKit::DrawFormattedText(dc, rc, kFill, kTextLeft, "%d ", -3);
        DrawKit::DrawLabel(dc, rc, kFill, kTextLeft, "5%s");
        DrawKit::DrawFormattedText(dc, rc, kFill, kTextLeft, "%s", longText.GetString());
        DrawKit::DrawFormattedTextAt(dc, 0, 0, kFill, " %d", 7);
        EXPECT_EQ(DrawKit::DrawTextInRect(dc, rc, kFill, kTextLeft, nullptr), CSize());
        DrawKit::DrawFormattedTextRight(dc, 10, 0, kFill, 100, " %d ", 8);
    });
    const test::Painted painted = recorder.Take();
    // A leading space and a trailing tab are dropped in the first string, but the second keeps its
    // trailing space. The label's "%s" is not read as a format. In the long text, 699 bytes are
    // the "x" and 698 more, an even number, so no two-byte character is split. The null text
    // leaves no entry.
    EXPECT_THAT(painted.Strings(), ElementsAre("12.5", "-3 ", "5%s", longText.View().substr(0, 699), " 7", "8"));
    // The right edge is the left one, 10, plus the width of 100.
    EXPECT_EQ(painted.items.back().rect.right, 110);

    // The ampersand must be drawn as it stands, not taken as the mark that underlines the next
    // letter.
    EXPECT_EQ(Picture([](CDC& dc) {
                  DrawKit::DrawLabel(dc, {0, 0, 120, 80}, kFill, DT_SINGLELINE, "S&P");
              }),
              Picture([](CDC& dc) { DrawKit::DrawTextAt(dc, 0, 0, kFill, "S&P"); }));
}

TEST(DrawKit, IconsAreDecodedOnceForAllKitsAndGoWithTheLast)
{
    int lookUps = 0;
    const auto find = QVN_INTERCEPT(FindResourceA, [&](auto real, HMODULE module, LPCSTR name, LPCSTR type) {
        ++lookUps;
        return real(module, name, type);
    });
    const auto icon = [](int number, int size) {
        // Each call builds and destroys its own kit, so the icons outlive it only while another
        // kit exists.
        return Picture([=](CDC& dc) { DrawKit().DrawImage(dc, 10, 20, size, size, number); });
    };
    {
        const DrawKit keeper;
        // Creating a kit loads nothing; the lookup waits until an icon is drawn.
        EXPECT_EQ(lookUps, 0);
        for (int number = kIconList; number <= kIconEye; ++number)
        {
            const test::Image natural = icon(number, 0);
            EXPECT_GT(natural.DistinctColors(), 1) << number;
            // At size 0 the icon takes its natural 14 by 14 pixels, and everything outside that
            // square must stay background.
            EXPECT_EQ(natural.Count(0) - natural.Crop({10, 20, 24, 34}).Count(0), 120 * 80 - 14 * 14) << number;
            // At size 28 this square lies beyond the natural size, so it has colours only if the
            // icon was really enlarged.
            EXPECT_GT(icon(number, 28).Crop({24, 34, 38, 48}).DistinctColors(), 1) << number;
        }
        // Seven icons were drawn twice each but looked up once.
        EXPECT_EQ(lookUps, 7);
        Picture([&](CDC& dc) { EXPECT_FALSE(keeper.DrawImage(dc, 0, 0, 12) || keeper.DrawImage(dc, 0, 0, 20)); });
    }
    icon(kIconHelp, 0);
    // The last kit took the icons with it, so this one is looked up again. The unknown numbers 12
    // and 20 added no lookup, or the count would be higher.
    EXPECT_EQ(lookUps, 8);
}

TEST(Fonts, TheFaceDecidesCharacterSetAndSmoothing)
{
    UINT smoothing = 0;
    // Replaces the system's answer, so the result does not depend on the smoothing set on the
    // machine that runs the test.
    const auto system = QVN_INTERCEPT(SystemParametersInfoA, [&](auto, UINT, UINT, PVOID answer, UINT) {
        *static_cast<UINT*>(answer) = smoothing;
        return TRUE;
    });
    const struct
    {
        const char* face;
        UINT smoothing;
        // The first two cases differ only in the system setting, which changes the quality and not
        // the character set. The last two differ in the face, and there the character set changes.
        int charset, quality;
    } cases[] = {{"微软雅黑", FE_FONTSMOOTHINGCLEARTYPE, ANSI_CHARSET, DEFAULT_QUALITY},
                 {"微软雅黑", FE_FONTSMOOTHINGSTANDARD, ANSI_CHARSET, NONANTIALIASED_QUALITY},
                 {"方正兰亭黑", FE_FONTSMOOTHINGSTANDARD, ANSI_CHARSET, NONANTIALIASED_QUALITY},
                 {"SYSTEM", FE_FONTSMOOTHINGCLEARTYPE, ANSI_CHARSET, ANTIALIASED_QUALITY},
                 {"宋体", FE_FONTSMOOTHINGCLEARTYPE, DEFAULT_CHARSET, ANTIALIASED_QUALITY}};
    CFont font;
    for (const auto& expected : cases)
    {
        smoothing = expected.smoothing;
        // The same font object is reused, so each call must replace the font from the case before.
        CreateAppFont(&font, expected.face, -13, FW_NORMAL, false);
        EXPECT_EQ(CFont::Describe(font).lfCharSet, expected.charset) << expected.face;
        EXPECT_EQ(CFont::Describe(font).lfQuality, expected.quality) << expected.face;
    }
}
} // namespace
