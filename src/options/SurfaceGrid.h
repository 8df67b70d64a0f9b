#pragma once

#include "AxisRange.h"
#include "Vec3.h"

#include <functional>
#include <optional>
#include <vector>

/// A surface is drawn inside the cube that reaches this far from the origin along each axis.
inline constexpr float kBoxReach = 0.45f;

/// z = f(x, y) on a regular grid. Row i follows X and column j follows Y; both run from 0 to `Steps()`.
class SurfaceGrid
{
public:
    using Function = std::function<float(float x, float y)>;

    static constexpr int kMaxSteps = 20;

    /// No surface.
    SurfaceGrid() = default;
    /// A point without a value counts as 0. The z range is that of the points, unless one is given.
    SurfaceGrid(AxisRange x, AxisRange y, int steps, const Function& height, std::optional<AxisRange> z = {});

    int Steps() const { return m_steps; }
    const AxisRange& RangeX() const { return m_x; }
    const AxisRange& RangeY() const { return m_y; }
    const AxisRange& RangeZ() const { return m_z; }

    const Vec3& Point(int i, int j) const { return m_points[i * (m_steps + 1) + j]; }
    /// Where the point is drawn: each range fills the box, and a flat surface lies in its middle.
    Vec3 PointInBox(int i, int j) const;

private:
    int m_steps = 0;
    AxisRange m_x;
    AxisRange m_y;
    AxisRange m_z;
    std::vector<Vec3> m_points;
};
