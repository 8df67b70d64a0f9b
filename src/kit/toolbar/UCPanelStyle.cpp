#include "toolbar/UCPanelStyle.h"

namespace
{
constexpr int kTitleInset = 5;
}

void UCPanelStyle::SetDpi(int dpi)
{
    m_nDpi = dpi != 0 ? dpi : kDesignDpi;
    m_font = CreateUiFont(m_nDpi);
}

void UCPanelStyle::DrawTitle(CDC& dc, const RECT& rc, const CString& text, UINT flags) const
{
    CRect inside = rc;
    inside.DeflateRect(Scale(kTitleInset), 0);
    DrawKit::FillBar(dc, rc, m_palette.back);
    DrawKit::DrawLabel(dc, inside, m_palette.text, flags | DT_VCENTER | DT_SINGLELINE, text);
    DrawKit::DrawFrame(dc, rc, m_palette.border);
}
