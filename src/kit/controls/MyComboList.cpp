#include "controls/MyComboList.h"

#include "drawing/MemDC.h"
#include "framework/Screen.h"

#include <algorithm>

namespace
{
constexpr int kBorder = 1;
constexpr int kTextInset = 3;
} // namespace

ComboFont::ComboFont()
{
    m_own.CreateFontIndirect({.lfHeight = 14,
                              .lfWeight = FW_NORMAL,
                              .lfCharSet = ANSI_CHARSET,
                              .lfPitchAndFamily = FF_SWISS,
                              .lfFaceName = {'A', 'r', 'i', 'a', 'l'}});
}

const MessageMap& MyComboList::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::EraseBkgnd<&MyComboList::OnEraseBkgnd>(), on::Paint<&MyComboList::OnPaint>(),
        on::MouseMove<&MyComboList::OnMouseMove>(),   on::LButtonUp<&MyComboList::OnLButtonUp>(),
        on::KillFocus<&MyComboList::OnKillFocus>(),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return map;
}

bool MyComboList::Create(UINT id, const CWnd* combo)
{
    m_nID = id;
    m_combo = HandleOf(combo);
    const char* const windowClass =
        AfxRegisterWndClass(0, LoadCursorA(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_WINDOW));
    return CreateEx(0, windowClass, nullptr, WS_POPUP, CRect(), combo);
}

void MyComboList::SetListColors(COLORREF border, COLORREF back, COLORREF text, COLORREF highlight, int rowHeight)
{
    m_clrBorder = border;
    m_clrBack = back;
    m_clrText = text;
    m_clrHighlight = highlight;
    m_nRowHeight = rowHeight;
    Invalidate(false);
}

void MyComboList::AddString(const CString& text)
{
    if (GetCount() < kMaxItems)
        m_items.push_back({text});
}

bool MyComboList::DeleteString(const CString& text)
{
    const int index = IndexOf(text);
    if (!HasItem(index))
        return false;
    m_items.erase(m_items.begin() + index);
    return true;
}

void MyComboList::SetItemData(int index, UINT data)
{
    if (HasItem(index))
        m_items[index].data = data;
}

int MyComboList::IndexOf(const CString& text) const
{
    return static_cast<int>(std::ranges::find(m_items, text, &Item::text) - m_items.begin());
}

bool MyComboList::SelectString(const CString& text, bool orFirst)
{
    const bool found = SetCurSel(IndexOf(text));
    if (!found && orFirst)
        m_nCurSel = 0;
    return found;
}

bool MyComboList::SetRow(int& row, int index)
{
    if (!HasItem(index))
        return false;
    if (std::exchange(row, index) != index)
        Invalidate(false);
    return true;
}

CRect MyComboList::RowRect(int index) const
{
    const int top = kBorder + m_nRowHeight * index;
    return {kTextInset, top, GetClientRect().right - kTextInset, top + m_nRowHeight};
}

void MyComboList::Show(int x, int y, int width, bool activate)
{
    if (!HasItem(m_nHot))
        m_nHot = 0;
    m_bActive = activate;
    const int height = m_nRowHeight * GetCount() + 2 * kBorder;
    const int top = std::min<int>(y, WorkAreaAt({x, y}).bottom - height);
    SetWindowPos(HWND_TOP, x, top, width, height, SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
}

void MyComboList::Hide(bool force)
{
    if (force || !GetWindowRect().PtInRect(CursorPosition()))
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void MyComboList::OnPaint()
{
    CPaintDC target(this);
    CMemDC dc(target);
    dc.FillSolidRect(GetClientRect(), m_clrBack);
    dc.Draw3dRect(GetClientRect(), m_clrBorder, m_clrBorder);
    if (HasItem(m_nHot))
    {
        CRect highlight = RowRect(m_nHot);
        highlight.InflateRect(1, 0);
        dc.FillSolidRect(highlight, m_clrHighlight);
    }

    const ScopedSelect font(dc, m_font.Handle());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_clrText);
    for (int index = 0; HasItem(index); ++index)
        dc.DrawText(m_items[index].text, RowRect(index), DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void MyComboList::OnMouseMove(UINT, CPoint point)
{
    for (int index = 0; HasItem(index); ++index)
    {
        if (RowRect(index).PtInRect(point))
            SetHotRow(index);
    }
}

void MyComboList::OnLButtonUp(UINT, CPoint point)
{
    if (HasItem(m_nHot) && RowRect(m_nHot).PtInRect(point))
        PickHotRow();
    else
        Hide(true);
}

void MyComboList::PickHotRow()
{
    if (!SetCurSel(m_nHot))
        return;
    // The combo's parent may run a modal loop, or destroy the pair, when it hears of the choice.
    const WindowWatch alive(this);
    Hide(true);
    if (alive)
        ::SendMessageA(m_combo, WM_MYCOMBO_PICK, m_nID, m_nCurSel);
}

BOOL MyComboList::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_SYSKEYDOWN)
    {
        Hide(true);
        return TRUE;
    }
    return m_bActive && message->message == WM_KEYDOWN && HandleKey(message->wParam);
}

bool MyComboList::HandleKey(WPARAM key)
{
    if (key == VK_ESCAPE)
        Hide(true);
    else if (key == VK_UP || key == VK_DOWN)
        SetHotRow(m_nHot + (key == VK_UP ? -1 : 1));
    else if (key == VK_RETURN)
        PickHotRow();
    else
        return false;
    return true;
}
