#pragma once

#include "list/XListCtrl.h"

inline constexpr COLORREF kToolListBackground = RGB(250, 250, 250);

/// Gives a list the colours, styles and click rules that the tool dialogs share, and fonts at its owner's DPI.
void PrepareToolList(CXListCtrl& list, HWND owner);
