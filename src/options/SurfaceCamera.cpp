/*
 * Keeps the eye on a circle around the vertical axis, where a drag sideways turns it and a drag
 * down raises it, within limits.
 */
#include "SurfaceCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr int kFullTurn = 360;
constexpr int kQuadrants = 4;
constexpr int kFirstQuadrantStart = 143;
constexpr float kOrbitRadius = 1.5f;
constexpr float kElevationPerPixel = 0.03f;
constexpr float kElevationLimit = 2;

int WithinOneTurn(int degrees)
{
    return (degrees % kFullTurn + kFullTurn) % kFullTurn;
}
} // namespace

void SurfaceCamera::Turn(int dx, int dy)
{
    m_azimuth = WithinOneTurn(m_azimuth + dx);
    m_elevation = std::clamp(m_elevation + kElevationPerPixel * dy, -kElevationLimit, kElevationLimit);
}

Vec3 SurfaceCamera::Eye() const
{
    const float angle = m_azimuth * 2 * std::numbers::pi_v<float> / kFullTurn;
    return {kOrbitRadius * std::cos(angle), m_elevation, kOrbitRadius * std::sin(angle)};
}

int SurfaceCamera::Quadrant() const
{
    // The reset azimuth of 90 gives -53, wrapped to 307, and 307 * 4 / 360 is 3. Even 359 gives 3,
    // so the result can index a table of four.
    return WithinOneTurn(m_azimuth - kFirstQuadrantStart) * kQuadrants / kFullTurn;
}
