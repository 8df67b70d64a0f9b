#pragma once

#include "framework/Wnd.h"

#include <richedit.h>

/// A rich-edit control. Its positions are not offsets into any text that it hands out: get them from `FindNext`.
class CRichEditCtrl : public CWnd
{
public:
    /// Stands for the end of the text in a range.
    static constexpr LONG kEnd = -1;

    CHARRANGE GetSel() const;
    void SetSel(CHARRANGE range) { SendPointer(EM_EXSETSEL, 0, &range); }
    /// Can be undone.
    void ReplaceSel(const char* text) { SendPointer(EM_REPLACESEL, TRUE, text); }
    void ReplaceSel(const wchar_t* text);
    LONG GetTextLength() const;
    /// For a long text, much faster than `GetWindowText`.
    CString GetText() const;
    CString GetSelText() const;
    /// Wine hands out only as many bytes as the range has positions.
    CString GetTextRange(CHARRANGE range) const;
    /// The first occurrence within `range`, ignoring case.
    std::optional<CHARRANGE> FindNext(const char* text, CHARRANGE range) const;

    /// Of the selection or, when that is empty, of what is typed next. The mask names what is the same throughout.
    CHARFORMAT2A GetSelectionCharFormat() const;
    void SetSelectionCharFormat(const CHARFORMAT2A& format);
    /// A format that changes only what `mask` names.
    static CHARFORMAT2A MakeCharFormat(DWORD mask, DWORD effects = 0);
    /// A PFA_ value; 0 when the selected paragraphs differ.
    WORD GetAlignment() const;
    void SetAlignment(WORD alignment);

    /// Answers the mask that was set before.
    DWORD SetEventMask(DWORD mask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, mask)); }
    bool IsReadOnly() const { return GetStyle() & ES_READONLY; }
    void SetReadOnly(bool readOnly) { SendMessage(EM_SETREADONLY, readOnly); }

    /// Replaces the whole content.
    bool StreamInRtf(std::string_view rtf);
    std::optional<std::string> StreamOutRtf() const;
};
