#pragma once

#include "framework/Wnd.h"

#include <commctrl.h>

/// A date-time picker.
class CDateTimeCtrl : public CWnd
{
public:
    /// A picture such as "yyyy-MM-dd".
    void SetFormat(const char* format) { SendPointer(DTM_SETFORMATA, 0, format); }
    /// False, and nothing changes, for a time that does not exist or lies outside the control's range.
    bool SetTime(const SYSTEMTIME& time) { return SendPointer(DTM_SETSYSTEMTIME, GDT_VALID, &time); }
    /// All zero when the control holds no time.
    SYSTEMTIME GetTime() const
    {
        SYSTEMTIME time{};
        return SendPointer(DTM_GETSYSTEMTIME, 0, &time) == GDT_VALID ? time : SYSTEMTIME{};
    }
};
