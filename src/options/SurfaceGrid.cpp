/*
 * Samples a function once, at construction, and later maps the stored points into the drawing cube
 * on request.
 */
#include "SurfaceGrid.h"

#include <algorithm>

namespace
{
float StepValue(const AxisRange& range, int step, int steps)
{
    return static_cast<float>(range.min + range.Span() * step / steps);
}

/// In double precision, because the scale of a very narrow range, such as a far option's Gamma, overflows a float.
float ToBox(float value, const AxisRange& range)
{
    // A flat surface has no span to divide by; its points land at 0.
    if (range.IsEmpty())
        return value - range.min;
    const double middle = range.min + range.Span() / 2;
    // For a range of 10 to 20, the value 20 becomes 5 * 2 * 0.45 / 10 = 0.45, the cube's face.
    return static_cast<float>((value - middle) * 2 * kBoxReach / range.Span());
}
} // namespace

SurfaceGrid::SurfaceGrid(AxisRange x, AxisRange y, int steps, const Function& height, std::optional<AxisRange> z)
    : m_steps(std::clamp(steps, 0, kMaxSteps)), m_x(x), m_y(y)
{
    // The minmax below needs at least one point.
    if (m_steps == 0)
        return;
    for (int i = 0; i <= m_steps; ++i)
    {
        // Y must be the inner loop, because Point() looks up i * (steps + 1) + j.
        for (int j = 0; j <= m_steps; ++j)
        {
            const float atX = StepValue(x, i, m_steps);
            const float atY = StepValue(y, j, m_steps);
            m_points.push_back({atX, atY, ModelValueOrZero(height(atX, atY))});
        }
    }
    const auto [lowest, highest] = std::ranges::minmax(m_points, {}, &Vec3::z);
    m_z = z.value_or(AxisRange{lowest.z, highest.z});
}

Vec3 SurfaceGrid::PointInBox(int i, int j) const
{
    const Vec3& point = Point(i, j);
    return {ToBox(point.x, m_x), ToBox(point.y, m_y), ToBox(point.z, m_z)};
}
