#include "toolbar/UCSelectBtn.h"

UCSelectBtn::UCSelectBtn(const CStringArray& items)
{
    for (const CString& caption : items)
        m_cells.push_back({caption});
}

void UCSelectBtn::SetMultiSelect(bool on)
{
    m_bMulti = on;
    Invalidate();
}

void UCSelectBtn::SetItemDisabled(int index, bool disabled)
{
    if (!HasCell(index))
        return;
    m_cells[index].disabled = disabled;
    Invalidate();
}

void UCSelectBtn::SetSelected(int index, bool on)
{
    if (!HasCell(index))
        return;
    if (m_bMulti)
        m_cells[index].selected = on;
    else
        m_nCurSel = index;
    Invalidate();
}

bool UCSelectBtn::IsSelected(int index) const
{
    return HasCell(index) && (m_bMulti ? m_cells[index].selected : index == m_nCurSel);
}

CRect UCSelectBtn::CellRect(int index) const
{
    const auto edge = [this](int cell) { return EqualPartStart(m_rcClient.left, m_rcClient.right, cell, GetCount()); };
    return {edge(index), m_rcClient.top, edge(index + 1), m_rcClient.bottom};
}

void UCSelectBtn::Draw(CDC& dc) const
{
    for (int index = 0; index < GetCount(); ++index)
        DrawCell(dc, index);
    DrawBorder(dc);
}

void UCSelectBtn::DrawCell(CDC& dc, int index) const
{
    const CRect rc = CellRect(index);
    COLORREF text = Palette().text;
    if (m_cells[index].disabled)
    {
        DrawKit::FillBar(dc, rc, Palette().disabledBack);
        text = Palette().disabledText;
    }
    else if (IsSelected(index))
    {
        DrawKit::FillBar(dc, rc, Palette().accent);
        text = Palette().textOnAccent;
    }
    DrawKit::DrawLabel(dc, rc, text, kTextCenter, m_cells[index].caption);
    if (index > 0)
        DrawKit::DrawLine(dc, rc.left, rc.top, rc.left, rc.bottom, Palette().separator);
}

void UCSelectBtn::OnPress(CPoint point)
{
    int index = 0;
    while (HasCell(index) && !CellRect(index).PtInRect(point))
        ++index;
    if (!HasCell(index) || (!m_bMulti && (index == m_nCurSel || m_cells[index].disabled)))
        return;
    SetSelected(index, !IsSelected(index));
    Notify(WM_UC_SELECT, index);
}
