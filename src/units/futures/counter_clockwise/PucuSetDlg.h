#pragma once

#include "counter_clockwise/PucuCurve.h"
#include "framework/Dialog.h"

/// Asks, modally, for the counter-clockwise curve's N and ignore ratios.
class CPucuSetDlg : public CDialog
{
public:
    explicit CPucuSetDlg(const PucuSettings& settings = {}, const CWnd* parent = nullptr);

    /// Within their ranges only when the dialog was confirmed.
    const PucuSettings& GetSettings() const { return m_settings; }

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnRestoreDefaults();

    PucuSettings m_settings;
};
