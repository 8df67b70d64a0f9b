#pragma once

#include "term_curve/PriceCache.h"
#include "term_curve/QHDlg.h"
#include "term_curve/TermChart.h"
#include "term_curve/VarietyPicker.h"
#include "toolbar/ToolbarUnit.h"
#include "toolbar/UCPanelStyle.h"

/// The commodity term curve: the prices of all contract months of one futures variety, a curve for each of some dates.
class PCUnit : public CToolbarUnit
{
public:
    enum ControlId : UINT
    {
        kPriceCombo = 10080,
        kLookbackSel,
        kCustomCheck,
        kSetDatesBtn,
        kExportBtn,
        kHelpBtn,
    };

    PCUnit();
    ~PCUnit() override { SaveSettings(); }

    void SetDefaultColors(bool dark) override;

    /// The long name of a price kind.
    static const char* GetPriceKindName(int priceKind);

private:
    const MessageMap& GetMessageMap() const override;

    void LoadSettings() override { m_settings = PCSettings::Read(Settings()); }
    void WriteSettings() const override { m_settings.Write(Settings()); }
    void OnCreated() override { StartSaving(); }
    void OnFirstLoad() override;
    void RecalcLayout() override;
    void AddControls() override;
    void SetPalette(bool dark, COLORREF background) override;

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave() { Hover(std::nullopt); }
    void OnUcSelect(UINT id, int cell);
    void OnUcComboSel(UINT id, int index);
    void OnUcClick(UINT id, int);
    void OnUcCheck(UINT id, int);

    /// Reads what the cache lacks, then recomputes.
    void Reload();
    /// Shows what the cache has, and saves the settings.
    void Recompute();
    /// One of the two; the chart is hidden meanwhile.
    void Refresh(bool cached);
    void PlaceCurves() { m_chart = TermChart(m_cache.GetShownCurves(m_settings), m_layout); }

    void ShowDatesButton();
    void EditCustomDates();
    void ExportData();
    void Hover(std::optional<CPoint> pointer);
    void DrawStill(CDC& dc) const;
    void DrawOverlay(CDC& dc) const;

    PCSettings m_settings;
    PriceCache m_cache;
    PCLayout m_layout;
    TermChart m_chart;
    VarietyPicker m_picker;
    PCPalette m_palette;
    UCPanelStyle m_panel;
    DrawKit m_kit;
    QHDlg m_treePicker; ///< no control opens it
    bool m_busy = false;
};
