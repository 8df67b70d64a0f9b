#pragma once

#include "framework/RichEditCtrl.h"

#include <set>

class CodeIndex;

/// The editor of a note: rich text with embedded objects, in which instrument codes, addresses and paths are links.
class CMyRichEdit : public CRichEditCtrl
{
public:
    /// While one lives, the parent is not told of changes: they are not the user's typing.
    class Silence
    {
    public:
        explicit Silence(CMyRichEdit& editor) : m_editor(editor), m_mask(editor.SetEventMask(ENM_LINK)) {}
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
        ~Silence() { m_editor.SetEventMask(m_mask); }

    private:
        CMyRichEdit& m_editor;
        DWORD m_mask;
    };

    /// Replaces the content. When that fails the editor is empty.
    bool Load(std::string_view rtf);
    /// `Load` of the RTF that the library holds as resource `id` of `type`; false, and the content as it was, when it
    /// holds none.
    bool LoadRtfResource(UINT id, const char* type);
    void Clear();
    bool IsEmpty() const { return GetTextLength() == 0; }
    /// Inserts a line break and `text` at the end, and leaves the caret there.
    void AppendLine(const CString& text);
    /// Colours every occurrence, and leaves the caret at the first.
    void ColorOccurrences(const CString& text, COLORREF color);

    /// Makes links of all occurrences. The marking functions leave the selection and the view as they were.
    void MarkLinks(const CStringArray& texts, const CStringArray& codes);
    /// Whether the user has just typed a blank after a digit.
    bool HasJustEndedNumber() const;
    /// Makes links of the code before that blank, and of the first occurrence after it of each code that is no link
    /// yet.
    void MarkTypedCodes(const CStringArray& codes);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    void PreSubclassWindow() override;

private:
    class IExRichEditOleCallback;
    class ViewKeeper;

    /// A `Silence` during which nothing is drawn either.
    class Freeze
    {
    public:
        explicit Freeze(CMyRichEdit& editor);
        ~Freeze();

    private:
        CMyRichEdit& m_editor;
        Silence m_silence;
        bool m_wasDrawing;
    };

    void SetUp();
    bool SetOleCallback();

    int OnCreate(CREATESTRUCTA*);
    void OnRButtonUp(UINT, CPoint);
    void OnCut() { SendMessage(WM_CUT); }
    void OnCopy() { SendMessage(WM_COPY); }
    void OnPaste() { SendMessage(WM_PASTE); }
    void OnLink(NMHDR* header, LRESULT*);
    void OnChange();
    void OnTimer(UINT_PTR id);
    template <bool Composing>
    LRESULT OnComposition(WPARAM, LPARAM);

    bool HasJustUndone() const { return SendMessage(EM_CANREDO); }
    void MarkRange(CHARRANGE range);
    void MarkText(const CString& text, CHARRANGE range);
    void MarkInOrder(const CStringArray& stretches, CHARRANGE range);
    void RestoreLinksAtCaret();

    bool m_callbackSet = false;
    bool m_composing = false;
    /// What has been made a link in the present content.
    std::set<CString> m_linkedTexts;
    std::set<CString> m_linkedCodes;
};
