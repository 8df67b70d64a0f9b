#include "toolbar/UCCheckBox.h"

namespace
{
constexpr int kBoxAboveMiddle = 8;
constexpr int kBoxBelowMiddle = 7;
constexpr int kBoxWidth = 15;
constexpr int kCaptionGap = 5;
} // namespace

UCCheckBox::UCCheckBox(CString caption) : m_strCaption(std::move(caption))
{
    m_clrBack = Palette().checkBoxBack;
}

void UCCheckBox::SetCheck(bool checked)
{
    m_bChecked = checked;
    Invalidate();
}

void UCCheckBox::SetText(CString text)
{
    m_strCaption = std::move(text);
    Invalidate();
}

void UCCheckBox::SetDark(bool dark)
{
    UCCtrl::SetDark(dark);
    m_clrBack = Palette().checkBoxBack;
}

void UCCheckBox::RecalcLayout()
{
    UCCtrl::RecalcLayout();
    const int middle = m_rcClient.CenterPoint().y;
    m_rcBox.SetRect(0, middle - Scale(kBoxAboveMiddle), Scale(kBoxWidth), middle + Scale(kBoxBelowMiddle));
    m_rcText = m_rcClient;
    m_rcText.left = m_rcBox.right + Scale(kCaptionGap);
}

void UCCheckBox::Draw(CDC& dc) const
{
    if (m_bChecked)
    {
        DrawKit::FillBar(dc, m_rcBox, Palette().accent);
        DrawKit::DrawLabel(dc, m_rcBox, Palette().text, kTextCenter, "√");
    }
    else
        DrawKit::DrawFrame(dc, m_rcBox, Palette().border);
    DrawKit::DrawLabel(dc, m_rcText, Palette().text, kTextLeft, m_strCaption);
}

void UCCheckBox::OnPress(CPoint)
{
    SetCheck(!m_bChecked);
    Notify(WM_UC_CHECK, m_bChecked);
}
