#pragma once

#include "Files.h"
#include "Globals.h"
#include "TestWindow.h"
#include "framework/Wnd.h"

namespace test
{
/// A unit that the test program makes itself, not through the exports, for the members that none of its windows call:
/// over a pane of its own, with its settings in a folder of its own, and loaded once by the timer that its creation
/// sets. The callbacks are the test's to register first.
template <class Unit>
class OwnUnit
{
public:
    /// `loadTimer` 0 for a unit that sets none.
    explicit OwnUnit(const RECT& rect, UINT loadTimer = 0)
    {
        // Before the unit exists: it names its settings file as it is made.
        g_userPath = m_folder.Path();
        m_unit = MakeWindow<Unit>();
        m_created = m_unit->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(m_pane), 0);
        if (m_created && loadTimer)
            m_unit->SendMessage(WM_TIMER, loadTimer);
    }

    bool Created() const { return m_created; }
    Unit* operator->() const { return m_unit.get(); }
    Unit* get() const { return m_unit.get(); }

private:
    TempFolder m_folder;
    TestWindow m_pane;
    WindowPtr<Unit> m_unit;
    bool m_created = false;
};
} // namespace test
