#pragma once

#include <windows.h>

/// From the header to its list. lParam is a `SortOrigin`.
inline constexpr UINT WM_XLIST_SORT = WM_USER + 16384;

enum class SortOrigin : LPARAM
{
    Program,
    DoubleClick,
    Click,
};

// Sent to the list's owner. wParam is the row.
/// lParam is the column. In the combined mode wParam is MAKEWPARAM(notify id, row).
inline constexpr UINT WM_XLIST_LINKCLICK = WM_USER + 16386;
/// lParam is the column.
inline constexpr UINT WM_XLIST_LINK2CLICK = WM_USER + 16387;
/// The mouse or the space bar has toggled a check box.
inline constexpr UINT WM_XLIST_CHECKCHANGED = WM_USER + 16388;
/// Comes before WM_XLIST_CHECKCHANGED when it was the mouse. lParam is the notify id.
inline constexpr UINT WM_XLIST_CHECKCLICK = WM_USER + 16400;

// Posted to the list's parent.
/// A double click on the header has removed the sort mark.
inline constexpr UINT WM_XLIST_SORTRESET = WM_USER + 16389;
/// A click on the header has sorted the list. wParam is that of the request.
inline constexpr UINT WM_XLIST_SORTED = WM_USER + 16401;
