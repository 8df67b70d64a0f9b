#include "GLText.h"

#include "framework/GLSurface.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <vector>

namespace
{

constexpr int kWidth = 200;
constexpr int kHeight = 100;

/// A view of one model unit a pixel, its origin in the lower left corner.
class GLTextView : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(surface.Create(window));
        surface.Resize({kWidth, kHeight});
        scope.emplace(surface);
        ASSERT_TRUE(*scope);
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kWidth, 0, kHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        text.SelectGLFont(-24, ANSI_CHARSET, "Arial");
    }

    /// The lit pixels of each column after the text is drawn from that point.
    std::vector<int> InkAfterDrawing(const Vec3& at)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1, 1, 1);
        text.DrawGLTextAt(at, "8888");
        std::vector<std::uint8_t> pixels(kWidth * kHeight);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<int> columns(kWidth);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                columns[x] += pixels[y * kWidth + x] > 128;
        return columns;
    }

    static int Sum(const std::vector<int>& columns, int from, int to)
    {
        int sum = 0;
        for (int x = from; x < to; ++x)
            sum += columns[x];
        return sum;
    }

    test::TestWindow window{kWidth, kHeight};
    CGLSurface surface;
    std::optional<CGLSurface::Scope> scope;
    GLText text;
};

TEST_F(GLTextView, ATextThatStartsOutsideTheViewShowsWhatLiesInside)
{
    const std::vector<int> inside = InkAfterDrawing({40, 40, 0});
    const int whole = Sum(inside, 0, kWidth);
    ASSERT_GT(whole, 100);
    const auto lit = [](int n) { return n > 0; };
    const int firstInk = static_cast<int>(std::ranges::find_if(inside, lit) - inside.begin());
    const int lastInk =
        kWidth - static_cast<int>(std::ranges::find_if(inside.rbegin(), inside.rend(), lit) - inside.rbegin());

    // Moved 20 pixels to the left of the view, the text loses its first 20 columns and keeps the rest in place.
    const std::vector<int> left = InkAfterDrawing({-20, 40, 0});
    EXPECT_EQ(Sum(left, 0, kWidth), Sum(inside, 60, kWidth));
    EXPECT_EQ(left[lastInk - 60 - 1], inside[lastInk - 1]);

    // Below the view, only what rises above the bottom edge shows.
    const std::vector<int> below = InkAfterDrawing({40, -8, 0});
    EXPECT_GT(Sum(below, 0, kWidth), 0);
    EXPECT_LT(Sum(below, 0, kWidth), whole);
    EXPECT_GT(Sum(below, firstInk, lastInk), 0);

    // Wholly outside, or beyond the far plane: nothing.
    EXPECT_EQ(Sum(InkAfterDrawing({-1000, 40, 0}), 0, kWidth), 0);
    EXPECT_EQ(Sum(InkAfterDrawing({-20, 40, -5}), 0, kWidth), 0);
}

TEST_F(GLTextView, LeavesTheMatricesAsTheyWere)
{
    const auto matrices = [] {
        std::array<GLfloat, 32> both{};
        glGetFloatv(GL_PROJECTION_MATRIX, both.data());
        glGetFloatv(GL_MODELVIEW_MATRIX, both.data() + 16);
        return both;
    };
    const auto before = matrices();
    InkAfterDrawing({-20, 40, 0});
    EXPECT_EQ(matrices(), before);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

} // namespace
