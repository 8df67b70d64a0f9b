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

TEST_F(GLTextView, ATextThatCrossesAnEdgeOfTheViewIsMovedInsideWhole)
{
    const std::vector<int> inside = InkAfterDrawing({40, 40, 0});
    const int whole = Sum(inside, 0, kWidth);
    ASSERT_GT(whole, 100);
    const auto lit = [](int n) { return n > 0; };
    const auto firstInk = [&](const std::vector<int>& columns) {
        return static_cast<int>(std::ranges::find_if(columns, lit) - columns.begin());
    };
    const auto lastInk = [&](const std::vector<int>& columns) {
        return kWidth -
               static_cast<int>(std::ranges::find_if(columns.rbegin(), columns.rend(), lit) - columns.rbegin());
    };

    // Started 20 pixels left of the view, the text is drawn whole from its left edge: the same columns, 40 further
    // left.
    const std::vector<int> left = InkAfterDrawing({-20, 40, 0});
    EXPECT_EQ(Sum(left, 0, kWidth), whole);
    EXPECT_EQ(firstInk(left), firstInk(inside) - 40);
    EXPECT_EQ(left[firstInk(left)], inside[firstInk(inside)]);

    // Reaching past the right or the bottom edge, it is whole too, and within the view.
    const std::vector<int> right = InkAfterDrawing({kWidth - 10, 40, 0});
    EXPECT_EQ(Sum(right, 0, kWidth), whole);
    EXPECT_LE(lastInk(right), kWidth);
    EXPECT_EQ(Sum(InkAfterDrawing({40, -8, 0}), 0, kWidth), whole);

    // Wholly outside, or beyond the far plane: nothing.
    EXPECT_EQ(Sum(InkAfterDrawing({-1000, 40, 0}), 0, kWidth), 0);
    EXPECT_EQ(Sum(InkAfterDrawing({40, 40, -5}), 0, kWidth), 0);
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
