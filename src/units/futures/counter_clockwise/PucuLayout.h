#pragma once

#include "counter_clockwise/PucuCurve.h"
#include "framework/Geometry.h"

#include <array>

/// Where the parts of the counter-clockwise unit lie. A unit that is too small for them shows their top left.
struct PucuLayout
{
    PucuLayout() = default;
    PucuLayout(CSize client, int dpi);

    CRect title;
    CRect settingsIcon;
    CRect helpIcon;
    CRect plot;
    CRect dateRow;
    CRect averagesRow;
    /// By state.
    std::array<CRect, kPucuDirectionCount> arrows;
    std::array<CRect, kPucuStateCount> labels;

private:
    /// `origin` lies above the top arrow's left end, at the top of the compass.
    void PlaceCompass(CPoint origin);
    int Scale(int value) const;

    int m_dpi = 0;
};
