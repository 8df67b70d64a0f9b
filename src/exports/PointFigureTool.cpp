/*
 * Holds the single point-and-figure chart, reuses it while it is visible and sends it the
 * forwarded messages.
 */
#include "PointFigureTool.h"

#include "Globals.h"
#include "Scheme.h"
#include "Utilities.h"
#include "charts_ids.h"
#include "point_figure/PointMap.h"

namespace
{
WindowPtr<CPointMap> g_pointMap;
}

bool ShowPointFigure()
{
    if (!g_mainFrame)
        return false;
    if (g_pointMap && g_pointMap->IsWindowVisible())
    {
        // A minimised window still counts as visible, so it has to be restored here.
        if (g_pointMap->IsIconic())
            g_pointMap->ShowWindow(SW_SHOWNORMAL);
        return true;
    }

    g_pointMap.reset();
    g_pointMap = MakeWindow<CPointMap>(CWnd::FromHandle(g_mainFrame));
    CPointMap& chart = *g_pointMap;
    const WindowInUse inUse(chart);
    // The scheme is set before the window exists, so that creation can already use it.
    chart.ApplyScheme(&g_scheme);
    if (chart.Create(IDD_POINT_MAP))
    {
        chart.ShowWindow(SW_SHOW);
        return true;
    }
    // Creation can fail for other reasons too; the notice appears only when the data did not load.
    if (!chart.IsDataLoaded())
        ShowNotice(nullptr, "无当前品种或K线数据过少！\r\n\r\n");
    return false;
}

void ForwardToPointFigure(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_pointMap)
        g_pointMap->ProcessKey(message, wParam, lParam);
}
