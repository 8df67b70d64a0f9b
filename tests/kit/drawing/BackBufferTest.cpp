/*
 * Checks two ways of drawing off screen by comparing the pixels that reach a canvas. `CMemDC`
 * collects drawing and copies it when it is destroyed, so its scope decides when the target
 * changes. `BackBuffer` keeps a still picture between paints and draws a moving overlay over it;
 * the fixture holds one buffer, canvas and client area across paints and counts in `m_stills` how
 * often the still painter runs.
 */
#include "drawing/BackBuffer.h"

#include "support/Support.h"

namespace
{
constexpr COLORREF kUntouched = RGB(1, 2, 3);
constexpr COLORREF kBack = RGB(40, 40, 40);
constexpr COLORREF kStill = RGB(0, 200, 0);
constexpr COLORREF kOverlay = RGB(200, 0, 0);

TEST(MemDC, CopiesTheClipBoxAtTheEndInAnyMappingMode)
{
    for (const CSize scale : {CSize(1, 1), CSize(2, 2), CSize(2, -2)})
    {
        const auto picture = [&](bool buffered) {
            const test::Canvas canvas(100, 100, kUntouched);
            CDC target(canvas.Dc());
            SetMapMode(target, MM_ANISOTROPIC);
            SetViewportExtEx(target, scale.cx, scale.cy, nullptr);
            // With a negative scale y grows upwards, so the origin moves to the bottom edge to
            // keep the drawing on the canvas.
            SetViewportOrgEx(target, 0, scale.cy < 0 ? 100 : 0, nullptr);
            target.IntersectClipRect({10, 10, 40, 30});
            if (buffered)
            {
                target.SetBkColor(kBack);
                CMemDC dc(target);
                dc.FillSolidRect({15, 12, 20, 18}, kStill);
                // The canvas still has one colour here, because nothing is copied until `dc` goes
                // out of scope. The pixels are read after that.
                EXPECT_EQ(canvas.Pixels().DistinctColors(), 1);
            }
            else
            {
                target.FillSolidRect({0, 0, 50, 50}, kBack);
                target.FillSolidRect({15, 12, 20, 18}, kStill);
            }
            return canvas.Pixels();
        };
        EXPECT_EQ(picture(true), picture(false)) << scale.cx << ',' << scale.cy;
    }
}

TEST(MemDC, DrawsOnAPrinterDirectlyAndLeavesItAlive)
{
    const auto printer = QVN_INTERCEPT(GetDeviceCaps, [](auto, HDC, int) { return DT_RASPRINTER; });
    const test::Canvas canvas(20, 20);
    CDC target(canvas.Dc());
    // The temporary ends with this statement, so the next line checks the target after its
    // destructor has run.
    EXPECT_EQ(CMemDC(target).GetSafeHdc(), canvas.Dc());
    EXPECT_EQ(GetObjectType(canvas.Dc()), DWORD{OBJ_MEMDC});
}

class BackBufferTest : public testing::Test
{
protected:
    /// Paints the part `clip`, with the overlay's mark at `x`.
    test::Image Paint(const CRect& clip, int x)
    {
        CDC target(m_canvas.Dc());
        const ScopedDCState state(target);
        target.IntersectClipRect(clip);
        m_buffer.Paint(
            target, m_client, {kBack},
            [&](CDC& dc) {
                ++m_stills;
                dc.FillSolidRect({20, 20, 180, 40}, kStill);
                dc.IntersectClipRect({0, 0, 1, 1}); // must not outlast the painter
            },
            [&](CDC& dc) {
                dc.FillSolidRect({x, 0, x + 1, 100}, kOverlay);
            });
        return m_canvas.Pixels();
    }

    static constexpr CRect kAll{0, 0, 200, 100};
    test::Canvas m_canvas{200, 100, kUntouched};
    CRect m_client = kAll;
    BackBuffer m_buffer;
    int m_stills = 0;
};

TEST_F(BackBufferTest, DrawsTheStillPictureOnlyWhenItIsStaleOrMoreIsVisible)
{
    EXPECT_EQ(Paint({50, 10, 100, 60}, 60).At(10, 10), kUntouched);
    Paint(kAll, 60);
    // The first paint covered just a part, so the full one had to draw the still picture again.
    EXPECT_EQ(m_stills, 2);

    const test::Image moved = Paint({30, 0, 150, 100}, 70);
    EXPECT_EQ(m_stills, 2);
    EXPECT_EQ(CRect(moved.BoundsOf(kOverlay)), CRect(70, 0, 71, 100));
    // The still bar is 160 by 20 pixels, and the overlay hides one column of it.
    EXPECT_EQ(moved.Count(kStill), 159 * 20);

    m_buffer.Discard();
    Paint({0, 0, 5, 5}, 70);
    EXPECT_EQ(Paint(kAll, 70), moved);
    // After `Discard`, the paint of 5 by 5 pixels already renews the still picture for the full
    // paint too, which makes three and not four.
    EXPECT_EQ(m_stills, 3);

    m_client.right = 500;
    Paint(kAll, 70);
    EXPECT_EQ(m_stills, 4);
}

TEST_F(BackBufferTest, BuffersOnlyWhatIsVisibleAndPaintsEvenWithoutMemory)
{
    m_client = {0, 0, 30000, 30000};
    bool refuse = false;
    const auto bitmaps = QVN_INTERCEPT(CreateCompatibleBitmap, [&](auto real, HDC dc, int width, int height) {
        // The client area is 30000 pixels each way, but a bitmap may be no larger than the canvas
        // of 200 by 100.
        EXPECT_LE(width * height, 200 * 100);
        return refuse ? nullptr : real(dc, width, height);
    });
    const test::Image buffered = Paint(kAll, 60);
    // Leaves the overlay at 70, so that the last comparison cannot succeed on pixels left over
    // from the first paint.
    Paint(kAll, 70);

    refuse = true;
    m_client = kAll;
    m_buffer.Discard();
    Paint({0, 0, 100, 100}, 60);
    EXPECT_EQ(Paint(kAll, 60), buffered);
}
} // namespace
