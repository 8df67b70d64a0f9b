/*
 * Computes fixed rows of cells from the client size, with one free pixel row between the tab bar,
 * the header, the toolbar and the body.
 */
#include "VSLayout.h"

namespace
{
constexpr CRect HeaderCell(int left, int right)
{
    return {left, 37, right, 59};
}

constexpr CRect ToolbarCell(int left, int right)
{
    return {left, 69, right, 91};
}

constexpr VSLayout::Check CheckAt(int left)
{
    return {{left, 72, left + 15, 88}, ToolbarCell(left + 15, left + 75)};
}
} // namespace

VSLayout::VSLayout(CSize client, bool showStrikeBox)
{
    const int right = client.cx;
    tabBar = {8, 0, right, 32};

    header = {0, 33, right, 64};
    name = HeaderCell(8, 88);
    code = HeaderCell(108, 188);
    quote = HeaderCell(208, right);
    // These three are placed from the right edge: in a client 1000 wide, the date spans 795 to
    // 895.
    date = HeaderCell(right - 205, right - 105);
    timeList = HeaderCell(right - 100, right - 40);
    exportCell = HeaderCell(right - 35, right - 5);

    toolbar = {0, 65, right, 96};
    axisKindLabel = ToolbarCell(8, 88);
    axisKinds = ToolbarCell(88, 268);
    termLabel = ToolbarCell(278, 318);
    termKinds = ToolbarCell(318, 398);
    modelLabel = ToolbarCell(408, 448);
    models = ToolbarCell(448, 628);
    synthetic = CheckAt(648);
    if (showStrikeBox)
        strike = CheckAt(738);
    // The price kinds follow the last check shown: its label ends at 723 without the strike box
    // and at 813 with it, so they start at 748 or 838.
    const int checksEnd = (showStrikeBox ? strike : synthetic).label.right;
    priceKinds = ToolbarCell(checksEnd + 25, checksEnd + 225);

    body = {0, 97, right, client.cy};
}
