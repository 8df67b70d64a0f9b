#pragma once

#include "support/Files.h"
#include "support/ScriptedHost.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <list>
#include <optional>

namespace test
{

enum class Look
{
    Dark,
    Light,
};

/// A terminal in small: fresh folders, a main frame, a scripted host, and QvnRun.dll started through its exports, dark
/// and at 96 DPI. The home folder is the current one.
class DllTest : public testing::Test
{
protected:
    static constexpr char kKeyPrefix[] = "Test";
    static constexpr SIZE kPaneSize = {1200, 700};

    DllTest();
    ~DllTest() override;

    /// Loads. A fixture that must prepare files or scripts first overrides it, and then calls Load itself.
    void SetUp() override { Load(); }
    void TearDown() override { Unload(); }

    void Load(Callbacks callbacks = {});

    /// Destroys the panes, closes the library down and frees it.
    void Unload();

    /// As the user's next start of the terminal: only files, scripts, look and DPI remain.
    void Restart(Callbacks callbacks = {});

    void SetLook(Look look);

    /// Makes the host answer the new DPI, and tells the library.
    void SetDpi(int dpi);

    /// An empty pane on top of the others, which forwards its messages. DestroyWindow(pane) closes its unit.
    TestWindow& NewPane(SIZE size = kPaneSize);

    /// Creates a unit in a new pane, under kKeyPrefix and the ids, and answers the unit's window: GetParent is the
    /// pane.
    HWND CreateUnit(UnitType type, long id1 = 1, long id2 = 1, SIZE size = kPaneSize);

    /// Resizes the unit's pane.
    static void ResizeUnit(HWND unit, int width, int height);

    /// QVN_ShowGN for a tool that needs no output buffer.
    int ShowTool(ShowGNType type, void* data = nullptr, int length = 0);

    const TempFolder temp;
    const qvnhost::DataFolder folders; ///< .home and .user end with a backslash.
    ScriptedHost host;
    TestWindow frame;
    HostWindowObject frameObject{}; ///< The frame, for the tools that take a parent.
    std::optional<qvnhost::Library> dll;

private:
    std::list<TestWindow> m_panes;
    Look m_look = Look::Dark;
};

} // namespace test
