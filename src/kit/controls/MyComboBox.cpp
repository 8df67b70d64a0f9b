#include "controls/MyComboBox.h"

#include "drawing/MemDC.h"

namespace
{
constexpr UINT kEditId = 1001;
constexpr int kButtonWidth = 18;
constexpr CSize kArrow{7, 4};
/// From the line between the spin buttons to the base of each arrow.
constexpr int kSpinArrowGap = 3;
constexpr int kMaxTextBytes = 126;
constexpr int kEndOfText = 0xFFFF;

/// `direction` is 1 for an arrow that points down from its base, -1 for one that points up.
void DrawArrow(CDC& dc, CPoint baseLeft, int direction, COLORREF colour)
{
    for (int row = 0; row < kArrow.cy; ++row)
    {
        const int y = baseLeft.y + direction * row;
        dc.FillSolidRect({baseLeft.x + row, y, baseLeft.x + kArrow.cx - row, y + 1}, colour);
    }
}
} // namespace

const MessageMap& MyComboBox::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Create<&MyComboBox::OnCreate>(),
        on::Destroy<&MyComboBox::OnDestroy>(),
        on::Size<&MyComboBox::OnSize>(),
        on::EraseBkgnd<&MyComboBox::OnEraseBkgnd>(),
        on::Paint<&MyComboBox::OnPaint>(),
        on::CtlColor<&MyComboBox::OnCtlColor>(),
        on::MouseMove<&MyComboBox::OnMouseMove>(),
        on::MouseLeave<&MyComboBox::OnMouseLeave>(),
        on::LButtonDown<&MyComboBox::OnLButtonDown>(),
        on::LButtonUp<&MyComboBox::OnLButtonUp>(),
        on::Control<&MyComboBox::OnEditChange>(EN_CHANGE, kEditId),
        on::Control<&MyComboBox::OnEditFocus>(EN_SETFOCUS, kEditId),
        on::Message<&MyComboBox::OnPick>(WM_MYCOMBO_PICK),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return map;
}

int MyComboBox::OnCreate(CREATESTRUCTA*)
{
    if (Default() == -1 || (HasEdit() && !m_edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(), this, kEditId)) ||
        (HasList() && !m_list.Create(m_nID, this)))
        return -1;
    ModifyStyle(0, WS_CLIPCHILDREN);
    m_edit.SetFont(m_font.Handle());
    if (m_list.GetCount() >= 2)
        SetCurSel(0);
    return 0;
}

void MyComboBox::OnSize(UINT, int width, int height)
{
    const int buttonLeft = width - kButtonWidth;
    const int split = HasList() ? height - 1 : height / 2;
    m_rcText = {3, 2, buttonLeft, height - 2};
    m_rcButton = {buttonLeft, 1, width - 1, split};
    m_rcButton2 = {buttonLeft, split, width - 1, height - 1};
    m_edit.MoveWindow(CRect(CPoint(2, 3), CSize(buttonLeft, height - 6)));
    Invalidate(false);
}

void MyComboBox::SetColors(COLORREF border, COLORREF back, COLORREF text, COLORREF arrow, COLORREF arrowHot)
{
    m_clrBorder = border;
    m_clrBack = back;
    m_clrText = text;
    m_clrArrow = arrow;
    m_clrArrowHot = arrowHot;
    m_brBack.CreateSolidBrush(back);
}

void MyComboBox::SetDisabledColors(COLORREF text, COLORREF arrow)
{
    m_clrDisabledText = text;
    m_clrDisabledArrow = arrow;
    Invalidate(false);
}

void MyComboBox::SetListColors(COLORREF border, COLORREF back, COLORREF text, COLORREF highlight, int rowHeight)
{
    m_list.SetListColors(border, back, text, highlight, rowHeight);
}

void MyComboBox::SetDisabled(bool disabled)
{
    m_bDisabled = disabled;
    m_edit.EnableWindow(!disabled);
    Invalidate(false);
}

void MyComboBox::SetFont(const CFont* font)
{
    m_font.Borrow(font);
    m_list.SetFont(font);
    m_edit.SetFont(m_font.Handle());
}

void MyComboBox::AddString(const CString& text)
{
    if (HasList())
        m_list.AddString(text);
}

void MyComboBox::SetCurSel(int index)
{
    const HWND parent = ::GetParent(m_hWnd);
    if (HasList())
    {
        m_nCurSel = index;
        m_list.SetCurSel(index);
        m_strText = m_list.GetItemText(index);
        Invalidate(false);
        SetEditText(m_strText);
    }
    if (parent)
        ::SetFocus(parent);
}

