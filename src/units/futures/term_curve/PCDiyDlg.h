#pragma once

#include "Instrument.h"
#include "framework/Dialog.h"
#include "framework/ListCtrl.h"
#include "framework/MonthCalCtrl.h"

#include <span>

/// Edits the list of a term-curve unit's custom dates.
class PCDiyDlg : public CDialog
{
public:
    explicit PCDiyDlg(std::vector<BarDate> dates);
    /// Starts with no dates.
    explicit PCDiyDlg(const CWnd* parent);
    ~PCDiyDlg() override { DestroyWindow(); }

    const std::vector<BarDate>& GetDates() const { return m_dates; }
    /// Appends.
    void SetDates(std::span<const BarDate> dates);

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnAdd();
    void OnDelete();

    /// The width of a month depends on the font and on the names of the days: the dialog grows where it must.
    void FitCalendar();
    void Append(const BarDate& date);
    void Select(int row);

    std::vector<BarDate> m_dates;
    CMonthCalCtrl m_calendar;
    CListCtrl m_list;
};
