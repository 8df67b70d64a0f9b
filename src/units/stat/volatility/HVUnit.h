#pragma once

#include "StatUnit.h"
#include "toolbar/UCPanelStyle.h"
#include "volatility/HVLayout.h"
#include "volatility/HVPalette.h"
#include "volatility/HVSettings.h"

/// Historical volatility: four window lengths of one instrument as curves, in a table and as a frequency chart.
class HVUnit : public CStatUnit
{
public:
    enum ControlId : UINT
    {
        kRangeSel = 10080,
        kPeriodCombo,
        kPriceCombo,
        kOverCheck,
        kHelpBtn,
        kBinsCombo,
        kFirstWindowEdit,
        kNhxsEdit = kFirstWindowEdit + kWindowCount,
        kCodeBtn,
        kRangeTimer
    };

    HVUnit();
    ~HVUnit() override { SaveSettings(); }

    void SetDefaultColors(bool dark) override;

    /// An index outside the table gives its last caption.
    static const char* GetPeriodName(int index);
    static const char* GetPriceKindName(int index);
    static const char* GetBinCountName(int index);
    COLORREF GetSelCurveColor() const { return HVPalette::kCurve[m_nSelWindow]; }
    /// The volatility of the window in the frequency chart, a value for each bar: 0 for the bars before the window
    /// is full, and all 0 when there are not more bars than the window is long.
    std::vector<float> GetSelSeries() const { return m_study.curves[m_nSelWindow].byBar; }
    /// The annual factor that a new unit starts with: that of day bars, whatever the period.
    static int GetAnnualFactor() { return VolatilityRule{}.annualFactor; }

    /// Both ask in a dialog and recalculate, but do not save. `editId` names a window length or the annual factor.
    void PickDate(bool start);
    void EditNumber(UINT editId);

private:
    const MessageMap& GetMessageMap() const override;

    // Settings, toolbar and loading: HVUnit.cpp
    void LoadSettings() override { m_settings = HVSettings::Load(Settings()); }
    void WriteSettings() const override { m_settings.Save(Settings()); }
    void OnFirstLoad() override { Recalc(); }
    void SetPalette(bool dark, COLORREF background) override;
    void RecalcLayout() override;
    void AddControls() override;
    void OnUcSelect(UINT id, int cell);
    void OnUcComboSel(UINT id, int index);
    void OnUcClick(UINT id, int);
    void OnUcCheck(UINT id, int);
    void OnUcEditDone(UINT id, int);
    void OnUcDate(UINT id, int);
    void SetNumber(UINT editId, double value);
    void PickInstrument();
    void FetchData();
    void Recalc();
    void RecalcAndSave();
    int GetBinCount() const;

    // The volatility chart and its crosshair: HVUnitChart.cpp
    void OnPaint();
    void DrawDateRange(CDC& dc) const;
    void DrawLabels(CDC& dc) const;
    void DrawHVChart(CDC& dc) const;
    void DrawValueAxis(CDC& dc) const;
    void DrawDateAxis(CDC& dc) const;
    void DrawCurve(CDC& dc, std::span<const float> values, const SeriesRange& range, COLORREF colour) const;
    void DrawScaleLabels(CDC& dc, int y, double share, bool atCrosshair) const;
    void DrawCrosshair(CDC& dc, CPoint at) const;
    void DrawReadout(CDC& dc);
    CPoint PointOf(int bar, float value, const SeriesRange& range) const;
    int BarAt(int x) const;
    void MoveCrosshair(CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKeyDown(UINT key);

    // The table and the frequency chart: HVUnitPanels.cpp
    CString GetWindowName(int window) const;
    void DrawTitleBar(CDC& dc, const CRect& panel, const char* title) const;
    void DrawStatsTable(CDC& dc) const;
    void DrawFrequencyChart(CDC& dc) const;
    void DrawWindowSelectors(CDC& dc) const;
    void DrawCountAxis(CDC& dc, int maxCount) const;
    void DrawClassBars(CDC& dc, std::span<const int> counts, int maxCount) const;
    void OnLButtonDown(UINT flags, CPoint point);

    HVSettings m_settings;
    CString m_strName;
    std::vector<BarRecord> m_bars;
    VolatilityStudy m_study;

    int m_nCursor = 0; ///< the bar in the read-out
    std::optional<CPoint> m_ptCross;
    int m_nSelWindow = 0; ///< the window in the frequency chart
    int m_nBinsIndex = 0;

    HVLayout m_layout;
    CRect m_rcTitle; ///< where the read-out last drew the instrument
    HVPalette m_palette;
    UCPanelStyle m_panel;
    DrawKit m_drawKit;
};
