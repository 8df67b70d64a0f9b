#include "framework/GLSurface.h"
#include "support/Support.h"

#include <GL/gl.h>

namespace
{

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

/// A view wider than a frame may be, by a tenth, in a window that shows only its left part. Each paint clears the
/// frame to red, and its leftmost `kGreenColumns` columns to green.
class WideView : public testing::Test
{
protected:
    static constexpr int kHeight = 300;
    static constexpr CSize kSize{CGLSurface::kMaxFrameSide * 11 / 10, kHeight};
    static constexpr int kShownWidth = 200;
    static constexpr int kGreenColumns = 100;

    WideView()
    {
        window.onMessage = [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT)
                return std::nullopt;
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            Paint(paint.hdc);
            EndPaint(window, &paint);
            return 0;
        };
    }

    void Paint(HDC dc)
    {
        viewport = surface.Resize(kSize);
        const CGLSurface::Scope current(surface);
        const auto [origin, size] = viewport;
        glViewport(origin.x, origin.y, size.cx, size.cy);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, kGreenColumns, size.cy);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        surface.Present(dc);
    }

    test::TestWindow frame{kShownWidth, kHeight};
    test::TestWindow window{frame, CRect({}, kSize)};
    CGLSurface surface;
    CGLSurface::Viewport viewport;
};

TEST_F(WideView, IsDrawnAtTheLargestFrameOfItsShapeAndStretchedOverTheWholeView)
{
    ASSERT_TRUE(surface.Create(window));
    test::Repaint(window);
    EXPECT_EQ(viewport.size, CSize(CGLSurface::kMaxFrameSide, 273)); // 300 / 1.1
    EXPECT_EQ(viewport.origin, CPoint());

    const test::Image shown = test::Capture(window);
    for (const int y : {0, kHeight / 2, kHeight - 1})
    {
        // The green columns end at 110.
        EXPECT_EQ(shown.At(107, y), kGreen) << y;
        EXPECT_EQ(shown.At(113, y), kRed) << y;
    }
}

} // namespace
