#pragma once

#include "UnitWnd.h"
#include "regression/HGSettings.h"

/// The charts' own rows and offsets are pixels at every DPI.
struct ScatterAreas
{
    CRect chart;
    CRect title;
    CRect plot;
    CRect ticks;  ///< below the plot: the distribution of X
    CRect labels; ///< left of the plot: the values of Y, then their distribution
    CRect values; ///< the values of X
    CRect rest;
};

struct LineChartAreas
{
    CRect labels;
    CRect title;
    CRect plot;
    CRect times;
};

/// The rectangles of a regression unit. Those of what is not shown are empty.
struct HGLayout
{
    /// Design sizes.
    static constexpr CSize kMinSize{1350, 500};
    static constexpr int kMinWidthForPanel = 1650;
    static constexpr int kPanelRowHeight = 20;

    struct Variable
    {
        CRect label;
        CRect code;
        CRect multiplier;
        CRect times;
        CRect priceKind;
        CRect link; ///< in the statistics panel
    };

    struct Period
    {
        CRect legend;
        CRect check;
        CRect dates;
        ScatterAreas scatter;
        LineChartAreas lines;
    };

    HGLayout() = default;
    HGLayout(const CUnitWnd& unit, const CRect& client, const HGSettings& settings, bool withPanel);

    std::array<Variable, 2> variables;
    std::array<Period, 2> periods;
    CRect swap;
    CRect barPeriodLabel;
    CRect barPeriod;
    CRect reset;
    CRect help;
    CRect dataKindLabel;
    CRect dataKind;
    CRect overlapLegend;
    CRect overlap;
    CRect chartArea;
    CRect panel;

private:
    void LayoutRow1(const CUnitWnd& unit, int width);
    void LayoutRow2(const CUnitWnd& unit);
    void LayoutPanel(const CUnitWnd& unit);
    void LayoutCharts(const CUnitWnd& unit, const HGSettings& settings);
};
