#include "toolbar/UCComboList.h"

#include <algorithm>

const MessageMap& UCComboList::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::MouseMove<&UCComboList::OnMouseMove>(),
        on::MouseLeave<&UCComboList::OnMouseLeave>(),
        on::KillFocus<&UCComboList::OnKillFocus>(),
    };
    static const MessageMap map(entries, UCCtrl::GetMessageMap());
    return map;
}

bool UCComboList::CreateCtrl(UINT id, const UCCtrl* combo, const RECT& rc)
{
    m_nID = id;
    m_combo = HandleOf(combo);
    SetDpi(combo->GetDpi());
    return CreateEx(0, WindowClass(), nullptr, WS_POPUP, rc, combo);
}

void UCComboList::ShowAt(const CRect& screen, bool activate)
{
    SetWindowPos(HWND_TOP, screen.left, screen.top, screen.Width(), screen.Height(),
                 SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
}

void UCComboList::SetItems(CStringArray items, const CRect& rc)
{
    m_items = std::move(items);
    m_nHot = 0;
    SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
}

void UCComboList::ReverseItems(bool reverse)
{
    if (reverse)
        std::ranges::reverse(m_items);
}

CRect UCComboList::RowRect(int row) const
{
    const auto edge = [this](int at) { return EqualPartStart(m_rcClient.top, m_rcClient.bottom, at, GetCount()); };
    return {m_rcClient.left, edge(row), m_rcClient.right, edge(row + 1)};
}

void UCComboList::SetHot(int row)
{
    if (std::exchange(m_nHot, row) != row)
        Invalidate();
}

void UCComboList::Draw(CDC& dc) const
{
    const auto drawSeparator = [&](const CRect& row) {
        DrawKit::DrawLine(dc, row.left, row.top, row.right, row.top, Palette().separator);
    };
    for (int row = 0; row < GetCount(); ++row)
    {
        CRect rc = RowRect(row);
        if (row == m_nHot)
            DrawKit::FillBar(dc, rc, Palette().accent);
        drawSeparator(rc);
        rc.DeflateRect(Scale(kTextInset), 0);
        DrawKit::DrawLabel(dc, rc, row == m_nHot ? Palette().textOnAccent : Palette().text, kTextCenter, m_items[row]);
    }
    DrawBorder(dc);
    if (GetCount() > 0)
        drawSeparator(RowRect(0)); // over the border, to part the list from its field
}

void UCComboList::OnMouseMove(UINT, CPoint point)
{
    for (int row = 0; row < GetCount(); ++row)
    {
        if (RowRect(row).PtInRect(point))
            SetHot(row);
    }
    TrackMouseLeave();
}

void UCComboList::OnPress(CPoint)
{
    // The list closes first, so that it does not hang over the unit while that reloads.
    const WindowWatch alive(this);
    const int row = m_nHot;
    ShowWindow(SW_HIDE);
    if (alive)
        ::SendMessageA(m_combo, WM_UC_LISTPICK, m_nID, row);
}
