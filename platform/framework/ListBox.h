#pragma once

#include "framework/Wnd.h"

class CListBox : public CWnd
{
public:
    int AddString(const char* text) { return static_cast<int>(SendPointer(LB_ADDSTRING, 0, text)); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    /// -1 is no selection.
    int GetCurSel() const { return m_hWnd ? static_cast<int>(SendMessage(LB_GETCURSEL)) : LB_ERR; }
    void SetItemHeight(int pixels) { SendMessage(LB_SETITEMHEIGHT, 0, pixels); }
    void SetColumnWidth(int pixels) { SendMessage(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(pixels)); }
};