bool MyComboBox::SelectString(const CString& text, bool orFirst)
{
    const bool found = m_list.SelectString(text, orFirst);
    SetCurSel(m_list.GetCurSel());
    return found;
}

CString MyComboBox::GetText() const
{
    return HasEdit() ? m_edit.GetWindowText().Left(kMaxTextBytes) : m_strText;
}

void MyComboBox::SetEditText(const CString& text)
{
    const WindowWatch alive(this);
    m_edit.SetWindowText(text);
    if (!alive)
        return;
    m_edit.SetSel(kEndOfText, kEndOfText);
    m_edit.SendMessage(EM_SCROLLCARET);
}

void MyComboBox::ShowList(int x, int y, int width)
{
    m_list.SetHotRow(m_nCurSel);
    m_list.Show(x, y, width, true);
}

LRESULT MyComboBox::OnPick(WPARAM, LPARAM row)
{
    if (row == -1)
        return 0;
    const WindowWatch alive(this);
    SetCurSel(static_cast<int>(row));
    if (alive)
        Notify(WM_MYCOMBO_SELCHANGE, row);
    return 1;
}

void MyComboBox::OnPaint()
{
    CPaintDC target(this);
    CMemDC dc(target);
    dc.FillSolidRect(GetClientRect(), m_clrBack);
    dc.Draw3dRect(GetClientRect(), m_clrBorder, m_clrBorder);
    DrawArrows(dc);
    if (HasEdit())
        return;
    const ScopedSelect font(dc, m_font.Handle());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_bDisabled ? m_clrDisabledText : m_clrText);
    dc.DrawText(m_strText, m_rcText, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

COLORREF MyComboBox::ArrowColor(bool hot) const
{
    if (m_bDisabled)
        return m_clrDisabledArrow;
    return hot && !m_bPressed ? m_clrArrowHot : m_clrArrow;
}

void MyComboBox::DrawArrows(CDC& dc) const
{
    const int left = m_rcButton.left + (m_rcButton.Width() - kArrow.cx) / 2;
    if (HasList())
    {
        const int push = m_bPressed && !m_bDisabled ? 1 : 0;
        const int top = m_rcButton.top + (m_rcButton.Height() - kArrow.cy) / 2;
        return DrawArrow(dc, {left + push, top + push}, 1, ArrowColor(m_bHot));
    }
    DrawArrow(dc, {left, m_rcButton.bottom - kSpinArrowGap}, -1, ArrowColor(m_bHot));
    DrawArrow(dc, {left, m_rcButton2.top + kSpinArrowGap}, 1, ArrowColor(m_bHot2));
}

HBRUSH MyComboBox::OnCtlColor(CDC* dc, HWND, UINT)
{
    dc->SetBkColor(m_clrBack);
    dc->SetTextColor(m_clrText);
    return m_brBack;
}

void MyComboBox::SetHot(bool hot, bool lowerHot)
{
    if (hot != m_bHot || lowerHot != m_bHot2)
        Invalidate(false);
    m_bHot = hot;
    m_bHot2 = lowerHot;
}

void MyComboBox::OnMouseMove(UINT, CPoint point)
{
    SetHot(HitsButton(point), m_rcButton2.PtInRect(point));
    TrackMouseLeave();
}

void MyComboBox::OnLButtonDown(UINT, CPoint point)
{
    if (m_bDisabled)
        return;
    if (m_rcButton2.PtInRect(point))
        return Notify(WM_MYCOMBO_BUTTON, kSpinDown);
    if (!HitsButton(point))
        return;
    if (!HasList())
        return Notify(WM_MYCOMBO_BUTTON, kSpinUp);

    m_bPressed = true;
    SetCapture();
    Invalidate(false);
    const CRect field = GetWindowRect();
    ShowList(field.left, field.bottom, field.Width());
}

void MyComboBox::OnLButtonUp(UINT, CPoint)
{
    if (!std::exchange(m_bPressed, false))
        return;
    ReleaseCapture();
    Invalidate(false);
    if (!m_bDisabled)
        Notify(WM_MYCOMBO_BUTTON, kReleased);
}

BOOL MyComboBox::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN)
        return message->wParam == VK_ESCAPE || message->wParam == VK_RETURN;
    if (!HasList() && message->message == WM_LBUTTONUP && message->hwnd == m_edit)
        Notify(WM_MYCOMBO_BUTTON, kReleased);
    return FALSE;
}
