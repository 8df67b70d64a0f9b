#pragma once

#include <windows.h>

#include <string>

namespace qvnhost
{

/// Writes to the standard output, or to a message box when the program was started without one.
void Print(const std::string& text);

/// Writes a line to the standard error, or to a message box when the program was started without one.
void ReportProblem(const std::string& text);

/// Prints the "ready" line once the thread has been idle for a moment, be it inside a modal loop. The line gives the
/// rectangle around the thread's other visible windows, or the frame's when there are none.
void ReportWhenReady(HWND frame);

} // namespace qvnhost
