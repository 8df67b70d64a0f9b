#pragma once

#include "DisplayScale.h"
#include "drawing/DrawKit.h"
#include "toolbar/UCPalette.h"

/// Paints a unit's panel titles in the look of its toolbar. It starts light.
class UCPanelStyle
{
public:
    void SetDark(bool dark) { m_palette = dark ? kDarkUCPalette : kLightUCPalette; }
    /// 0 stands for 96.
    void SetDpi(int dpi);
    int GetDpi() const { return m_nDpi; }
    int Scale(int value) const { return ScaleByDpi(kDesignDpi, m_nDpi, value); }
    /// The titles' font at the style's DPI, which the caller selects before `DrawTitle`; the style keeps it.
    HFONT GetFont() const { return m_font; }

    /// A framed box with one line of text, in the selected font. `flags` aligns it horizontally.
    void DrawTitle(CDC& dc, const RECT& rc, const CString& text, UINT flags) const;

private:
    UCPalette m_palette = kLightUCPalette;
    int m_nDpi = kDesignDpi;
    CFont m_font = CreateUiFont(kDesignDpi);
};
