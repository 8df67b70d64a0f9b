#pragma once

#include "UnitWnd.h"

/// Lays the items of a toolbar row out from left to right. Distances are design sizes.
class ToolbarRow
{
public:
    static constexpr int kHeight = 22;
    static constexpr int kMargin = 5;
    /// Widths of the help button: the usual one, and the one of the futures curves.
    static constexpr int kHelpWidth = 40;
    static constexpr int kWideHelpWidth = 50;

    ToolbarRow(const CUnitWnd& unit, int top) : m_unit(unit), m_last(0, top, 0, top + unit.Scale(kHeight)) {}

    /// Both edges are measured from the right edge of the item before.
    CRect Next(int left, int right) { return NextInPixels(m_unit.Scale(left), m_unit.Scale(right)); }
    CRect NextInPixels(int left, int right)
    {
        m_last.SetRect(m_last.right + left, m_last.top, m_last.right + right, m_last.bottom);
        return m_last;
    }

    /// The place of the help button in a unit of this width, a margin from its right edge.
    CRect HelpButton(int width, int buttonWidth = kHelpWidth) const
    {
        return {width - m_unit.Scale(kMargin + buttonWidth), m_last.top, width - m_unit.Scale(kMargin), m_last.bottom};
    }

private:
    const CUnitWnd& m_unit;
    CRect m_last;
};

/// From the left edge of `first` to the right edge of `last`.
constexpr CRect SpanOf(const CRect& first, const CRect& last)
{
    return {first.left, last.top, last.right, last.bottom};
}
