#pragma once

#include <windows.h>

#include <optional>
#include <vector>

/// How one cell of an extended list looks. Its text is in the list view.
struct XLISTCTRLDATA
{
    COLORREF textColour = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF background = GetSysColor(COLOR_WINDOW);
    std::optional<bool> checked; ///< empty in a cell without a check box
    bool colourSet = false;
    BYTE format = DT_RIGHT;
};

/// A row's item data. No two rows of a list ever have the same, and none has 0.
using RowId = LPARAM;

/// What an extended list knows about a row beyond its texts.
struct ListRow
{
    RowId id = 0;
    /// One for each column that the list had when the row was inserted; never empty.
    std::vector<XLISTCTRLDATA> cells;
    int sortPosition = 0;   ///< the row's index before the last sort
    int cachedPosition = 0; ///< where the indexes look first
    int key = 0;
    int userValue = 0;
    BYTE userFlag = 0;
    bool enabled = true;
    bool highlighted = false;
    bool greyed = false;
    bool spanning = false; ///< drawn as one text across all columns, neither sorted nor exported
};
