#pragma once

#include "framework/Time.h"
#include "framework/Wnd.h"

/// A month calendar. Constructing one registers the window class, so that a dialog's template can name it.
class CMonthCalCtrl : public CWnd
{
public:
    CMonthCalCtrl();

    /// The start of the selected day.
    CTime GetCurSel() const;
    void SetCurSel(CTime day);
    /// Both days are included whole.
    void SetRange(CTime earliest, CTime latest);
    /// What it takes to show a whole month.
    CSize GetMinSize() const;
};
