/*
 * Wraps the messages of a rich-edit control. Whole texts, the selected text and RTF go through the
 * control's streaming, whose callbacks find their string through the cookie: `TakeFromView` feeds
 * one in, `AppendToString` collects what comes out. The other methods fill a request structure or
 * send a plain message, and the control has answered by the time they return.
 */
#include "framework/RichEditCtrl.h"

#include <commdlg.h>

namespace
{
constexpr DWORD kStreamFailed = 1;
constexpr UINT kUtf16CodePage = 1200;
// Only a first reservation for streamed text, which can grow, but `GetTextRange` depends on it
// because the control writes straight into that buffer.
constexpr std::size_t kMostBytesAPosition = 2;

DWORD CALLBACK TakeFromView(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* taken)
{
    // The cookie is the view itself, shortened by each call so that the next one goes on from
    // there. With a buffer of 4, a text of 10 bytes goes as 4, 4 and 2; then a count of 0 ends the
    // stream.
    std::string_view& rest = *reinterpret_cast<std::string_view*>(cookie);
    const std::size_t count = rest.copy(reinterpret_cast<char*>(buffer), size);
    rest.remove_prefix(count);
    *taken = static_cast<LONG>(count);
    return 0;
}

DWORD CALLBACK AppendToString(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* written)
{
    // A nonzero answer stops the streaming and reaches `StreamOut` as `dwError`.
    return framework::Guarded(kStreamFailed, [=]() -> DWORD {
        reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size);
        *written = size;
        return 0;
    });
}

std::optional<std::string> StreamOut(const CRichEditCtrl& control, WPARAM format, std::size_t expectedBytes)
{
    std::string bytes;
    bytes.reserve(expectedBytes);
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&bytes), 0, AppendToString};
    control.SendPointer(EM_STREAMOUT, format, &stream);
    // `dwError` starts at 0, so without the test of the handle a missing window would pass for an
    // empty text.
    return control.GetSafeHwnd() && stream.dwError == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}
} // namespace

CHARRANGE CRichEditCtrl::GetSel() const
{
    CHARRANGE range{};
    SendPointer(EM_EXGETSEL, 0, &range);
    return range;
}

void CRichEditCtrl::ReplaceSel(const wchar_t* text)
{
    const SETTEXTEX request{ST_SELECTION | ST_KEEPUNDO, kUtf16CodePage};
    SendPointer(EM_SETTEXTEX, reinterpret_cast<WPARAM>(&request), text);
}

LONG CRichEditCtrl::GetTextLength() const
{
    const GETTEXTLENGTHEX request{GTL_NUMCHARS, kUtf16CodePage};
    return static_cast<LONG>(SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request)));
}

CString CRichEditCtrl::GetText() const
{
    // A failed stream also gives the empty text, so callers cannot tell the two apart.
    return StreamOut(*this, SF_TEXT, kMostBytesAPosition * GetTextLength()).value_or("");
}

CString CRichEditCtrl::GetSelText() const
{
    return StreamOut(*this, SF_TEXT | SFF_SELECTION, 0).value_or("");
}

CString CRichEditCtrl::GetTextRange(CHARRANGE range) const
{
    // An end of `kEnd` is -1 and so gives the empty text, not the rest of the content.
    if (range.cpMin < 0 || range.cpMax <= range.cpMin)
        return {};
    // The extra position is room for the terminator: 3 to 8 is 5 positions, hence 12 bytes.
    std::string text(kMostBytesAPosition * (range.cpMax - range.cpMin + 1), '\0');
    const TEXTRANGEA request{range, text.data()};
    SendPointer(EM_GETTEXTRANGE, 0, &request);
    return CString::FromField(text.data(), text.size());
}

std::optional<CHARRANGE> CRichEditCtrl::FindNext(const char* text, CHARRANGE range) const
{
    FINDTEXTEXA request{range, text, {}};
    // A match must end beyond the start of the range, so a caller that goes on from the end of
    // each match always advances.
    if (SendPointer(EM_FINDTEXTEX, FR_DOWN, &request) < 0 || request.chrgText.cpMax <= range.cpMin)
        return std::nullopt;
    return request.chrgText;
}

CHARFORMAT2A CRichEditCtrl::MakeCharFormat(DWORD mask, DWORD effects)
{
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = mask;
    format.dwEffects = effects;
    return format;
}

CHARFORMAT2A CRichEditCtrl::GetSelectionCharFormat() const
{
    CHARFORMAT2A format = MakeCharFormat(0);
    SendPointer(EM_GETCHARFORMAT, SCF_SELECTION, &format);
    return format;
}

void CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT2A& format)
{
    SendPointer(EM_SETCHARFORMAT, SCF_SELECTION, &format);
}

WORD CRichEditCtrl::GetAlignment() const
{
    PARAFORMAT format{.cbSize = sizeof format};
    SendPointer(EM_GETPARAFORMAT, 0, &format);
    return format.dwMask & PFM_ALIGNMENT ? format.wAlignment : 0;
}

void CRichEditCtrl::SetAlignment(WORD alignment)
{
    const PARAFORMAT format{.cbSize = sizeof format, .dwMask = PFM_ALIGNMENT, .wAlignment = alignment};
    SendPointer(EM_SETPARAFORMAT, 0, &format);
}

bool CRichEditCtrl::StreamInRtf(std::string_view rtf)
{
    // The callback uses up `rtf`, which is this method's own copy of the view; the caller's stays
    // as it was.
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, TakeFromView};
    SendPointer(EM_STREAMIN, SF_RTF, &stream);
    return m_hWnd && stream.dwError == 0;
}

std::optional<std::string> CRichEditCtrl::StreamOutRtf() const
{
    return StreamOut(*this, SF_RTF, kMostBytesAPosition * GetTextLength());
}
