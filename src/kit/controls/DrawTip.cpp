#include "controls/DrawTip.h"

#include "framework/Screen.h"

#include <commctrl.h>

#include <algorithm>

namespace
{
constexpr UINT_PTR kLeaveTimer = 1;
constexpr UINT_PTR kTrackTimer = 2;
constexpr UINT kPollMilliseconds = 50;
constexpr int kCursorGap = 12;
/// Below the cursor there is its arrow to clear.
constexpr int kCursorGapBelow = 18;
constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX;

CPoint PlaceBeside(POINT cursor, CSize size)
{
    const CRect work = WorkAreaAt(cursor);
    CPoint corner(cursor.x + kCursorGap, cursor.y + kCursorGapBelow);
    if (corner.x + size.cx > work.right)
        corner.x = cursor.x - size.cx - kCursorGap;
    if (corner.y + size.cy > work.bottom)
        corner.y = cursor.y - size.cy - kCursorGap;
    return {std::max(corner.x, work.left), std::max(corner.y, work.top)};
}

/// A window that another top-level window covers there is not what the user points at.
bool ShowsAt(HWND window, POINT screenPoint)
{
    CRect rect;
    return IsWindowVisible(window) && GetWindowRect(window, &rect) && rect.PtInRect(screenPoint) &&
           GetAncestor(WindowFromPoint(screenPoint), GA_ROOT) == GetAncestor(window, GA_ROOT);
}

bool IsMouseMove(UINT message)
{
    return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
}
} // namespace

CDrawTip::~CDrawTip()
{
    while (!m_toolTexts.empty())
        RemoveTool(m_toolTexts.begin()->first);
}

const MessageMap& CDrawTip::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Paint<&CDrawTip::OnPaint>(),
        on::EraseBkgnd<&CDrawTip::OnEraseBkgnd>(),
        on::Timer<&CDrawTip::OnTimer>(),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return map;
}

bool CDrawTip::Create(const CWnd* owner)
{
    const char* const windowClass =
        AfxRegisterWndClass(0, LoadCursorA(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_INFOBK));
    if (!HandleOf(owner) ||
        !CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, windowClass, nullptr, WS_POPUP, CRect(), owner))
        return false;

    m_owner = *owner;
    m_shown = false;
    SetTipFont(owner->GetFont());
    if (!m_toolTexts.empty())
        SetTimer(kTrackTimer, kPollMilliseconds);
    return true;
}

void CDrawTip::SetColors(COLORREF background, COLORREF text, COLORREF frame)
{
    m_background = background;
    m_textColor = text;
    m_frameColor = frame;
    Refresh();
}

void CDrawTip::SetTipFont(HFONT font)
{
    if (!font)
        return;
    m_font.CreateFontIndirect(CFont::Describe(font));
    Refresh();
}

void CDrawTip::SetMaxWidth(int width)
{
    m_maxWidth = std::max(width, 1);
    Refresh();
}

void CDrawTip::SetMargin(int margin)
{
    m_margin = std::max(margin, 0);
    Refresh();
}

