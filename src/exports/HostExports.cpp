/*
 * Takes the host's paths, callbacks, main window and scheme into the library, and passes its tool
 * requests to the dispatcher. What the host sets here is kept in shared state that later calls
 * rely on: the tools and units read the scheme and main window from globals.
 */
#include "Application.h"
#include "Globals.h"
#include "HostBridge.h"
#include "OptionModelTool.h"
#include "Scheme.h"
#include "ToolDispatcher.h"
#include "UnitRegistry.h"
#include "assistant/VopLog.h"

int QVN_Init(const char* homePath, const char* userPath, const char* hostIni)
{
    RunExport([=] {
        SetHostPaths(homePath, userPath, hostIni);
        // Without a home folder the log would land in the root of the drive.
        if (!g_homePath.IsEmpty() && !g_hostIniPath.IsEmpty() &&
            GetPrivateProfileIntA("OTHER", "QvnRunLog", 0, g_hostIniPath) != 0)
            StartVopLog(g_homePath);
    });
    // The answer is 1 even if the body was cut short by an exception.
    return 1;
}

void QVN_RegisterCallBack(HostDataCallback data, HostCommandCallback command)
{
    RunExport([=] { host::RegisterCallbacks(data, command); });
}

void QVN_RegisterCallBack2(HostServiceCallback service)
{
    RunExport([=] { host::RegisterServiceCallback(service); });
}

void QVN_MainFrameCreated(HWND mainFrame)
{
    RunExport([=] { SetMainFrame(mainFrame); });
}

void QVN_SetScheme(const COLORREF* colors, const SchemeFont* fonts)
{
    RunExport([=] {
        // The global copy comes first: windows opened later read it, while the two calls below
        // bring the open ones up to date.
        g_scheme.Assign(colors, fonts);
        ApplySchemeToOptionModel(g_scheme);
        g_unitMap.ApplyScheme(g_scheme);
    });
}

void QVN_MainFrameClosed()
{
    RunExport(DestroyToolWindows);
}

void QVN_Uninit()
{
    // This repeats the teardown of the main frame's closing. The units are not part of it; they go
    // when the library itself exits.
    RunExport(DestroyToolWindows);
}

void QVN_Option() {}

void QVN_TransferURL() {}

int QVN_ShowGN(ShowGNType type, void* data, int len, char* out, int* outLen, int kind)
{
    return RunExport([=] { return ShowTool(type, {data, len, out, outLen, kind}); });
}

void QVN_ProcessMsg(ShowGNType tool, UINT message, WPARAM wParam, LPARAM lParam)
{
    RunExport([=] { ForwardToTool(tool, message, wParam, lParam); });
}
