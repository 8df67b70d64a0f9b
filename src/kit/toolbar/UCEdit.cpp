#include "toolbar/UCEdit.h"

#include "framework/DataExchange.h"

#include <cmath>

namespace
{
constexpr int kShownDecimals = 2;
constexpr UINT kCommitMessage = WM_USER + 1;
} // namespace

const MessageMap& UCEdit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::CtlColor<&UCEdit::OnCtlColor>(),
        on::Message<&UCEdit::OnEntryDone>(WM_UC_SELECT),
        on::Message<&UCEdit::OnCommit>(kCommitMessage),
    };
    static const MessageMap map(entries, UCCtrl::GetMessageMap());
    return map;
}

void UCEdit::SetValue(double value)
{
    m_dValue = value;
    m_strText.Format("%.*f", m_bIntOnly ? 0 : kShownDecimals, value);
    m_pEdit->SetWindowText(m_strText);
    Invalidate();
}

void UCEdit::SetIntegerOnly(bool on)
{
    m_bIntOnly = on;
    m_pEdit->SetIntegerOnly(on);
}

void UCEdit::SetDpi(int dpi)
{
    UCCtrl::SetDpi(dpi);
    if (m_pEdit->GetSafeHwnd())
        m_pEdit->SetFont(UiFont());
}

void UCEdit::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, kInnerId, m_dValue);
}

void UCEdit::Draw(CDC& dc) const
{
    DrawKit::DrawLabel(dc, m_rcClient, Palette().text, kTextCenter, m_strText);
    DrawBorder(dc);
}

void UCEdit::OnPress(CPoint)
{
    CRect inside = m_rcClient;
    inside.DeflateRect(1, 1);
    if (!m_pEdit->GetSafeHwnd() && !m_pEdit->Create(WS_TABSTOP, inside, this, kInnerId))
        return;
    m_pEdit->MoveWindow(inside);
    m_pEdit->SetFont(UiFont());
    m_pEdit->SetWindowText(m_strText);
    m_pEdit->SetSel(0, -1);
    m_editing = true;
    m_pEdit->ShowWindow(SW_SHOW);
    m_pEdit->SetFocus();
}

HBRUSH UCEdit::OnCtlColor(CDC* dc, HWND control, UINT)
{
    if (control != m_pEdit->GetSafeHwnd())
        return nullptr;
    dc->SetTextColor(Palette().text);
    dc->SetBkColor(m_clrBack);
    SetDCBrushColor(*dc, m_clrBack);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

BOOL UCEdit::PreTranslateMessage(MSG* message)
{
    // The host's loop may have uses of its own for Enter.
    if (message->message != WM_KEYDOWN || message->wParam != VK_RETURN || message->hwnd != m_pEdit->GetSafeHwnd())
        return FALSE;
    m_pEdit->SendMessage(WM_KEYDOWN, message->wParam, message->lParam);
    return TRUE;
}

LRESULT UCEdit::OnEntryDone(WPARAM, LPARAM)
{
    // The focus also leaves a field that is being hidden or destroyed, alone or with its unit, and the two cannot be
    // told apart yet. A posted message reaches only the one that lives on.
    if (IsWindowVisible())
        return OnCommit(0, 0);
    PostMessage(kCommitMessage);
    return 1;
}

LRESULT UCEdit::OnCommit(WPARAM, LPARAM)
{
    if (!std::exchange(m_editing, false))
        return 1;
    const WindowWatch alive(this);
    const bool isNumber = UpdateData(); // otherwise it says so, and the value stays
    if (!alive)
        return 1;
    SetValue(isNumber && m_bIntOnly ? std::trunc(m_dValue) : m_dValue);
    m_pEdit->ShowWindow(SW_HIDE);
    if (alive)
        Notify(WM_UC_EDITDONE, 1);
    return 1;
}