void CDrawTip::Refresh()
{
    if (!m_shown)
        return;
    const CSize size = Measure();
    const CPoint corner = PlaceBeside(m_anchor, size);
    SetWindowPos(nullptr, corner.x, corner.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    Invalidate(false);
}

CSize CDrawTip::Measure() const
{
    const CClientDC dc(this);
    const ScopedSelect font(dc, m_font);
    const CRect text = dc.CalcTextRect(m_text, CRect(0, 0, m_maxWidth, 0), kTextFormat);
    return {std::min(text.Width(), m_maxWidth) + 2 * m_margin, text.Height() + 2 * m_margin};
}

void CDrawTip::ShowText(const char* text, POINT screenPoint)
{
    if (!text || !*text || !m_hWnd)
        return Hide();

    m_currentTool = nullptr;
    m_anchor = screenPoint;
    if (m_text != text)
    {
        m_text = text;
        Invalidate(false);
    }
    const bool appears = !std::exchange(m_shown, true);
    const CSize size = Measure();
    const CPoint corner = PlaceBeside(screenPoint, size);
    SetWindowPos(HWND_TOPMOST, corner.x, corner.y, size.cx, size.cy,
                 SWP_NOACTIVATE | SWP_NOOWNERZORDER | (appears ? SWP_SHOWWINDOW : SWP_NOZORDER));
    if (appears)
    {
        UpdateWindow();
        SetTimer(kLeaveTimer, kPollMilliseconds);
    }
}

void CDrawTip::Hide()
{
    m_shown = false;
    m_currentTool = nullptr;
    KillTimer(kLeaveTimer);
    ShowWindow(SW_HIDE);
}

void CDrawTip::OnPaint()
{
    CPaintDC dc(this);
    CRect area = GetClientRect();
    dc.FillSolidRect(area, m_background);
    dc.Draw3dRect(area, m_frameColor, m_frameColor);

    const ScopedSelect font(dc, m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_textColor);
    area.DeflateRect(m_margin, m_margin);
    dc.DrawText(m_text, area, kTextFormat);
}

void CDrawTip::OnTimer(UINT_PTR id)
{
    if (id == kTrackTimer)
        TrackCursor();
    else if (id != kLeaveTimer)
        Default();
    else if (!ShowsAt(m_owner, CursorPosition()))
        Hide();
}

bool CDrawTip::AddTool(HWND tool, const char* text)
{
    const auto self = reinterpret_cast<UINT_PTR>(this);
    if (!text || !IsWindow(tool) || !SetWindowSubclass(tool, ToolSubclassProc, self, self))
        return false;
    m_toolTexts[tool] = text;
    SetTimer(kTrackTimer, kPollMilliseconds);
    return true;
}

void CDrawTip::RemoveTool(HWND tool)
{
    if (!m_toolTexts.erase(tool))
        return;
    RemoveWindowSubclass(tool, ToolSubclassProc, reinterpret_cast<UINT_PTR>(this));
    if (tool == m_currentTool)
        Hide();
    if (m_toolTexts.empty())
        KillTimer(kTrackTimer);
}

LRESULT CALLBACK CDrawTip::ToolSubclassProc(HWND tool, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR tip)
{
    framework::Guarded([&] { reinterpret_cast<CDrawTip*>(tip)->OnToolMessage(tool, message); });
    return DefSubclassProc(tool, message, wParam, lParam);
}

void CDrawTip::OnToolMessage(HWND tool, UINT message)
{
    if (IsMouseMove(message))
    {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, tool, 0};
        TrackMouseEvent(&request);
        TrackCursor();
    }
    else if (message == WM_MOUSELEAVE)
        TrackCursor();
    else if (message == WM_NCDESTROY)
        RemoveTool(tool);
}

HWND CDrawTip::ToolAt(POINT screenPoint) const
{
    for (const auto& [tool, text] : m_toolTexts)
    {
        if (ShowsAt(tool, screenPoint))
            return tool;
    }
    return nullptr;
}

HWND CDrawTip::ToolAround(HWND window) const
{
    while (window && !m_toolTexts.contains(window))
        window = ::GetParent(window);
    return ::IsWindowVisible(window) ? window : nullptr;
}

void CDrawTip::ShowTool(HWND tool, POINT screenPoint)
{
    ShowText(m_toolTexts.at(tool), screenPoint);
    if (m_shown)
        m_currentTool = tool;
}

void CDrawTip::TrackCursor()
{
    const CPoint cursor = CursorPosition();
    if (const HWND tool = ToolAt(cursor))
        ShowTool(tool, cursor);
    else if (m_currentTool)
        Hide();
}

bool CDrawTip::RelayEvent(const MSG* message)
{
    if (message->message == WM_LBUTTONDOWN || message->message == WM_LBUTTONUP)
        Hide();
    if (!IsMouseMove(message->message))
        return false;

    const CPoint cursor = CursorPosition();
    HWND tool = ToolAt(cursor);
    if (!tool)
        tool = ToolAround(message->hwnd);
    if (!tool)
        tool = ToolAround(WindowFromPoint(cursor));

    if (tool)
        ShowTool(tool, cursor);
    else
        Hide();
    return m_shown;
}
