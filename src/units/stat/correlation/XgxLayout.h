#pragma once

#include "UnitWnd.h"
#include "qvnrun/Records.h"

/// The screen column and row of a cell; (0, 0) is the corner.
struct XgxCell
{
    int column;
    int row;

    bool operator==(const XgxCell&) const = default;
};

/// The rectangles of a correlation unit, in client coordinates.
struct XgxLayout
{
    XgxLayout() = default;
    XgxLayout(const CUnitWnd& unit, const CRect& client, int planCount, bool showLegend);

    /// Only whole cells count.
    int Columns() const { return grid.Width() / cell.cx; }
    int Rows() const { return grid.Height() / cell.cy; }
    CRect CellRect(XgxCell at) const { return {CPoint(cell.cx * at.column, grid.top + cell.cy * at.row), cell}; }
    XgxCell CellAt(CPoint point) const { return {point.x / cell.cx, (point.y - grid.top) / cell.cy}; }

    CRect area;
    CRect period;
    CRect range;
    CRect startDate;
    CRect dash;
    CRect endDate;
    CRect plan;
    CRect planList;
    CRect saveAs;
    CRect deletePlan;
    CRect clear;
    CRect exportCsv;
    CRect help;
    CRect legend; ///< empty when it is not shown
    CRect grid;
    CSize cell{1, 1};
};

/// Requests for the host's code-input box beside the cell at a client point: to add an entry, and to replace one.
CodeInputBlock PlaceAddBox(const CWnd& unit, const XgxLayout& layout, CPoint point);
CodeInputBlock PlaceReplaceBox(const CWnd& unit, const XgxLayout& layout, CPoint point);
