/*
 * Edits a list of dates with a calendar to pick from. `m_dates` and the rows of the list control
 * run in parallel, so a row number is also an index; Append and OnDelete change both together.
 * Dates given to the constructor wait in `m_dates` until OnInitDialog can show them.
 */
#include "term_curve/PCDiyDlg.h"

#include "Dates.h"
#include "futures_ids.h"
#include "term_curve/CurveDates.h"

#include <algorithm>
#include <utility>

PCDiyDlg::PCDiyDlg(std::vector<BarDate> dates) : CDialog(IDD_CUSTOM_DATES), m_dates(std::move(dates)) {}

PCDiyDlg::PCDiyDlg(const CWnd* parent) : CDialog(IDD_CUSTOM_DATES, parent) {}

const MessageMap& PCDiyDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Command<&PCDiyDlg::OnAdd>(IDC_CUSTOM_DATES_ADD),
        on::Command<&PCDiyDlg::OnDelete>(IDC_CUSTOM_DATES_DELETE),
    };
    static const MessageMap map(entries, CDialog::GetMessageMap());
    return map;
}

void PCDiyDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CUSTOM_DATES_CALENDAR, m_calendar);
    DDX_Control(dx, IDC_CUSTOM_DATES_LIST, m_list);
}

BOOL PCDiyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    // Empties `m_dates` before the dates are appended again. Passing the member itself would
    // double the entries, and grow the vector while it is being walked.
    SetDates(std::exchange(m_dates, {}));
    m_calendar.SetRange(CTime(kEarliestCustomDate.year, kEarliestCustomDate.month, kEarliestCustomDate.day),
                        CTime::Now());
    FitCalendar();
    return TRUE;
}

void PCDiyDlg::FitCalendar()
{
    const int missing = m_calendar.GetMinSize().cx - m_calendar.GetClientRect().Width();
    if (missing <= 0)
        return;
    // Both grow by the same number of pixels, so the calendar keeps its distance from the right
    // edge of the dialog.
    for (CWnd* window : std::initializer_list<CWnd*>{this, &m_calendar})
    {
        const CSize size = window->GetWindowRect().Size();
        window->SetWindowPos(nullptr, 0, 0, size.cx + missing, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void PCDiyDlg::SetDates(std::span<const BarDate> dates)
{
    for (const BarDate& date : dates)
        Append(date);
}

void PCDiyDlg::Append(const BarDate& date)
{
    // The size before the push is the number of the new row, so the insertion must come first.
    m_list.InsertItem(static_cast<int>(m_dates.size()), FormatDate(date));
    m_dates.push_back(date);
}

void PCDiyDlg::Select(int row)
{
    GotoDlgCtrl(m_list);
    m_list.SelectRow(row);
}

void PCDiyDlg::OnAdd()
{
    const BarDate date = ToBarDate(m_calendar.GetCurSel());
    // Dates are compared by year, month and day alone. A full list or a date already in it leaves
    // everything as it was.
    if (std::ssize(m_dates) >= kCurveCount || std::ranges::find(m_dates, ToYmd(date), ToYmd) != m_dates.end())
        return;
    Append(date);
    Select(m_list.GetItemCount() - 1);
}

void PCDiyDlg::OnDelete()
{
    const int row = m_list.GetFirstSelectedRow();
    if (row < 0 || row >= std::ssize(m_dates))
        return;
    m_list.DeleteItem(row);
    m_dates.erase(m_dates.begin() + row);
    // Selects the row that moved up into the gap, or the new last one: after deleting row 2 of 0
    // to 2, row 1 is selected. Repeated deletes thus need no new click.
    if (!m_dates.empty())
        Select(std::min(row, m_list.GetItemCount() - 1));
}
