#pragma once

#include "UnitWnd.h"
#include "volatility/Volatility.h"

/// The rectangles of a volatility unit.
struct HVLayout
{
    /// A design size.
    static constexpr CSize kMinSize{1000, 500};

    HVLayout() = default;
    HVLayout(const CUnitWnd& unit, const CRect& area);

    CRect client;

    // The first toolbar row
    CRect code;
    CRect barPeriod;
    CRect range;
    CRect dateStart;
    CRect dateEnd;
    CRect help;

    // The second
    CRect labelHV;
    std::array<CRect, kWindowCount> windowEdits;
    CRect priceKind;
    CRect labelNhxs;
    CRect nhxs;
    CRect overlay;

    CRect readout; ///< from the chart's left edge to the table
    CRect chart;
    CRect leftPanel; ///< all that moves with the crosshair

    CRect table;
    CRect freq;
    std::array<CRect, kWindowCount> selBoxes;
    std::array<CRect, kWindowCount> selLabels;
    CRect bins;
    CRect freqPlot; ///< the frame of the bars

private:
    void LayoutToolbar(const CUnitWnd& unit);
    void LayoutFrequencyPanel(const CUnitWnd& unit);
};
