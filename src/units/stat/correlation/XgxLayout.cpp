#include "correlation/XgxLayout.h"

#include "HostBridge.h"
#include "toolbar/ToolbarRow.h"

namespace
{
constexpr CSize kCell(120, 30);
constexpr int kToolbarHeight = 30;
constexpr int kPlanRowHeight = 20;

/// The size of the host's code-input box, which does not follow the display scale.
constexpr CSize kBox(288, 340);
/// From the top of a cell to the bottom of a box that hangs below it.
constexpr int kBoxReach = 373;

/// The box lies above or below the cell, and lines up with the cell's right edge when it opens to the left.
CodeInputBlock PlaceBox(const CWnd& unit, const CRect& cell, bool toTheLeft, bool above)
{
    const CRect screen = unit.ClientToScreen(cell);
    if (!toTheLeft)
        return host::CodeInputAt({screen.left, above ? screen.top - kBox.cy : screen.bottom});
    CodeInputBlock block = host::CodeInputAt({});
    block.right = screen.right;
    block.bottom = above ? screen.top : screen.top + kBoxReach;
    return block;
}
} // namespace

XgxLayout::XgxLayout(const CUnitWnd& unit, const CRect& client, int planCount, bool showLegend)
    : area(client), grid(client), cell(unit.Scale(kCell.cx), unit.Scale(kCell.cy))
{
    const int margin = unit.Scale(ToolbarRow::kMargin);
    ToolbarRow row(unit, margin);
    period = row.Next(5, 45);
    range = row.Next(5, 305);
    startDate = row.Next(5, 85);
    dash = row.Next(0, 20);
    endDate = row.Next(0, 80);
    plan = row.Next(5, 105);
    planList.SetRect(plan.left, plan.bottom, plan.right, plan.bottom + unit.Scale(kPlanRowHeight) * planCount);
    saveAs = row.Next(5, 65);
    deletePlan = row.Next(5, 65);
    clear = row.Next(55, 115);
    exportCsv = row.Next(5, 65);
    // At a large scale even the smallest unit can be too narrow, and the help button must not cover another.
    help = row.HelpButton(std::max(area.right, row.Next(5, 50).right));
    if (showLegend)
        legend.SetRect(help.left - unit.Scale(335), help.top, help.left - unit.Scale(15), unit.Scale(25));
    grid.top += unit.Scale(kToolbarHeight) + margin;
}

/// The point and the unit's area are both taken on the screen, so that the side does not depend on where the pane lies.
CodeInputBlock PlaceAddBox(const CWnd& unit, const XgxLayout& layout, CPoint point)
{
    const CPoint screen = unit.ClientToScreen(point);
    const CPoint limit = unit.ClientToScreen(layout.area).BottomRight() - kBox;
    if (screen.x == limit.x || screen.y == limit.y)
        return host::CodeInputAt({}); // the host chooses
    return PlaceBox(unit, layout.CellRect(layout.CellAt(point)), screen.x > limit.x, screen.y > limit.y);
}

CodeInputBlock PlaceReplaceBox(const CWnd& unit, const XgxLayout& layout, CPoint point)
{
    const CPoint screen = unit.ClientToScreen(point);
    const CPoint middle = unit.ClientToScreen(layout.area).CenterPoint();
    const bool offMiddle = screen.x != middle.x && screen.y != middle.y;
    CodeInputBlock block = PlaceBox(unit, layout.CellRect(layout.CellAt(point)), offMiddle && screen.x > middle.x,
                                    offMiddle && screen.y > middle.y);
    block.flag20 = 0;
    return block;
}
