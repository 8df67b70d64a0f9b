#pragma once

#include "framework/ToolTipCtrl.h"

/// Fills one-pixel bands, counted from the origin of `dc`. Each channel moves by a whole step, so the last band can
/// fall short of `to`.
void FillGradientRect(CDC& dc, const CRect& rect, COLORREF from, COLORREF to, bool vertical);

/// A tooltip that can show the first line of its text as a title on a gradient band.
class HToolTipEx : public CToolTipCtrl
{
public:
    enum class Mode
    {
        Plain,
        Titled,
    };

    /// Creates the tip, inactive, with the parent as a tool that has no text yet.
    bool Init(const CWnd* parent, Mode mode);
    /// Applies to the texts that are set afterwards.
    void SetMode(Mode mode) { m_mode = mode == Mode::Titled ? mode : Mode::Plain; }

    bool AddTool(const CWnd* window, const char* text, const RECT& rect = {}, UINT_PTR id = 0);
    bool AddTool(const CWnd* window, UINT textId, const RECT& rect = {}, UINT_PTR id = 0);
    /// This form also activates the tip.
    bool AddTool(const CWnd* window, const CString& text, const RECT& rect = {}, UINT_PTR id = 0);
    void UpdateTipText(const char* text, const CWnd* window, UINT_PTR id = 0);
    void UpdateTipText(UINT textId, const CWnd* window, UINT_PTR id = 0);
    /// Activates the tip unless the text is empty.
    void SetToolText(const CWnd* window, const CString& text);
    void RemoveTool(const CWnd* window);

    void Activate(bool active);
    bool IsActive() const { return m_active; }

    void SetGradientColors(COLORREF top, COLORREF bottom);
    void SetTitleTextColor(COLORREF colour) { m_titleTextColor = colour; }
    /// These answer the previous value.
    COLORREF SetTipBkColor(COLORREF colour);
    COLORREF SetTipTextColor(COLORREF colour);
    CRect SetMargin(const RECT& margin);
    /// -1, with no change, for a kind other than TTDT_RESHOW, TTDT_AUTOPOP and TTDT_INITIAL.
    int SetDelayTime(UINT kind, int milliseconds);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    /// Draws over what the control has just painted.
    virtual void DrawTip();

private:
    void SetText(CString text);

    Mode m_mode = Mode::Plain;
    bool m_active = false;
    CString m_title;
    CString m_body;
    COLORREF m_gradientTop = 0xB4FFFF;
    COLORREF m_gradientBottom = 0x0CB9B9;
    COLORREF m_titleTextColor = 0x000000;
    COLORREF m_bodyBackground = 0xE1FFFF;
    COLORREF m_bodyTextColor = 0x000000;
};
