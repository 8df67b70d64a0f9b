#include "toolbar/EditEx.h"

namespace
{
/// The longest start of `text` that `mode` allows.
CString AllowedPrefix(const CString& text, UINT mode)
{
    const auto only = [&](const char* allowed) {
        return CString(text.View().substr(0, text.View().find_first_not_of(allowed)));
    };
    const auto without = [&](const char* forbidden) {
        const int found = text.FindOneOf(forbidden);
        return found < 0 ? text : text.Left(found);
    };
    switch (mode)
    {
    case CEditEx::kDigits:
        return only("0123456789");
    case CEditEx::kDecimal:
        return only("0123456789.");
    case CEditEx::kHexDigits:
        return only("0123456789ABCDEFabcdef");
    case CEditEx::kFileTitle:
        return without("\\/:*?\"<>|.");
    case CEditEx::kFileName:
    case CEditEx::kFolderName:
        return without("\\/:*?\"<>|");
    default:
        return text;
    }
}
} // namespace

const MessageMap& CEditEx::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Char<&CEditEx::OnChar>(),
        on::ReflectedControl<&CEditEx::OnUpdate>(EN_UPDATE),
    };
    static const MessageMap map(entries, CEdit::GetMessageMap());
    return map;
}

void CEditEx::OnChar(UINT character)
{
    // A double-byte character comes as two messages, and its second byte may look like a forbidden one.
    const bool isTrailByte = std::exchange(m_afterLeadByte, false);
    m_afterLeadByte = !isTrailByte && character <= UCHAR_MAX && IsDBCSLeadByte(static_cast<BYTE>(character));

    if (!isTrailByte && character >= ' ' && character <= '~')
    {
        const bool secondPoint = m_nMode == kDecimal && character == '.' && GetWindowText().Find('.') >= 0;
        if (secondPoint || AllowedPrefix(CString() + static_cast<char>(character), m_nMode).IsEmpty())
            return;
    }
    Default();
}

void CEditEx::OnUpdate()
{
    const CString text = GetWindowText();
    const CString kept = AllowedPrefix(text, m_nMode);
    if (kept == text)
        return;
    const Selection selection = GetSel();
    SetWindowText(kept);
    SetSel(selection.start, selection.end);
    SendMessage(EM_SCROLLCARET);
}
