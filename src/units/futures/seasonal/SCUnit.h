#pragma once

#include "seasonal/SCPainter.h"
#include "toolbar/ToolbarUnit.h"

/// The seasonal curve: the same months of several years side by side, for an instrument, a spread or a ratio.
class SCUnit : public CToolbarUnit
{
public:
    enum ControlId : UINT
    {
        kModeSel = 10080,
        kYearsCombo,
        kStartMonthCombo,
        kEndMonthCombo,
        kHelpBtn,
        kFirstCurveCheck,
        kEndYearCheck = kFirstCurveCheck + kComparisonCurves - 1,
        kInstrumentABtn,
        kInstrumentBBtn,
        kEndYearEdit,
    };

    SCUnit();
    ~SCUnit() override { SaveSettings(); }

    void SetDefaultColors(bool dark) override;

private:
    const MessageMap& GetMessageMap() const override;

    void LoadSettings() override { m_settings = SCSettings::Read(Settings()); }
    void WriteSettings() const override { m_settings.Write(Settings()); }
    void OnCreated() override { StartSaving(); }
    void OnFirstLoad() override { Recalculate(); }
    void RecalcLayout() override;
    void AddControls() override;
    void SetPalette(bool dark, COLORREF background) override;

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave() { SetHover({}); }
    void OnUcSelect(UINT id, int cell);
    void OnUcComboSel(UINT id, int index);
    LRESULT OnUcClick(WPARAM id, LPARAM value);
    void OnUcCheck(UINT id, int);
    void OnUcEditDone(UINT id, int);

    void Recalculate();
    void RecalculateAndSave();
    /// Makes the controls show the settings and the names.
    void UpdateControls();
    /// False when there is no picker to show.
    bool PickInstrument(int index);

    /// Answers whether the point lies in a part that takes clicks.
    bool SelectAt(CPoint point);
    void SelectTableCell(CPoint point);
    void SelectBar(CPoint point);
    void SetHover(const SCHover& hover);

    SCScene m_scene;
    SCSettings& m_settings = m_scene.settings;
    SCView& m_view = m_scene.view;
    const SCLayout& m_layout = m_scene.layout;
    std::array<CString, 2> m_names;
    DrawKit m_kit;
    /// The host may let the user start another recalculation inside one, which is then the one that counts.
    unsigned m_recalculation = 0;
};
