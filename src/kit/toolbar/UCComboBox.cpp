#include "toolbar/UCComboBox.h"

#include <algorithm>

const MessageMap& UCComboBox::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Destroy<&UCComboBox::OnDestroy>(),
        on::Message<&UCComboBox::OnListPick>(WM_UC_LISTPICK),
    };
    static const MessageMap map(entries, UCCtrl::GetMessageMap());
    return map;
}

void UCComboBox::SetCurSel(int index)
{
    m_nCurSel = index;
    Invalidate();
}

void UCComboBox::SetItems(CStringArray items, const RECT* rc)
{
    m_items = std::move(items);
    SetCurSel(0);
    if (rc)
        m_rcList = *rc;
    else
        RecalcLayout();
    if (m_pList)
        m_pList->SetItems(m_items, m_rcList);
}

void UCComboBox::ReverseItems(bool reverse)
{
    if (reverse)
        std::ranges::reverse(m_items);
    if (m_pList)
        m_pList->ReverseItems(reverse);
}

void UCComboBox::SetDpi(int dpi)
{
    UCCtrl::SetDpi(dpi);
    if (m_pList)
        m_pList->SetDpi(dpi);
}

void UCComboBox::SetDark(bool dark)
{
    UCCtrl::SetDark(dark);
    if (m_pList)
        m_pList->SetDark(dark);
}

void UCComboBox::RecalcLayout()
{
    UCCtrl::RecalcLayout();
    m_rcList = CRect(CPoint(), CSize(m_rcClient.Width(), m_rcClient.Height() * static_cast<int>(m_items.size())));
}

void UCComboBox::Draw(CDC& dc) const
{
    CRect inside = m_rcClient;
    inside.DeflateRect(Scale(UCComboList::kTextInset), 0);
    if (m_nCurSel >= 0 && m_nCurSel < std::ssize(m_items))
        DrawKit::DrawLabel(dc, inside, Palette().text, kTextCenter, m_items[m_nCurSel]);
    DrawBorder(dc);
}

void UCComboBox::OnPress(CPoint)
{
    const CRect field = ClientToScreen(m_rcClient);
    const CRect below(CPoint(field.left, field.bottom), CSize(field.Width(), m_rcList.Height()));
    if (!m_pList)
    {
        m_pList = MakeWindow<UCComboList>(m_items);
        m_pList->SetDark(IsDark());
        m_pList->CreateCtrl(m_nID, this, below);
    }
    m_pList->ShowAt(below, true);
}

LRESULT UCComboBox::OnListPick(WPARAM id, LPARAM row)
{
    if (row < 0)
        return 0;
    if (id == m_nID && row != m_nCurSel && row < std::ssize(m_items))
    {
        SetCurSel(static_cast<int>(row));
        Notify(WM_UC_COMBOSEL, row);
    }
    return 1;
}
