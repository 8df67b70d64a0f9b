#pragma once

#include <windows.h>

/// A double click opens once.
///
/// Where a press steps something (a tab, a scroll arrow, a zoom button, a selector, a check box), each click of a
/// quick series counts, the second of a double click included. Where a press opens something (a dialog, a list, a
/// picker, a code box, a page, an instrument in the host), the second click of its double click does nothing. The
/// openers say so: whatever opens calls `PressOpens`, which marks the press that the thread is handling, and the
/// window table then lets the double click that follows that press on the same window go unhandled, whichever window
/// or handler would have taken it. The framework's modal boxes, dialogs and menus call it, as do the host's openers
/// in the bridge and the units' own lists. A drop-down list that closes when its field is pressed again need not:
/// the second press opens it again, and a double click leaves it open.
namespace framework
{
/// Marks the press of the left button that is being handled, if one is: its double click will do nothing. Outside a
/// press or a release of the left button it does nothing.
void PressOpens();

/// Held by the window table while a bound window handles a message; internal to the framework.
class PressScope
{
public:
    PressScope(HWND window, UINT message);
    PressScope(const PressScope&) = delete;
    PressScope& operator=(const PressScope&) = delete;
    ~PressScope();

    /// The message is the double click of a press that opened something, and is to do nothing.
    bool Swallows() const { return m_swallows; }

private:
    bool m_counted = false;
    bool m_swallows = false;
};
} // namespace framework
