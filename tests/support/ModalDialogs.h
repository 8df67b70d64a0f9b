/// The part of Modal.h that deals with real dialogs; not for tests to include.
#pragma once

#include <windows.h>

namespace test
{

/// Starts the thread timer that hands new dialogs to their lambdas and cancels those that nobody attends to.
void WatchDialogs();

/// The modal dialog whose lambda is running, or null.
HWND DrivenModalDialog();

void VerifyExpectedDialogs();

} // namespace test
