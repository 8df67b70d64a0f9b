#pragma once

#include "seasonal/SCLayout.h"

/// What the pointer is over. It follows from the pointer's place alone, so all that is drawn of it agrees.
struct SCHover
{
    enum class Area
    {
        None,
        MainChart,
        Comparison,
        Table,
    };

    static SCHover At(CPoint point, const SCLayout& layout, int startMonth);

    Area area = Area::None;
    CPoint point;
    bool crosshair = false; ///< between a chart's two axes; beside them, column and day are 0
    int column = 0;
    int day = 0; ///< from 0
    int tableRow = -1;
};

/// What the user has chosen to look at. None of it is saved.
struct SCView
{
    /// The toolbar's combos bring their own lists, so the unit opens none of these.
    enum class DropList
    {
        None,
        Years,
        StartMonth,
        EndMonth,
    };

    std::array<bool, kComparisonCurves> shownCurves{true, true, true, true};
    int selectedYear = 0; ///< an offset
    int selectedColumn = 0;
    int selectedTableRow = -1;
    SCHover hover;
    DropList dropList = DropList::None;
    int hotListRow = -1;

    /// Lets go of a year that is no longer compared.
    void LimitYears(int years);
};
