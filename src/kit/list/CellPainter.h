#pragma once

#include "drawing/MemDC.h"

#include <optional>

/// Everything that shows in one cell, or in one row that spans all columns.
struct CellLook
{
    CString text;
    UINT format = DT_LEFT;
    int indent = 0;
    COLORREF textColour = 0;
    COLORREF background = 0;
    COLORREF gridColour = 0;
    // The top edge always has a grid line.
    bool leftLine = false;
    bool rightLine = false;
    bool bottomLine = false;
    std::optional<bool> checked; ///< empty for no check box
    COLORREF checkColour = 0;
};

/// Paints cells without flicker, all through the same buffer.
class CellPainter
{
public:
    void Paint(CDC& target, const CRect& rect, const CellLook& look, HFONT font);
    /// Frees the buffer until the next cell.
    void Release() { m_dc.Release(); }

private:
    bool Reserve(HDC target, CSize size);

    OffscreenDC m_dc;
};
