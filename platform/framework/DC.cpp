#include "framework/DC.h"

#include "framework/Wnd.h"

bool CDC::Attach(HDC dc)
{
    DeleteDC();
    m_hDC = dc;
    m_owned = dc != nullptr;
    return m_owned;
}

void CDC::DeleteDC()
{
    if (std::exchange(m_owned, false))
        ::DeleteDC(m_hDC);
    m_hDC = nullptr;
}

CRect CDC::GetClipBox() const
{
    CRect box;
    ::GetClipBox(m_hDC, &box);
    return box;
}

void CDC::FillSolidRect(const RECT& rc, COLORREF colour)
{
    SetBkColor(colour);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}

void CDC::Draw3dRect(const RECT& rc, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolidRect({rc.left, rc.top, rc.right - 1, rc.top + 1}, topLeft);
    FillSolidRect({rc.left, rc.top, rc.left + 1, rc.bottom - 1}, topLeft);
    FillSolidRect({rc.right - 1, rc.top, rc.right, rc.bottom}, bottomRight);
    FillSolidRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, bottomRight);
}

void CDC::BitBlt(const RECT& to, HDC source, POINT from, DWORD operation)
{
    ::BitBlt(m_hDC, to.left, to.top, to.right - to.left, to.bottom - to.top, source, from.x, from.y, operation);
}

int CDC::DrawText(const CString& text, RECT rc, UINT flags)
{
    return ::DrawTextA(m_hDC, text, text.GetLength(), &rc, flags);
}

CRect CDC::CalcTextRect(const CString& text, RECT rc, UINT flags) const
{
    ::DrawTextA(m_hDC, text, text.GetLength(), &rc, flags | DT_CALCRECT);
    return rc;
}

CSize CDC::GetTextExtent(const CString& text) const
{
    CSize extent;
    ::GetTextExtentPoint32A(m_hDC, text, text.GetLength(), &extent);
    return extent;
}

TEXTMETRICA CDC::GetTextMetrics() const
{
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(m_hDC, &metrics);
    return metrics;
}

CPaintDC::CPaintDC(const CWnd* window) : m_window(HandleOf(window))
{
    m_hDC = ::BeginPaint(m_window, &m_paint);
}

CClientDC::CClientDC(const CWnd* window) : m_window(HandleOf(window))
{
    m_hDC = ::GetDC(m_window);
}
