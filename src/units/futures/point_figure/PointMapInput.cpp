/*
 * Turns mouse, keyboard and menu input into changes of the view and the trend lines. View changes
 * end in `RefreshView`, which arranges the grid and has the buffer drawn anew. A left press either
 * starts a line, when line mode is on, or a drag, and moving and releasing carry on whichever was
 * started. The state between those messages is `m_dragOrigin`, `m_lineMode` and `m_lineStart`.
 */
#include "point_figure/PointMap.h"

#include "HostBridge.h"
#include "charts_ids.h"
#include "framework/Menu.h"

#include <algorithm>

namespace
{
constexpr int kButtonInset = 5;
}

// The array is static, so the returned span stays valid. Distances are measured leftwards, which
// makes `left` the larger number.
std::span<const CPointMap::Button> CPointMap::Buttons()
{
    // "加" and "减" add and take away boxes in view, so the first zooms out.
    // clang-format off
    static constexpr Button buttons[] = {
        {"复位",         315, 265, &CPointMap::ResetView},
        {"加",           260, 240, &CPointMap::ZoomOut},
        {"减",           235, 215, &CPointMap::ZoomIn},
        {"载入当前股票", 210, 110, &CPointMap::Recalculate},
        {"设置",         105, 55,  &CPointMap::OnSettings},
        {"帮助",         50,  0,   &CPointMap::OpenHelp},
    };
    // clang-format on
    return buttons;
}

CRect CPointMap::RectOf(const Button& button) const
{
    const CRect& grid = m_view.Grid();
    // At design DPI with the grid's right edge at 900 and its top at 30, the first button spans
    // 585 to 635 across and 5 to 25 down.
    return {grid.right - Scale(button.left), Scale(kButtonInset), grid.right - Scale(button.right),
            grid.top - Scale(kButtonInset)};
}

void CPointMap::RefreshView()
{
    m_view.Arrange(GetClientRect().Size(), m_columns);
    m_buffer.Invalidate(*this);
}

void CPointMap::Zoom(bool in)
{
    m_view.Zoom(in);
    RefreshView();
}

void CPointMap::Scroll(bool forward)
{
    // May step past either end; `Arrange` brings it back within bounds.
    m_view.Scroll(forward);
    RefreshView();
}

void CPointMap::ResetView()
{
    m_view.Reset(static_cast<int>(m_columns.size()));
    RefreshView();
}

void CPointMap::OpenHelp()
{
    host::OpenHelpTopic("OXGraph", "点数图");
}

void CPointMap::OnSize(UINT type, int, int)
{
    // A minimized window has no usable client area, so the last layout is kept.
    if (type != SIZE_MINIMIZED)
        RefreshView();
}

void CPointMap::ProcessKey(UINT, WPARAM key, LPARAM)
{
    if (key == VK_LEFT || key == VK_RIGHT)
        Scroll(key == VK_RIGHT);
    else if (key == VK_UP || key == VK_DOWN)
        Zoom(key == VK_UP);
}

BOOL CPointMap::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN)
        ProcessKey(message->message, message->wParam, message->lParam);
    // The dialog swallows its keys, so the host never sees one that it could forward for a second step.
    return CDialog::PreTranslateMessage(message);
}

void CPointMap::OnMouseWheel(UINT, short delta, CPoint)
{
    // One message is one zoom step, however large `delta` is.
    Zoom(delta > 0);
    Default();
}

void CPointMap::OnLButtonDown(UINT, CPoint point)
{
    const std::span<const Button> buttons = Buttons();
    const auto hit =
        std::ranges::find_if(buttons, [&](const Button& button) { return RectOf(button).PtInRect(point); });
    const bool onButton = hit != buttons.end();
    // `onButton` is tested first, because `hit` must not be dereferenced when no button was found.
    const bool mayDrag = !onButton || hit->press == &CPointMap::ZoomIn || hit->press == &CPointMap::ZoomOut;

    // Both ends start in the same cell, so the line can be painted before the mouse has moved.
    if (m_lineMode && m_view.Grid().PtInRect(point))
        m_lineStart = m_mouseCell = m_view.CellAt(point);
    else if (!m_lineMode && mayDrag)
    {
        SetCapture();
        m_dragOrigin = point;
    }
    if (onButton)
        (this->*hit->press)();
    Default();
}

void CPointMap::OnMouseMove(UINT, CPoint point)
{
    if (m_lineStart)
    {
        m_mouseCell = m_view.CellAt(point);
        // The unfinished line is painted separately in `OnPaint`, so the window is repainted
        // without invalidating the buffer.
        Invalidate(false);
    }
    // The origin moves only when a whole box was panned, so short movements add up: with boxes of
    // 30, steps of 10 pixels pan at the third.
    if (m_dragOrigin && m_view.Pan(point - *m_dragOrigin))
    {
        m_dragOrigin = point;
        RefreshView();
    }
    Default();
}

void CPointMap::OnLButtonUp(UINT, CPoint point)
{
    m_dragOrigin.reset();
    if (HasCapture())
        ReleaseCapture();
    // A release outside the grid leaves the line unfinished and still following the mouse.
    if (m_lineStart && m_view.Grid().PtInRect(point))
    {
        // Stored as places, not cells, so that the line stays with its marks when the view moves.
        m_trendLines.push_back({m_view.PlaceOf(*m_lineStart), m_view.PlaceOf(m_view.CellAt(point))});
        EndLineMode();
        m_buffer.Invalidate(*this);
    }
    Default();
}

void CPointMap::OnRButtonDown(UINT, CPoint point)
{
    CMenu(IDR_POINT_MAP_MENU).TrackPopupMenu(TPM_RIGHTBUTTON | TPM_NOANIMATION, ClientToScreen(point), this);
    Default();
}

void CPointMap::OnUndoLine()
{
    // In line mode this gives up the line in progress and leaves the finished ones alone.
    if (m_lineMode)
        EndLineMode();
    else if (!m_trendLines.empty())
        m_trendLines.pop_back();
    m_buffer.Invalidate(*this);
}

void CPointMap::OnClearLines()
{
    m_trendLines.clear();
    m_buffer.Invalidate(*this);
}

void CPointMap::EndLineMode()
{
    // Line mode lasts for one line; the menu command turns it on again.
    m_lineMode = false;
    m_lineStart.reset();
}
