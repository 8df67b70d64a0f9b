/*
 * Paints the seasonal unit in two passes: a still picture, and an overlay that follows the
 * pointer. Both read everything from one scene, which the painter refers to but doesn't copy, so
 * the scene must outlive it. Parts that need values are drawn only once the study is loaded, while
 * labels, frames and the drop list don't wait for it. Later calls paint over earlier ones, so
 * their order matters.
 */
#include "seasonal/SCPainter.h"

namespace
{
constexpr int kDotStep = 4;
} // namespace

// The remaining references bind to parts of `m_scene` in their default initialisers, so `m_scene`
// must stay declared before them.
SCPainter::SCPainter(CDC& dc, const CUnitWnd& unit, const DrawKit& kit, const SCScene& scene)
    : m_dc(dc), m_unit(unit), m_kit(kit), m_scene(scene)
{
}

void SCPainter::DrawStill() const
{
    DrawToolbarLabels();
    DrawMainChart();
    DrawRowLabels();
    if (m_study.IsLoaded())
    {
        DrawHeatTable();
        DrawHeatLegend();
    }
    DrawStatistics();
    DrawComparisonChart();
}

void SCPainter::DrawOverlay() const
{
    if (m_study.IsLoaded())
    {
        DrawCrosshair();
        DrawMainLegend();
        DrawComparisonLegend();
        DrawReturnTip();
    }
    // Comes last so that the open list covers whatever lies beneath it.
    DrawDropList();
}

CRect SCPainter::LineAround(int left, int y, int right) const
{
    return {left, y - S(SCLayout::kLine / 2), right, y + S(SCLayout::kLine / 2)};
}

void SCPainter::Text(const CRect& rc, UINT flags, const CString& text, COLORREF colour) const
{
    // A number that has lost a digit to its rectangle would be a wrong one.
    DrawKit::DrawLabel(m_dc, rc, colour, flags | DT_NOCLIP, text);
}

void SCPainter::DottedLine(int x1, int y1, int x2, int y2) const
{
    m_kit.DrawDottedLine(m_dc, x1, y1, x2, y2, m_palette.lines, kDotStep);
}

void SCPainter::DrawTitleBar(const CRect& panel, const CString& title) const
{
    const CRect bar(panel.TopLeft(), {panel.Width(), m_layout.rowHeight});
    DrawKit::FillBar(m_dc, bar, m_palette.titleFill);
    Text(bar, kTextCenter, title);
}

CString SCPainter::FormatValue(double value) const
{
    return FormatText("%.*f", m_settings.mode == SeasonMode::Ratio ? 4 : 2, value);
}

void SCPainter::DrawToolbarLabels() const
{
    if (m_settings.IsPair())
        Text(m_layout.sign, kTextCenter, m_settings.mode == SeasonMode::Spread ? "-" : "÷");
    Text(m_layout.yearsLabel, kTextRight, "选取");
    Text(m_layout.endYearLabel, kTextCenter, "年  截至");
    Text(m_layout.startMonthLabel, kTextCenter, "起始月份");
    Text(m_layout.endMonthLabel, kTextCenter, "截止月份");
}

void SCPainter::DrawDropList() const
{
    using enum SCView::DropList;
    const SCView::DropList list = m_view.dropList;
    if (list == None)
        return;
    using Items = std::span<const char* const>;
    CRect cell = list == Years ? m_layout.years : list == StartMonth ? m_layout.startMonth : m_layout.endMonth;
    // The cell starts as the field itself and moves down before each item is drawn, so row 0 lies
    // directly under the field. For a field 22 high with its top at 32, the first items start at
    // 54 and 76.
    for (int row = 0; const char* item : list == Years ? Items(g_scYears) : Items(g_scMonths))
    {
        cell.OffsetRect(0, cell.Height());
        const COLORREF fill = row++ == m_view.hotListRow ? m_palette.labelFill : m_palette.background;
        DrawKit::DrawRatioBar(m_dc, cell, 1.0f, m_palette.lines, fill, true, false);
        Text(cell, kTextCenter, item);
    }
}
