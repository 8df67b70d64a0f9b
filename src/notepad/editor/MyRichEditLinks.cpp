#include "editor/MyRichEdit.h"

#include "store/CodeIndex.h"

#include <algorithm>

namespace
{
/// How far to either side of the caret links are restored after a change.
constexpr LONG kRestoredReach = 1000;
} // namespace

/// Only the selection can be formatted. This puts back what moving it disturbs.
class CMyRichEdit::ViewKeeper
{
public:
    explicit ViewKeeper(CMyRichEdit& editor) : m_editor(editor), m_freeze(editor), m_selection(editor.GetSel())
    {
        if (m_selection.cpMin == m_selection.cpMax)
            m_typingFormat = editor.GetSelectionCharFormat();
        editor.SendPointer(EM_GETSCROLLPOS, 0, &m_scroll);
    }
    ViewKeeper(const ViewKeeper&) = delete;
    ViewKeeper& operator=(const ViewKeeper&) = delete;

    ~ViewKeeper()
    {
        m_editor.SetSel(m_selection);
        if (m_typingFormat)
        {
            m_typingFormat->dwEffects &= ~CFE_LINK;
            m_editor.SetSelectionCharFormat(*m_typingFormat);
        }
        m_editor.SendPointer(EM_SETSCROLLPOS, 0, &m_scroll);
    }

private:
    CMyRichEdit& m_editor;
    Freeze m_freeze;
    CHARRANGE m_selection;
    std::optional<CHARFORMAT2A> m_typingFormat;
    CPoint m_scroll;
};

void CMyRichEdit::MarkRange(CHARRANGE range)
{
    SetSel(range);
    // Setting what is set already would still be a step to undo.
    const CHARFORMAT2A format = GetSelectionCharFormat();
    if (!(format.dwMask & CFM_LINK) || !(format.dwEffects & CFE_LINK))
        SetSelectionCharFormat(MakeCharFormat(CFM_LINK, CFE_LINK));
}

void CMyRichEdit::MarkText(const CString& text, CHARRANGE range)
{
    while (const std::optional<CHARRANGE> found = FindNext(text, range))
    {
        MarkRange(*found);
        range.cpMin = found->cpMax;
    }
}

/// Each search goes on where the last one ended, so that the control passes over the text once for all of them.
void CMyRichEdit::MarkInOrder(const CStringArray& stretches, CHARRANGE range)
{
    for (const CString& stretch : stretches)
    {
        if (const std::optional<CHARRANGE> found = FindNext(stretch, range))
        {
            MarkRange(*found);
            range.cpMin = found->cpMax;
        }
    }
}

void CMyRichEdit::MarkLinks(const CStringArray& texts, const CStringArray& codes)
{
    m_linkedTexts = {texts.begin(), texts.end()};
    m_linkedTexts.erase("");
    m_linkedCodes = {codes.begin(), codes.end()};

    const ViewKeeper keeper(*this);
    for (const CString& text : m_linkedTexts)
        MarkText(text, {0, kEnd});
    if (!codes.empty())
        MarkInOrder(CodeIndex(codes).StretchesIn(GetText().View()), {0, kEnd});
}

bool CMyRichEdit::HasJustEndedNumber() const
{
    const LONG end = GetSel().cpMax;
    const CString typed = GetTextRange({end - 2, end});
    const std::string_view bytes = typed.View();
    // Marking again after each undo would keep the user from undoing any further.
    return bytes.size() == 2 && bytes[0] >= '0' && bytes[0] <= '9' && bytes[1] == ' ' && !HasJustUndone();
}

void CMyRichEdit::MarkTypedCodes(const CStringArray& codes)
{
    const LONG end = GetSel().cpMax;
    const LONG start = std::max<LONG>(end - kCodeLength - 1, 0);
    const CString typed = GetTextRange({start, end - 1});

    const ViewKeeper keeper(*this);
    for (const CString& code : codes)
    {
        if (code != typed && m_linkedCodes.contains(code))
            continue;
        if (const std::optional<CHARRANGE> found = FindNext(code, {start, kEnd}))
        {
            MarkRange(*found);
            m_linkedCodes.insert(code);
        }
    }
}

void CMyRichEdit::RestoreLinksAtCaret()
{
    const LONG caret = GetSel().cpMax;
    const CHARRANGE range{std::max<LONG>(caret - kRestoredReach, 0), caret + kRestoredReach};
    const CodeIndex codes({m_linkedCodes.begin(), m_linkedCodes.end()});

    const ViewKeeper keeper(*this);
    for (const CString& text : m_linkedTexts)
        MarkText(text, range);
    SetSel(range);
    MarkInOrder(codes.StretchesIn(GetSelText().View()), range);
}
