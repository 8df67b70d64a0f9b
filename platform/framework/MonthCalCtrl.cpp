#include "framework/MonthCalCtrl.h"

#include <commctrl.h>

CMonthCalCtrl::CMonthCalCtrl()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
}

CTime CMonthCalCtrl::GetCurSel() const
{
    SYSTEMTIME day{};
    SendPointer(MCM_GETCURSEL, 0, &day);
    try
    {
        return CTime(day.wYear, day.wMonth, day.wDay);
    }
    catch (const CException&)
    {
        return {}; // East of Greenwich, the first day of 1970 starts before the first moment that there is.
    }
}

void CMonthCalCtrl::SetCurSel(CTime day)
{
    const SYSTEMTIME parts = day.GetAsSystemTime();
    SendPointer(MCM_SETCURSEL, 0, &parts);
}

void CMonthCalCtrl::SetRange(CTime earliest, CTime latest)
{
    // The control compares the time of day as well.
    SYSTEMTIME bounds[] = {earliest.GetAsSystemTime(), latest.GetAsSystemTime()};
    bounds[0].wHour = bounds[0].wMinute = bounds[0].wSecond = 0;
    bounds[1].wHour = 23;
    bounds[1].wMinute = bounds[1].wSecond = 59;
    SendPointer(MCM_SETRANGE, GDTR_MIN | GDTR_MAX, bounds);
}

CSize CMonthCalCtrl::GetMinSize() const
{
    RECT needed{};
    SendPointer(MCM_GETMINREQRECT, 0, &needed);
    return CRect(needed).Size();
}
