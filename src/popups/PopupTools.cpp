/*
 * Small helpers for popup windows: shared tip colours, dragging by the client area, and care for
 * the keyboard focus.
 */
#include "PopupTools.h"

#include "Globals.h"

namespace
{
constexpr COLORREF kTipBack = RGB(255, 255, 190);
constexpr COLORREF kTipText = RGB(0, 0, 0);
constexpr COLORREF kTipFrame = RGB(120, 120, 120);
} // namespace

void CreateHoverTip(CDrawTip& tip, const CWnd& owner)
{
    tip.Create(&owner);
    tip.SetColors(kTipBack, kTipText, kTipFrame);
}

void WindowDrag::Follow(CWnd& window, CPoint point) const
{
    if (!m_origin || *m_origin == point)
        return;
    // Grabbed at (10, 10) and now at (14, 13), the window moves by (4, 3). The cursor then reads
    // (10, 10) again, and the next call returns early.
    const CPoint corner = window.GetWindowRect().TopLeft() + (point - *m_origin);
    window.SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    window.Invalidate(false); // what was off the screen has not been painted
}

ScopedFocusKeeper::~ScopedFocusKeeper()
{
    if (GetFocus() != m_focus && IsWindowVisible(m_focus))
        SetFocus(m_focus);
}

void FocusMainFrame()
{
    if (IsWindow(g_mainFrame))
        SetFocus(g_mainFrame);
}
