#pragma once

#include "UnitWnd.h"
#include "controls/DrawTip.h"
#include "counter_clockwise/PucuLayout.h"
#include "drawing/BackBuffer.h"
#include "drawing/DrawKit.h"

/// The counter-clockwise curve: the path of the average price over the average volume. The host pushes the bars, and
/// nothing is saved.
class PUCUUnit : public CUnitWnd
{
public:
    void SetData(const UnitDataBlock* block) override;
    void SetPos(int position) override;
    void ClearData() override;
    void OnDpiChanged(int oldDpi, int newDpi) override;
    void ApplyScheme(const CMyEnv* scheme) override;
    BOOL PreTranslateMessage(MSG* message) override;

    /// Shows the Shanghai Composite Index, whose bars it fetches itself: for a pane that pushes none.
    void LoadMarketIndex();

protected:
    const MessageMap& GetMessageMap() const override;

private:
    /// The dark one, at first.
    struct Palette
    {
        std::array<COLORREF, kPucuStateCount> states{0xDCDCDC, 0x008080, 0x0000FF, 0x0060FF, 0x00C0FF,
                                                     0x8000FF, 0x00FF00, 0xFFFF00, 0x727272};
        COLORREF text = 0xFFFFFF;
        COLORREF background = 0x000000;
        COLORREF upArrow = 0x0000FF;
        COLORREF downArrow = 0xFFFF00;
        COLORREF highlight = 0xFFFFFF;
        COLORREF leftLine = 0x0000B0;
    };

    // PUCUUnit.cpp
    int OnCreate(CREATESTRUCTA*);
    void OnSize(UINT, int width, int height);
    void OnLButtonDown(UINT, CPoint point);
    void ShowBars(const CString& code, const CString& name, std::vector<BarRecord> bars);
    void ApplyDpi();
    void Layout();
    void AskForSettings();

    // PUCUUnitPaint.cpp
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void Draw(CDC& dc) const;
    void DrawTitle(CDC& dc) const;
    void DrawCurve(CDC& dc, std::span<const PucuPoint> points) const;
    void DrawFigures(CDC& dc, PucuPoint before, PucuPoint newest) const;
    /// Answers the width of the text with an arrow, whether or not it has one.
    int DrawAverage(CDC& dc, CRect rect, const CString& text, float change) const;
    void DrawCompass(CDC& dc, PucuState newest) const;

    CString m_code;
    CString m_name; ///< empty while there is no data
    PucuCurve m_curve;

    PucuLayout m_layout;
    Palette m_palette;
    CFont m_font;
    DrawKit m_kit;
    BackBuffer m_buffer;
    CDrawTip m_tip;
};
