/*
 * Lets the host create units in its panes and pass messages to them, all through the one unit
 * registry.
 */
#include "Application.h"
#include "InfSlots.h"
#include "UnitRegistry.h"

int QvnRun_CreateUnit(UnitType type, HWND pane, void*, long id1, long id2, const char* keyPrefix)
{
    return RunExport([=] { return g_unitMap.Create(type, pane, {keyPrefix, id1, id2}); });
}

int QvnRun_CreateUnit2(UnitType type, HWND pane, void*, long id1, long id2, const char* keyPrefix, void*,
                       const char** codes, const std::uint16_t* markets)
{
    return RunExport([=] { return g_unitMap.CreateForPair(type, pane, {keyPrefix, id1, id2}, codes, markets); });
}

void QvnRun_ProcessMsg(HWND pane, UINT message, WPARAM wParam, LPARAM lParam)
{
    RunExport([=] {
        // Most messages concern one pane. A scale change ignores `pane` and goes to all units and
        // then to the information windows.
        if (message != WM_SCALE_CHANGED)
            return g_unitMap.Forward(pane, message, wParam, lParam);
        g_unitMap.Rescale(ScaleChange::FromWParam(wParam));
        g_infDlgs.Rescale(wParam);
    });
}
