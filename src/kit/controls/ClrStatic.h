#pragma once

#include "framework/Controls.h"

/// A patch of colour. When its window takes the mouse, a click lets the user pick another; the parent is not told.
class CClrStatic : public CStatic
{
public:
    enum class Shape
    {
        Rectangle,
        Rounded,
    };

    /// Answers the previous colour.
    COLORREF SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_clrColor; }

    Shape m_nShape = Shape::Rectangle;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnPaint();
    LRESULT OnEnable(WPARAM, LPARAM);
    void OnLButtonDown(UINT, CPoint);
    void DrawSwatch(CDC& dc, COLORREF colour) const;

    COLORREF m_clrColor = GetSysColor(COLOR_3DFACE);
};
