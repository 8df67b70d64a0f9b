#pragma once

#include "SurfaceView.h"
#include "UnitWnd.h"
#include "VSLayout.h"
#include "VSSettings.h"
#include "toolbar/UCToolbar.h"

/// The option volatility unit: the frame of a volatility view for one underlying.
///
/// It asks the host for no data. Its quote and its surface are fixed demonstration figures, and nothing that it shows
/// depends on its tabs, selectors, boxes or time slot.
class VSUnit : public CUnitWnd
{
public:
    VSUnit();

    void ApplyScheme(const CMyEnv* scheme) override;

    struct Palette
    {
        COLORREF text;
        COLORREF frame;
        COLORREF bar;
        COLORREF activeTab;
        COLORREF accent;
        // Of the option table
        COLORREF tableHeader;
        COLORREF tableBody;
        COLORREF tableGrid;
    };

    /// An option table over the body, which no view of the unit shows: its frame, with each cell named by its row
    /// and column.
    void DrawOptionTable(CDC& dc) const;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    // VSUnit.cpp
    void LoadSettings();
    int GetTimeSlotCount() const;
    void CreateChildren();
    void Layout();
    void PlaceChildren();
    void Toggle(bool& ticked, const CRect& box);
    void PickDate();

    int OnCreate(CREATESTRUCT*);
    void OnSize(UINT type, int width, int height);
    void OnTimer(UINT_PTR id);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnTimeSlot(UINT id, int index);

    // VSUnitPaint.cpp
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void DrawTabs(CDC& dc) const;
    void DrawHeader(CDC& dc) const;
    void DrawQuote(CDC& dc) const;
    void DrawToolbar(CDC& dc) const;
    void DrawCheck(CDC& dc, const VSLayout::Check& check, const char* caption, bool ticked) const;
    void DrawBar(CDC& dc, CRect row) const;
    void DrawCentred(CDC& dc, const CRect& cell, const CString& text) const;

    VSSettings m_settings;
    int m_currentTab = 0;
    bool m_syntheticTicked = false;
    bool m_strikeShown = false;
    bool m_strikeTicked = false;

    VSLayout m_layout;
    COLORREF m_background;
    Palette m_palette;
    CFont m_font;
    CFont m_underlinedFont;

    UCToolbar m_toolbar{*this};
    WindowPtr<C3DMode2> m_view;
};
