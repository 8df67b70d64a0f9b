#pragma once

#include "controls/DrawTip.h"

#include <optional>

/// Gives a hover tip the colours that the popups, their settings and the tip windows share.
void CreateHoverTip(CDrawTip& tip, const CWnd& owner);

/// Moves a borderless window with the mouse.
class WindowDrag
{
public:
    explicit operator bool() const { return m_origin.has_value(); }

    void Start(CPoint point) { m_origin = point; }
    /// Keeps the point that was grabbed under the cursor, which is now at `point` of the client area.
    void Follow(CWnd& window, CPoint point) const;
    /// Answers whether a drag was under way.
    bool End() { return std::exchange(m_origin, std::nullopt).has_value(); }

private:
    std::optional<CPoint> m_origin;
};

/// Gives the focus back, at the end of the scope, to the window that had it, unless that has been hidden.
class ScopedFocusKeeper
{
public:
    ScopedFocusKeeper() = default;
    ScopedFocusKeeper(const ScopedFocusKeeper&) = delete;
    ScopedFocusKeeper& operator=(const ScopedFocusKeeper&) = delete;
    ~ScopedFocusKeeper();

private:
    HWND m_focus = GetFocus();
};

void FocusMainFrame();
