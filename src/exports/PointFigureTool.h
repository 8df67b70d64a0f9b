#pragma once

#include <windows.h>

/// Brings the point-and-figure chart back when it is open, and otherwise opens a new one. Answers whether it shows.
/// The teardown leaves the chart alone: its window goes with the main frame.
bool ShowPointFigure();
void ForwardToPointFigure(UINT message, WPARAM wParam, LPARAM lParam);
