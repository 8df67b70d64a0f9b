#include "toolbar/EditNum.h"

#include "framework/Number.h"
#include "toolbar/UCMessages.h"

const MessageMap& CEditNum::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Char<&CEditNum::OnChar>(),
        on::KeyDown<&CEditNum::OnKeyDown>(),
        on::KeyUp<&CEditNum::OnKeyUp>(),
        on::KillFocus<&CEditNum::OnKillFocus>(),
    };
    static const MessageMap map(entries, CEdit::GetMessageMap());
    return map;
}

void CEditNum::SetIntegerOnly(bool on)
{
    m_bIntOnly = on;
    if (on)
        CutFromPoint(0);
}

void CEditNum::SetDecimals(int decimals)
{
    m_nDecimals = std::max(decimals, 0);
    CutFromPoint(1 + m_nDecimals);
}

void CEditNum::SetRange(double minimum, double maximum)
{
    SetMin(minimum);
    SetMax(maximum);
}

void CEditNum::CutFromPoint(int kept)
{
    const CString text = GetWindowText();
    if (const int point = text.Find('.'); point >= 0 && text.GetLength() - point > kept)
        SetWindowText(text.Left(point + kept));
}

void CEditNum::Validate()
{
    const CString text = GetWindowText();
    const double value = LeadingDouble(text);
    const auto show = [this](double bound) { SetWindowText(FormatText("%.*f", m_bIntOnly ? 0 : m_nDecimals, bound)); };
    if (text.StartsWith(".") || std::min(value, m_dMax) < m_dMin)
        show(m_dMin);
    else if (value > m_dMax)
        show(m_dMax);
}

void CEditNum::ValidateAndReport()
{
    const WindowWatch alive(this);
    Validate();
    if (const CWnd* const parent = alive ? GetParent() : nullptr)
        parent->SendMessage(WM_UC_SELECT, 1, 1);
}

BOOL CEditNum::PreTranslateMessage(MSG* message)
{
    // A dialog takes Enter for its default button, and reads the text without the edit ever seeing the key.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN)
        Validate();
    return FALSE;
}

bool CEditNum::Accepts(UINT character) const
{
    const bool isDigit = character >= '0' && character <= '9';
    if (character == VK_BACK || m_bIntOnly)
        return character == VK_BACK || isDigit;

    const int point = GetWindowText().Find('.');
    const Selection selection = GetSel();
    if (character == '.')
        return selection.end > 0 && point < 0;
    return isDigit && (point < 0 || selection.start - point <= m_nDecimals);
}

void CEditNum::OnChar(UINT character)
{
    if (Accepts(character))
        Default();
}

void CEditNum::OnKeyDown(UINT key)
{
    if (key == VK_RETURN)
        ValidateAndReport();
    else
        Default();
}

void CEditNum::OnKeyUp(UINT key)
{
    if (key == VK_DECIMAL || key == VK_OEM_PERIOD)
    {
        if (const CString text = GetWindowText(); text.StartsWith("."))
            SetWindowText(text.Mid(1));
    }
    Default();
}

void CEditNum::OnKillFocus(HWND)
{
    // First, so that the caret is gone before the parent opens a box or destroys the edit.
    const WindowWatch alive(this);
    Default();
    // An edit that is being destroyed has been hidden already.
    if (alive && (GetStyle() & WS_VISIBLE))
        ValidateAndReport();
}
