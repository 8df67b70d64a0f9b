#pragma once

#include "framework/Controls.h"

/// A push button with a flat face and a thin frame. Its window has the style BS_OWNERDRAW.
class CFlatButton : public CButton
{
public:
    /// Of the caption and the frame.
    void SetTextColor(COLORREF colour) { Change(m_textColor, colour); }
    void SetFaceColor(COLORREF colour) { Change(m_faceColor, colour); }
    void SetHotFaceColor(COLORREF colour) { Change(m_hotFaceColor, colour); }
    void SetAltTextColor(COLORREF colour) { Change(m_altTextColor, colour); }
    void SetUseAltText(bool use) { Change(m_useAltText, use); }
    /// Takes the place of both face colours.
    void SetGradient(COLORREF top, COLORREF bottom) { m_gradient = {top, bottom}; }
    /// The font stays the caller's. Without one the button uses its parent's.
    void SetButtonFont(const CFont* font) { m_font = font; }
    void SetDrawFrame(bool draw) { m_drawFrame = draw; }

    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetFaceColor() const { return m_faceColor; }
    COLORREF GetHotFaceColor() const { return m_hotFaceColor; }
    COLORREF GetAltTextColor() const { return m_altTextColor; }
    bool GetUseAltText() const { return m_useAltText; }

protected:
    const MessageMap& GetMessageMap() const override;

private:
    struct Gradient
    {
        COLORREF top;
        COLORREF bottom;
    };

    template <class Value>
    void Change(Value& field, Value value)
    {
        field = value;
        Invalidate(false);
    }

    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnMouseMove(UINT, CPoint);
    void OnMouseLeave() { Change(m_hot, false); }
    void DrawItem(DRAWITEMSTRUCT* item);
    void DrawCaption(CDC& dc, CRect rect, UINT state) const;

    COLORREF m_faceColor = GetSysColor(COLOR_BTNFACE);
    COLORREF m_hotFaceColor = m_faceColor;
    COLORREF m_textColor = 0x000000;
    COLORREF m_altTextColor = 0xFFFFFF;
    std::optional<Gradient> m_gradient;
    const CFont* m_font = nullptr;
    bool m_useAltText = false;
    bool m_drawFrame = true;
    bool m_hot = false;
};
