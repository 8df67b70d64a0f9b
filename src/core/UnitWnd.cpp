/*
 * Names a unit's settings section, keeps its DPI and passes scale changes down to nested windows.
 */
#include "UnitWnd.h"

#include "Globals.h"

#include <algorithm>

CUnitWnd::CUnitWnd() : m_strIniFile(UserToolIniPath()) {}

void CUnitWnd::SetKey(const char* prefix, long id)
{
    m_strKey = prefix + FormatText("_%ld", id);
}

void CUnitWnd::SetKey2(const char* prefix, long id1, long id2)
{
    // The prefix "A" with the ids 3 and 7 gives the section "A_3_7".
    m_strKey = prefix + FormatText("_%ld_%ld", id1, id2);
}

void CUnitWnd::OnDpiChanged(int, int newDpi)
{
    SetDpi(newDpi);
}

void CUnitWnd::SetDpi(int dpi)
{
    // Anything below the design DPI, 0 included, counts as the design DPI.
    m_nDpi = std::max(dpi, kDesignDpi);
}

void CUnitWnd::BroadcastScaleChange(const CWnd* window, int oldDpi, int newDpi)
{
    if (!HandleOf(window))
        return;
    const ScaleChange change{std::max(oldDpi, kDesignDpi), std::max(newDpi, kDesignDpi)};
    const WNDENUMPROC send = [](HWND child, LPARAM packed) -> BOOL {
        // The enumeration also reaches grandchildren, and an earlier receiver may have destroyed
        // this window.
        if (IsWindow(child))
            ::SendMessageA(child, WM_SCALE_CHANGED, static_cast<WPARAM>(packed), 0);
        return TRUE;
    };
    EnumChildWindows(HandleOf(window), send, static_cast<LPARAM>(change.ToWParam()));
}
