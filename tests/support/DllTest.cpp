/*
 * Runs QvnRun.dll for a test in the order a terminal would: load, init, connect the host, announce
 * the frame, set the scheme, and on the way down close the frame before uninit. Messages that
 * reach a pane are passed on to the library, and the steps that call into it mostly end with a
 * Pump, so that posted work is done before the test looks. Load has to come before whatever calls
 * the library, as only Unload copes with an empty dll.
 */
#include "support/DllTest.h"

#include "services/SampleAssistant.h"
#include "services/Scheme.h"
#include "support/Pump.h"

namespace test
{
namespace
{

constexpr SIZE kFrameSize = {1800, 1080};

} // namespace

DllTest::DllTest() : folders(qvnhost::DataFolder::At(temp.Path())), host(folders), frame(kFrameSize.cx, kFrameSize.cy)
{
    frameObject.window = frame;
    MakeFolder(folders.user);
    SetCurrentDirectoryA(folders.home.c_str());
}

DllTest::~DllTest()
{
    // Windows does not delete a process's current folder, and temp is destroyed after this body.
    SetCurrentDirectoryA(ProgramFolder().c_str());
}

void DllTest::Load(Callbacks callbacks)
{
    dll.emplace();
    dll->QVN_Init(folders.home.c_str(), folders.user.c_str(), folders.hostIni.c_str());
    host.Connect(*dll, callbacks);
    dll->QVN_MainFrameCreated(frame);
    // m_look outlives Unload, so a restarted library gets the look that was set last.
    SetLook(m_look);
}

void DllTest::Unload()
{
    // The panes' onMessage dereferences dll, so they go before it is reset.
    m_panes.clear();
    if (!dll)
        return;
    // As a host does before it unloads the library, whose sinks the assistant's replies still to come would reach.
    host.services.Get<qvnhost::SampleAssistant>().DropPending();
    dll->QVN_MainFrameClosed();
    dll->QVN_Uninit();
    dll.reset();
    Pump(); // Whatever the library has left behind crashes here.
}

void DllTest::Restart(Callbacks callbacks)
{
    Unload();
    Load(callbacks);
}

void DllTest::SetLook(Look look)
{
    m_look = look;
    const qvnhost::Scheme& scheme = look == Look::Dark ? qvnhost::DarkScheme() : qvnhost::LightScheme();
    dll->QVN_SetScheme(scheme.colors, scheme.fonts);
    Pump();
}

void DllTest::SetDpi(int dpi)
{
    const int oldDpi = host.services.Dpi();
    host.services.SetDpi(dpi);
    // The new DPI is in the low word, the old one in the high: 96 to 144 gives MAKEWPARAM(144,
    // 96).
    dll->QvnRun_ProcessMsg(frame, WM_SCALE_CHANGED, MAKEWPARAM(dpi, oldDpi), 0);
    Pump();
}

TestWindow& DllTest::NewPane(SIZE size)
{
    // In a list, the reference returned stays valid while more panes are added.
    TestWindow& pane = m_panes.emplace_back(frame, RECT{0, 0, size.cx, size.cy});
    SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    pane.onMessage = [this, window = pane.Handle()](UINT message, WPARAM wParam, LPARAM lParam) {
        dll->QvnRun_ProcessMsg(window, message, wParam, lParam);
        return std::nullopt;
    };
    return pane;
}

HWND DllTest::CreateUnit(UnitType type, long id1, long id2, SIZE size)
{
    const HWND pane = NewPane(size);
    EXPECT_EQ(dll->QvnRun_CreateUnit(type, pane, nullptr, id1, id2, kKeyPrefix), 1);
    // The pane got its size before the unit existed, so the unit is told of it now.
    SendMessageA(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
    Pump();
    return GetWindow(pane, GW_CHILD);
}

void DllTest::ResizeUnit(HWND unit, int width, int height)
{
    MoveWindow(GetParent(unit), 0, 0, width, height, TRUE);
    Pump();
}

int DllTest::ShowTool(ShowGNType type, void* data, int length)
{
    const int result = dll->QVN_ShowGN(type, data, length, nullptr, nullptr, 0);
    Pump();
    return result;
}

} // namespace test
