#pragma once

#include "framework/Dialog.h"
#include "framework/MonthCalCtrl.h"

/// Asks for a day from 1970 up to today.
class CDateDlg : public CDialog
{
public:
    explicit CDateDlg(CTime initial, const CWnd* parent = nullptr);
    explicit CDateDlg(const CWnd* parent = nullptr) : CDateDlg(CTime::Now(), parent) {}

    /// After IDOK, the start of the chosen day.
    CTime GetDate() const { return m_time; }
    /// While the dialog is open.
    void SetDate(CTime day);

private:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void Select(CTime day);

    CMonthCalCtrl m_cal;
    CTime m_time;
    HWND m_centreOn;
};

struct TimeRange
{
    CTime first;
    CTime second;
};

/// Asks for a new first or second day of `range`. A day beyond the other end changes places with it, so that the range
/// stays in order. Empty when the user cancels.
std::optional<TimeRange> AskForRangeEnd(TimeRange range, bool first);
