#pragma once

#include "framework/DC.h"
#include "framework/Presses.h"
#include "term_curve/PCPalette.h"
#include "term_curve/Varieties.h"

#include <optional>

/// The table of varieties that drops over the chart: a column for each exchange, under a row of headings.
class VarietyPicker
{
public:
    void Load() { LoadVarietyList(m_groups); }
    void Place(const CRect& firstHeading) { m_firstHeading = firstHeading; }
    CRect GetArea() const;

    bool IsOpen() const { return m_open; }
    void Open()
    {
        framework::PressOpens();
        m_open = true;
    }
    /// Closes the table, and answers the variety at `point` if there is one.
    std::optional<FuturesVarietyEntry> CloseAt(POINT point);

    /// Highlights the variety under the pointer, if any. Answers whether that changed the picture.
    bool Hover(std::optional<CPoint> pointer);
    /// Nothing while it is closed.
    void Draw(CDC& dc, const PCPalette& palette) const;

private:
    struct Cell
    {
        int column;
        int row; ///< -1 is the heading

        bool operator==(const Cell&) const = default;
    };

    CRect RectOf(Cell cell) const;
    std::optional<Cell> VarietyCellAt(POINT point) const;
    void DrawColumn(CDC& dc, const PCPalette& palette, int column) const;

    std::array<VarietyGroup, 5> m_groups{{{47, "中证"}, {28, "郑州"}, {29, "大连"}, {30, "上海"}, {66, "广州"}}};
    CRect m_firstHeading;
    bool m_open = false;
    std::optional<Cell> m_hover;
};
