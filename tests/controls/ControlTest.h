#pragma once

#include "framework/Wnd.h"
#include "support/Support.h"

/// A window for the controls to sit in, which reflects their messages as a dialog of the library does.
class ControlTest : public testing::Test
{
protected:
    /// The wParam and lParam of each.
    using Reports = std::vector<std::pair<WPARAM, LPARAM>>;

    ControlTest() { parent.SubclassWindow(window); }

    Reports Received(UINT message) const
    {
        Reports reports;
        for (const test::WindowMessage& received : window.received)
        {
            if (received.message == message)
                reports.emplace_back(received.wParam, received.lParam);
        }
        return reports;
    }

    /// Null when no window of this thread but the test's own shows.
    HWND VisiblePopup() const
    {
        for (const HWND candidate : test::TopLevelWindows())
        {
            if (candidate != window.Handle() && IsWindowVisible(candidate))
                return candidate;
        }
        return nullptr;
    }

    test::TestWindow window{640, 400};
    CWnd parent;
};
