#pragma once

#include "Vec3.h"

/// The eye that circles a surface.
class SurfaceCamera
{
public:
    /// Follows a drag of so many pixels to the right and down.
    void Turn(int dx, int dy);

    Vec3 Eye() const;
    /// 0 to 3: the side from which the box is seen, and so the edges that are free for tick labels.
    int Quadrant() const;

private:
    int m_azimuth = 90; ///< degrees, 0 to 359
    float m_elevation = 1;
};
