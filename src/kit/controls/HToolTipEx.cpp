#include "controls/HToolTipEx.h"

#include "drawing/MemDC.h"

namespace
{
constexpr int kMaxWidth = 500;
constexpr int kInitialDelay = 150;
constexpr int kTitlePadding = 2;

CString LoadText(UINT id)
{
    char text[512]{};
    LoadStringA(AfxGetResourceHandle(), id, text, sizeof text);
    return CString::FromField(text);
}
} // namespace

void FillGradientRect(CDC& dc, const CRect& rect, COLORREF from, COLORREF to, bool vertical)
{
    const int bands = vertical ? rect.Height() : rect.Width();
    for (int band = 0; band < bands; ++band)
    {
        const auto channel = [=](int first, int last) { return first + band * ((last - first) / bands); };
        dc.FillSolidRect(vertical ? CRect(0, band, rect.Width(), band + 1) : CRect(band, 0, band + 1, rect.Height()),
                         RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
                             channel(GetBValue(from), GetBValue(to))));
    }
}

bool HToolTipEx::Init(const CWnd* parent, Mode mode)
{
    if (!Create(parent))
        return false;
    AddTool(parent, "");
    SetMaxTipWidth(kMaxWidth);
    SetMode(mode);
    SetDelayTime(TTDT_INITIAL, kInitialDelay);
    Activate(false);
    return true;
}

void HToolTipEx::SetText(CString text)
{
    text.Remove('\r');
    const int lineEnd = m_mode == Mode::Titled ? text.Find('\n') : -1;
    if (m_mode == Mode::Titled)
        m_title = lineEnd < 0 ? CString() : text.Left(lineEnd);
    m_body = text.Mid(lineEnd + 1);
}

bool HToolTipEx::AddTool(const CWnd* window, const char* text, const RECT& rect, UINT_PTR id)
{
    SetText(text);
    return CToolTipCtrl::AddTool(window, text, rect, id);
}

bool HToolTipEx::AddTool(const CWnd* window, UINT textId, const RECT& rect, UINT_PTR id)
{
    return AddTool(window, LoadText(textId).GetString(), rect, id);
}

bool HToolTipEx::AddTool(const CWnd* window, const CString& text, const RECT& rect, UINT_PTR id)
{
    if (!HandleOf(window))
        return false;
    Activate(true);
    return AddTool(window, text.GetString(), rect, id);
}

void HToolTipEx::UpdateTipText(const char* text, const CWnd* window, UINT_PTR id)
{
    // A tip that shows repaints during the update.
    SetText(text);
    CToolTipCtrl::UpdateTipText(text, window, id);
}

void HToolTipEx::UpdateTipText(UINT textId, const CWnd* window, UINT_PTR id)
{
    UpdateTipText(LoadText(textId), window, id);
}

void HToolTipEx::SetToolText(const CWnd* window, const CString& text)
{
    if (!HandleOf(window))
        return;
    UpdateTipText(text, window);
    Activate(!text.IsEmpty());
}

void HToolTipEx::RemoveTool(const CWnd* window)
{
    if (!HandleOf(window))
        return;
    DelTool(window);
    Activate(false);
}

void HToolTipEx::Activate(bool active)
{
    m_active = active;
    CToolTipCtrl::Activate(active);
}

void HToolTipEx::SetGradientColors(COLORREF top, COLORREF bottom)
{
    m_gradientTop = top;
    m_gradientBottom = bottom;
}

COLORREF HToolTipEx::SetTipBkColor(COLORREF colour)
{
    const auto previous = static_cast<COLORREF>(SendMessage(TTM_GETTIPBKCOLOR));
    m_bodyBackground = colour;
    SendMessage(TTM_SETTIPBKCOLOR, colour);
    return previous;
}

COLORREF HToolTipEx::SetTipTextColor(COLORREF colour)
{
    const auto previous = static_cast<COLORREF>(SendMessage(TTM_GETTIPTEXTCOLOR));
    m_bodyTextColor = colour;
    SendMessage(TTM_SETTIPTEXTCOLOR, colour);
    return previous;
}

CRect HToolTipEx::SetMargin(const RECT& margin)
{
    CRect previous;
    SendPointer(TTM_GETMARGIN, 0, &previous);
    SendPointer(TTM_SETMARGIN, 0, &margin);
    return previous;
}

int HToolTipEx::SetDelayTime(UINT kind, int milliseconds)
{
    if (kind != TTDT_RESHOW && kind != TTDT_AUTOPOP && kind != TTDT_INITIAL)
        return -1;
    const int previous = static_cast<int>(SendMessage(TTM_GETDELAYTIME, kind));
    CToolTipCtrl::SetDelayTime(kind, milliseconds);
    return previous;
}

LRESULT HToolTipEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CToolTipCtrl::WindowProc(message, wParam, lParam);
    if (message == WM_PAINT)
        DrawTip();
    return result;
}

void HToolTipEx::DrawTip()
{
    if (m_mode != Mode::Titled)
        return;
    CClientDC target(this);
    CMemDC dc(target);
    const ScopedSelect font(dc, GetFont());

    CRect title = GetClientRect();
    CRect body = title;
    title.bottom = body.top = m_title.IsEmpty() ? 0 : dc.GetTextExtent("永").cy + kTitlePadding;
    FillGradientRect(dc, title, m_gradientTop, m_gradientBottom, true);
    dc.FillSolidRect(body, m_bodyBackground);

    title.OffsetRect(1, 0);
    body.OffsetRect(1, 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_titleTextColor);
    dc.DrawText(m_title, title, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetTextColor(m_bodyTextColor);
    dc.DrawText(m_body, body, DT_WORDBREAK | DT_NOPREFIX);
}
