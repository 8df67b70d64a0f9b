#include "toolbar/UCBtn.h"

const MessageMap& UCBtn::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::MouseMove<&UCBtn::OnMouseMove>(),
        on::MouseLeave<&UCBtn::OnMouseLeave>(),
    };
    static const MessageMap map(entries, UCCtrl::GetMessageMap());
    return map;
}

void UCBtn::SetText(CString text)
{
    m_strCaption = std::move(text);
    Invalidate();
}

void UCBtn::Draw(CDC& dc) const
{
    if (m_bHover)
        DrawKit::FillBar(dc, m_rcClient, Palette().accent);
    DrawKit::DrawLabel(dc, InclusiveClientRect(), m_bHover ? Palette().textOnAccent : Palette().text, kTextCenter,
                       m_strCaption);
    DrawBorder(dc);
}

void UCBtn::OnMouseMove(UINT, CPoint)
{
    if (std::exchange(m_bHover, true))
        return;
    Invalidate();
    TrackMouseLeave();
}

void UCBtn::OnMouseLeave()
{
    m_bHover = false;
    Invalidate();
}
