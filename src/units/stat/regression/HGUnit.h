#pragma once

#include "StatUnit.h"
#include "regression/HGChartPainter.h"
#include "toolbar/UCPanelStyle.h"

/// Regression analysis: one instrument against another over two periods, as scatter charts with their fitted lines.
class HGUnit : public CStatUnit
{
public:
    enum ControlId : UINT
    {
        kPriceComboY = 10080,
        kPriceComboX,
        kPeriodCombo,
        kDataKindSel,
        kSwapBtn,
        kResetBtn,
        kHelpBtn,
        kCheckA,
        kCheckB,
        kOverlapCheck,
        kCodeBtnY,
        kCodeBtnX,
        kMulEditY,
        kMulEditX,
        kRangeTimerA,
        kRangeTimerB
    };

    HGUnit();
    ~HGUnit() override { SaveSettings(); }

    /// The first is X and the second Y. They take the place of the stored instruments.
    void SetStock(const char** codes, const std::uint16_t* markets, int count) override;
    void SetDefaultColors(bool dark) override;

    /// An index outside the table gives its last caption.
    static const char* GetPriceKindName(int index);
    static const char* GetPeriodName(int index);
    /// Both ask in a dialog and change the setting only: nothing is loaded or saved.
    void EditMultiplier(HGAxis axis);
    void PickDate(HGPeriod period, bool start);

private:
    struct PeriodData
    {
        PairedSample sample;
        ScatterPlot plot;
        int cursor = 0; ///< the pair in the read-out
    };

    const MessageMap& GetMessageMap() const override;

    // Settings and toolbar: HGUnit.cpp
    void LoadSettings() override { m_settings.Load(Settings(), m_bCodesGiven); }
    void WriteSettings() const override { m_settings.Save(Settings()); }
    void OnCreated() override { LoadNames(); }
    void OnFirstLoad() override;
    void AddControls() override;
    /// Brings the toolbar into line with the settings.
    void ShowSettings();
    CString GetButtonCaption(HGAxis axis) const;
    void OnUcSelect(UINT id, int cell);
    void OnUcComboSel(UINT id, int index);
    void OnUcClick(UINT id, int);
    void OnUcCheck(UINT id, int);
    void OnUcEditDone(UINT id, int);
    void OnUcDate(UINT id, int);
    void Swap();
    void Reset();
    void ReloadAndSave();
    void RefitAndSave();

    // The host and the fit: HGUnitData.cpp
    void Reload();
    void LoadNames();
    PairedSample FetchBars(HGPeriod period) const;
    void Recompute();
    void PickInstrument(HGAxis axis);
    CString GetCaption(HGAxis axis) const;

    // Layout, paint and mouse: HGUnitView.cpp
    void SetPalette(bool dark, COLORREF background) override;
    void OnResized() override;
    void RecalcLayout() override;
    void PlacePairs(HGPeriod period);
    void OnPaint();
    HGChartPainter GetPainter(CDC& dc, HGPeriod period) const;
    void DrawCharts(CDC& dc, HGPeriod period) const;
    void DrawSeparator(CDC& dc) const;
    void DrawCaptions(CDC& dc) const;
    void DrawStatsPanel(CDC& dc) const;
    void DrawToolbarLabels(CDC& dc) const;
    void DrawLegendBoxes(CDC& dc) const;
    bool IsInChart(HGPeriod period, CPoint point) const;
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void ToggleMarkerAt(HGPeriod period, CPoint point);

    HGSettings m_settings;
    bool m_bCodesGiven = false;
    std::array<CString, 2> m_names;   ///< by `HGAxis`
    std::array<PeriodData, 2> m_data; ///< by `HGPeriod`

    bool m_bWide = true; ///< there is room for the statistics panel
    HGLayout m_layout;
    HGPalette m_palette;
    UCPanelStyle m_panel;
};
