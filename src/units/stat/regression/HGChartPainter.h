#pragma once

#include "framework/DC.h"
#include "regression/HGLayout.h"
#include "regression/HGPalette.h"
#include "regression/ScatterPlot.h"

/// Draws the charts of one period, which has at least one pair. It lives for one paint.
struct HGChartPainter
{
    /// Grid, frames and axis values. Of two periods that share a plot, only the first has them.
    void DrawGrid() const;
    void DrawAxes(int rightLimit) const;
    /// The fitted line and the markers.
    void DrawPairs(const ScatterPlot& plot) const;
    void DrawDistributions() const;
    /// The fit and the pair at `cursor`.
    void DrawCaption(const CRect& rc, int cursor) const;
    /// Both series over time. The captions are by `HGAxis`.
    void DrawLineChart(const std::array<CString, 2>& captions) const;

    CDC& dc;
    const CUnitWnd& unit;
    const HGSettings& settings;
    const HGPalette& palette;
    const PairedSample& sample;
    const ScatterAreas& scatter;
    const LineChartAreas& lines;
    COLORREF colour;

private:
    CString FormatValue(double value) const;
    void DrawText(const CRect& rc, COLORREF textColour, UINT flags, const CString& text) const;
    void DrawGridLine(int x1, int y1, int x2, int y2) const;
    void DrawBox(double left, double top, double right, double bottom) const;
    void DrawMarkers(std::span<const CPoint> markers) const;
    void DrawTimeLabels() const;
    void DrawValueScales() const;
    void DrawSeries(const ValueSeries& series, COLORREF lineColour) const;
};
