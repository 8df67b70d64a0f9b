#include "controls/Label.h"

CLabel::CLabel()
{
    RebuildFont();
}

const MessageMap& CLabel::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::ReflectedCtlColor<&CLabel::OnCtlColor>(),
        on::Message<&CLabel::OnSetCursor>(WM_SETCURSOR),
    };
    static const MessageMap map(entries, CStatic::GetMessageMap());
    return map;
}

void CLabel::PreSubclassWindow()
{
    SetFont(m_font, false);
}

CLabel& CLabel::SetText(const CString& text)
{
    SetWindowText(text);
    return *this;
}

CLabel& CLabel::SetTextColor(COLORREF colour)
{
    m_clrText = colour;
    return Redraw();
}

CLabel& CLabel::SetBkColor(COLORREF colour)
{
    m_backBrush.CreateSolidBrush(colour);
    return Redraw();
}

CLabel& CLabel::SetFontSize(int size)
{
    m_logFont.lfHeight = -size;
    return RebuildFont();
}

CLabel& CLabel::SetFontName(const CString& face)
{
    face.CopyToField(m_logFont.lfFaceName);
    return RebuildFont();
}

CLabel& CLabel::SetBold(bool bold)
{
    m_logFont.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return RebuildFont();
}

CLabel& CLabel::SetItalic(bool italic)
{
    m_logFont.lfItalic = italic;
    return RebuildFont();
}

CLabel& CLabel::SetUnderline(bool underline)
{
    m_logFont.lfUnderline = underline;
    return RebuildFont();
}

CLabel& CLabel::SetNotify(bool notify)
{
    ModifyStyle(SS_NOTIFY, notify ? SS_NOTIFY : 0);
    return *this;
}

CLabel& CLabel::SetHoverCursor(HCURSOR cursor)
{
    m_hHoverCursor = cursor;
    return *this;
}

CLabel& CLabel::RebuildFont()
{
    m_font.CreateFontIndirect(m_logFont);
    // Wine selects the control's own font after it has asked for the colours.
    SetFont(m_font, false);
    return Redraw();
}

CLabel& CLabel::Redraw()
{
    RedrawWindow();
    return *this;
}

HBRUSH CLabel::OnCtlColor(CDC* dc, HWND, UINT kind)
{
    if (kind == CTLCOLOR_STATIC)
    {
        dc->SelectObject(m_font);
        dc->SetTextColor(m_clrText);
        dc->SetBkMode(TRANSPARENT);
    }
    return m_backBrush;
}

LRESULT CLabel::OnSetCursor(WPARAM, LPARAM)
{
    if (!m_hHoverCursor)
        return Default();
    SetCursor(m_hHoverCursor);
    return TRUE;
}
