#pragma once

#include "framework/Dialog.h"
#include "point_figure/PMSettings.h"
#include "toolbar/EditNum.h"

class CPointMap;

/// The modeless settings dialog of the point-and-figure chart, which owns it.
class CPMSetting : public CDialog
{
public:
    explicit CPMSetting(CPointMap& chart);

    /// For a value that the chart has corrected. Both drop what was typed but not applied.
    void SetAtr(int length);
    void SetPer(double percent);

    /// Hides the ATR line when it is shown.
    void HideAtrLine();

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    template <PMBoxKind Kind>
    void OnKind()
    {
        SetKind(Kind);
    }
    void OnHighsAndLows() { m_values.byClose = false; }
    void OnCloses() { m_values.byClose = true; }
    void OnApply() { Apply(); }
    void OnReload();

    void SetKind(PMBoxKind kind);
    /// The label, edit and range of a kind's own value.
    void ShowLine(PMBoxKind kind, bool show);
    /// Gives the kinds' own values back what the chart has.
    void DropUnappliedValue();
    bool IsValueChanged() const;
    /// False when a field was refused.
    bool Apply();

    CPointMap& m_chart;
    PMSettings m_values;
    CEditNum m_boxSizeEdit;
    CEditNum m_barCountEdit;
    CEditNum m_reversalEdit;
    CEditNum m_percentEdit;
    CEditNum m_atrLengthEdit;
};
