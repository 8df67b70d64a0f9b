#pragma once

#include "framework/Controls.h"

/// A static text with its own colours and font. The setters chain, and redraw at once.
class CLabel : public CStatic
{
public:
    CLabel();

    CLabel& SetText(const CString& text);
    CLabel& SetTextColor(COLORREF colour);
    CLabel& SetBkColor(COLORREF colour);
    /// The height of the characters, in pixels.
    CLabel& SetFontSize(int size);
    CLabel& SetFontName(const CString& face);
    CLabel& SetBold(bool bold);
    CLabel& SetItalic(bool italic);
    CLabel& SetUnderline(bool underline);
    /// Makes the label take the mouse, and report clicks to its parent.
    CLabel& SetNotify(bool notify);
    /// The cursor stays the caller's.
    CLabel& SetHoverCursor(HCURSOR cursor);

protected:
    const MessageMap& GetMessageMap() const override;
    /// Gives the window the label's font, in place of whatever a dialog template gave it.
    void PreSubclassWindow() override;

private:
    HBRUSH OnCtlColor(CDC* dc, HWND, UINT kind);
    LRESULT OnSetCursor(WPARAM, LPARAM);
    CLabel& RebuildFont();
    CLabel& Redraw();

    COLORREF m_clrText = GetSysColor(COLOR_WINDOWTEXT);
    CBrush m_backBrush{GetSysColor(COLOR_3DFACE)};
    LOGFONTA m_logFont = CFont::Describe(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    CFont m_font;
    HCURSOR m_hHoverCursor = nullptr;
};
