#pragma once

#include "framework/Wnd.h"

#include <commctrl.h>

class CSliderCtrl : public CWnd
{
public:
    /// Call it before creating a dialog whose template has a slider.
    static void RegisterWindowClass()
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
        InitCommonControlsEx(&classes);
    }

    void SetRange(short minimum, short maximum) { SendMessage(TBM_SETRANGE, TRUE, MAKELPARAM(minimum, maximum)); }
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
    void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
};
