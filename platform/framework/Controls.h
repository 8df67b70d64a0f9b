/*
 * Thin wrappers over the system's control classes: each Create hands a fixed class name to
 * CWnd::Create, and the other methods work by sending control messages to the window.
 */
#pragma once

#include "framework/Wnd.h"

class CStatic : public CWnd
{
public:
    bool Create(const char* text, DWORD style, const RECT& rect, const CWnd* parent, UINT id)
    {
        return CWnd::Create("STATIC", text, style, rect, parent, id);
    }
};

class CButton : public CWnd
{
public:
    bool Create(const char* caption, DWORD style, const RECT& rect, const CWnd* parent, UINT id)
    {
        return CWnd::Create("BUTTON", caption, style, rect, parent, id);
    }
};

/// Positions count characters, not bytes.
class CEdit : public CWnd
{
public:
    struct Selection
    {
        int start = 0;
        int end = 0;
    };

    bool Create(DWORD style, const RECT& rect, const CWnd* parent, UINT id)
    {
        return CWnd::Create("EDIT", nullptr, style, rect, parent, id);
    }

    // EM_GETSEL writes both ends through the pointers. `end` is one past the last selected
    // character: the first three selected give 0 and 3.
    Selection GetSel() const
    {
        Selection selection;
        SendPointer(EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start), &selection.end);
        return selection;
    }
    /// (0, -1) selects everything.
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
    // TRUE lets the user undo the replacement; without a selection the text goes in at the caret.
    void ReplaceSel(const char* text) { SendPointer(EM_REPLACESEL, TRUE, text); }
    /// 0 lifts the limit.
    void LimitText(int characters) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(characters)); }
};

class CComboBox : public CWnd
{
public:
    // Answers the new item's index, which CBS_SORT may place before the end, or a negative value
    // on failure.
    int AddString(const char* text) { return static_cast<int>(SendPointer(CB_ADDSTRING, 0, text)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    /// -1 is no selection.
    int GetCurSel() const { return m_hWnd ? static_cast<int>(SendMessage(CB_GETCURSEL)) : CB_ERR; }
    // Sends the parent no CBN_SELCHANGE.
    void SetCurSel(int index) { SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)); }
};
