#include "toolbar/DateDlg.h"

#include "kit_ids.h"

#include <algorithm>

CDateDlg::CDateDlg(CTime initial, const CWnd* parent)
    : CDialog(IDD_DATE, parent), m_time(initial), m_centreOn(HandleOf(parent))
{
}

void CDateDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_DATE_CALENDAR, m_cal);
}

BOOL CDateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow(m_centreOn);
    m_cal.SetRange(CTime(), CTime::Now());
    Select(m_time);
    return TRUE;
}

void CDateDlg::Select(CTime day)
{
    m_cal.SetCurSel(std::max(CTime(), std::min(day, CTime::Now())));
}

void CDateDlg::SetDate(CTime day)
{
    Select(day);
    m_time = m_cal.GetCurSel();
}

void CDateDlg::OnOK()
{
    m_time = m_cal.GetCurSel();
    EndDialog(IDOK);
}

std::optional<TimeRange> AskForRangeEnd(TimeRange range, bool first)
{
    CDateDlg dialog(first ? range.first : range.second);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    const CTime kept = first ? range.second : range.first;
    return TimeRange{std::min(kept, dialog.GetDate()), std::max(kept, dialog.GetDate())};
}
