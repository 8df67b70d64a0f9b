#pragma once

#include "framework/Geometry.h"

/// The pixels that the controls beside or above a surface view take.
inline constexpr CSize kControlsSize(550, 105);

struct ViewPlacement
{
    CRect view;
    bool besideControls;
};

/// Beside the controls in a wide and flat area, otherwise below them.
constexpr ViewPlacement PlaceView(CRect area, CSize controls = kControlsSize)
{
    const bool beside = area.Width() >= 2 * area.Height() && area.Width() >= controls.cx * 3 / 2;
    if (beside)
        area.left += controls.cx;
    else
        area.top += controls.cy;
    return {area, beside};
}
