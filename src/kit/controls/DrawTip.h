#pragma once

#include "framework/Wnd.h"

#include <map>

/// A self-drawn tip beside the cursor. Its owner either shows texts itself, or registers child windows as tools, whose
/// texts then follow the mouse.
class CDrawTip : public CWnd
{
public:
    ~CDrawTip() override;

    /// Starts with the owner's font.
    bool Create(const CWnd* owner);

    void SetColors(COLORREF background, COLORREF text, COLORREF frame);
    /// The tip keeps a copy.
    void SetTipFont(HFONT font);
    /// Of the text, which wraps there.
    void SetMaxWidth(int width);
    void SetMargin(int margin);

    /// The text stays until `Hide`, or until the cursor leaves the owner. An empty one hides the tip.
    void ShowText(const char* text, POINT screenPoint);
    void Hide();

    /// A window that is a tool already only gets the new text. A destroyed tool is forgotten.
    bool AddTool(HWND tool, const char* text);
    bool AddTool(const CWnd* tool, const char* text) { return AddTool(HandleOf(tool), text); }
    void RemoveTool(HWND tool);
    void RemoveTool(const CWnd* tool) { RemoveTool(HandleOf(tool)); }
    /// For the owner's `PreTranslateMessage`. Answers whether it showed a text.
    bool RelayEvent(const MSG* message);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    static LRESULT CALLBACK ToolSubclassProc(HWND tool, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                             DWORD_PTR tip);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnTimer(UINT_PTR id);
    void OnToolMessage(HWND tool, UINT message);

    CSize Measure() const;
    /// Brings a tip that shows up to date with its settings.
    void Refresh();

    HWND ToolAt(POINT screenPoint) const;
    /// The window itself or the nearest of its ancestors.
    HWND ToolAround(HWND window) const;
    void ShowTool(HWND tool, POINT screenPoint);
    void TrackCursor();

    CString m_text;
    CFont m_font;
    HWND m_owner = nullptr;
    /// The screen point that the tip was last shown for.
    CPoint m_anchor;
    int m_maxWidth = 200;
    int m_margin = 5;
    COLORREF m_background = 0xBEFFFF;
    COLORREF m_textColor = 0x787878;
    COLORREF m_frameColor = 0;
    bool m_shown = false;
    /// Null while the text is one that the owner gave to `ShowText`.
    HWND m_currentTool = nullptr;
    std::map<HWND, CString> m_toolTexts;
};
