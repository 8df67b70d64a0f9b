#pragma once

#include "DisplayScale.h"
#include "framework/Geometry.h"
#include "point_figure/PMModel.h"

/// A cell of the grid on the screen: columns count leftwards from its right edge, rows downwards, both from 1.
struct PMCell
{
    int column;
    int row;
};

/// A place on the chart, which stays with its marks however the view moves.
struct PMPlace
{
    int displayColumn;
    int boxIndex;
};

struct PMTrendLine
{
    PMPlace start;
    PMPlace end;
};

/// Which part of the chart the grid shows, and how large. After any change, `Arrange` must run before the next use.
class PMView
{
public:
    explicit PMView(int dpi = kDesignDpi);

    /// A design size at the window's DPI.
    int Scale(int value) const { return ScaleByDpi(kDesignDpi, m_dpi, value); }

    void Zoom(bool in);
    void Scroll(bool forward) { m_rightmost += forward ? 1 : -1; }
    /// By the whole boxes in a distance of pixels. False when that is none.
    bool Pan(CSize distance);
    /// Goes back to the newest column, and keeps the zoom.
    void Reset(int columnCount);
    /// Lays the grid out, bounds the scrolling, and brings the columns in view to its middle or, if too tall, its foot.
    void Arrange(CSize client, std::span<const PMDisplayColumn> columns);

    /// Whether the user has scrolled or panned since the last reset.
    bool IsMoved() const { return m_moved; }
    const CRect& Grid() const { return m_grid; }
    int BoxPixels() const { return m_boxPixels; }
    /// The whole cells that fit into the grid.
    CSize WholeCells() const { return {m_grid.Width() / m_boxPixels, m_grid.Height() / m_boxPixels}; }

    PMCell CellAt(CPoint point) const;
    PMPlace PlaceOf(PMCell cell) const;
    PMCell CellOf(PMPlace place) const;
    CRect RectOf(PMCell cell) const;

private:
    int m_dpi;
    int m_boxPixels;
    CRect m_grid;
    int m_rightmost = 0; ///< the display column in the second cell from the right, before panning
    int m_topBox = 0;    ///< the box index of the first row, before panning
    CSize m_pan;         ///< in boxes
    bool m_moved = false;
};
