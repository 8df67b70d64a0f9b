#pragma once

#include "framework/Geometry.h"

/// Where the parts of the option volatility unit lie, in pixels that are never scaled.
struct VSLayout
{
    /// A check box and the label after it.
    struct Check
    {
        CRect box;
        CRect label;
    };

    VSLayout() = default;
    VSLayout(CSize client, bool showStrikeBox);

    CRect tabBar;

    CRect header;
    CRect name;
    CRect code;
    CRect quote;
    CRect date;
    CRect timeList;
    CRect exportCell;

    CRect toolbar;
    CRect axisKindLabel;
    CRect axisKinds;
    CRect termLabel;
    CRect termKinds;
    CRect modelLabel;
    CRect models;
    Check synthetic;
    Check strike; ///< empty while it is not shown
    CRect priceKinds;

    CRect body;
};
