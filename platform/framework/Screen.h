#pragma once

#include "framework/Geometry.h"

/// In screen coordinates.
inline CPoint CursorPosition()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    return cursor;
}

/// The monitor nearest to a screen point, less its task bar.
inline CRect WorkAreaAt(POINT point)
{
    MONITORINFO monitor{sizeof monitor};
    ::GetMonitorInfoA(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}
