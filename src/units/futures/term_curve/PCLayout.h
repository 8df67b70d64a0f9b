#pragma once

#include "UnitWnd.h"

/// The rectangles of the term-curve unit.
struct PCLayout
{
    static constexpr CSize kMinSize{1000, 500};

    PCLayout() = default;
    PCLayout(const CUnitWnd& unit, const CRect& whole);

    CRect client; ///< no smaller than `kMinSize`
    CRect title, priceKind, caption, lookbacks, custom, setDates, exportData, help;
    CRect chart; ///< all below the toolbar
    CRect legend, plot;
    CRect firstPickerCell;
    CSize tipRow;
};
