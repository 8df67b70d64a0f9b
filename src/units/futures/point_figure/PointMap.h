#pragma once

#include "drawing/BackBuffer.h"
#include "drawing/DrawKit.h"
#include "framework/Dialog.h"
#include "point_figure/PMView.h"

class CMyEnv;
class CPMSetting;

/// The modeless point-and-figure chart of the host's current instrument. Closing it only hides it.
///
/// Its creation fails when the instrument's day bars cannot be had.
class CPointMap : public CDialog
{
public:
    explicit CPointMap(const CWnd* parent);
    ~CPointMap() override;

    /// Before the window is created.
    void ApplyScheme(const CMyEnv* scheme);
    /// False once the host has answered with fewer than two bars; no other failure clears it.
    bool IsDataLoaded() const { return m_dataLoaded; }

    const PMSettings& GetSettings() const { return m_settings; }
    /// They take effect at the next `Recalculate`. A box size, reversal or ATR length of 0 keeps the old one.
    void SetSettings(const PMSettings& settings);
    /// Loads whatever instrument the host shows now; a chart that cannot hides itself. The object may be gone after it.
    void Recalculate();

    /// Left and right scroll, up and down zoom.
    void ProcessKey(UINT message, WPARAM key, LPARAM lParam);
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnCancel(); }
    void OnCancel() override;

private:
    struct Palette
    {
        COLORREF background = 0x000000;
        COLORREF text = 0x0000FF;
        COLORREF grid = 0x404040;
        COLORREF frame = 0x808080;
        COLORREF cross = 0x0000FF;
        COLORREF circle = 0x00FF00;
        COLORREF trendLine = 0x40FFFF;
    };

    /// A button that is drawn above the grid. Its sides are design distances from the grid's right edge.
    struct Button
    {
        const char* caption;
        int left;
        int right;
        void (CPointMap::*press)();
    };
    static std::span<const Button> Buttons();

    int Scale(int value) const { return m_view.Scale(value); }

    // PointMap.cpp
    void CreateChartFont();
    bool LoadData();
    void BuildChart();
    void AnnounceCorrection();
    void OnSettings();

    // PointMapInput.cpp
    CRect RectOf(const Button& button) const;
    void RefreshView();
    void Zoom(bool in);
    void Scroll(bool forward);
    void ZoomIn() { Zoom(true); }
    void ZoomOut() { Zoom(false); }
    void ResetView();
    void OpenHelp();
    void OnSize(UINT type, int, int);
    void OnMouseWheel(UINT, short delta, CPoint);
    void OnLButtonDown(UINT, CPoint point);
    void OnMouseMove(UINT, CPoint point);
    void OnLButtonUp(UINT, CPoint point);
    void OnCaptureChanged() { m_dragOrigin.reset(); }
    void OnRButtonDown(UINT, CPoint point);
    void OnDrawLine() { m_lineMode = true; }
    void OnUndoLine();
    void OnClearLines();
    void EndLineMode();

    // PointMapPaint.cpp
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    HBRUSH OnCtlColor(CDC*, HWND, UINT) { return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)); }
    void OnPaint();
    void Draw(CDC& dc) const;
    void DrawMarks(CDC& dc) const;
    void DrawGridLines(CDC& dc) const;
    void DrawTrendLine(CDC& dc, PMCell start, PMCell end) const;
    void DrawDateScale(CDC& dc) const;
    void DrawPriceScale(CDC& dc) const;
    void DrawTopStrip(CDC& dc) const;
    CString InformationLine() const;

    PMSettings m_settings;
    WindowPtr<CPMSetting> m_pmSetting;

    bool m_dataLoaded = true;
    std::vector<BarRecord> m_bars;
    PMScale m_scale;
    std::vector<PMDisplayColumn> m_columns;

    PMView m_view;
    std::optional<CPoint> m_dragOrigin;
    std::vector<PMTrendLine> m_trendLines;
    bool m_lineMode = false;
    std::optional<PMCell> m_lineStart; ///< of the line that is being drawn, which ends at `m_mouseCell`
    PMCell m_mouseCell{};

    Palette m_palette;
    CString m_fontFace = "Arial";
    int m_fontSize = 14;
    CFont m_font;
    DrawKit m_kit;
    BackBuffer m_buffer;
};
