#include "Application.h"

#include "HostBridge.h"
#include "UnitRegistry.h"

#include <objbase.h>

CQvnRunApp g_app;

bool CQvnRunApp::InitInstance()
{
    AfxSocketInit();
    AfxInitRichEdit();
    CoInitialize(nullptr);
    return CWinApp::InitInstance();
}

int CQvnRunApp::ExitInstance()
{
    // What the host left behind is deleted now, and must not call back into a host that is taking itself down.
    host::RegisterCallbacks(nullptr, nullptr);
    host::RegisterServiceCallback(nullptr);
    g_unitMap.Clear();
    return CWinApp::ExitInstance();
}

/// The run-time library destroys the globals after this has returned.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding)
{
    if (reason == DLL_PROCESS_DETACH)
        framework::Guarded([=] { g_app.Unload(processIsEnding != nullptr); });
    return TRUE;
}
