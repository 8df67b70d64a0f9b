#include <winsock2.h>

#include "framework/Module.h"

#include "framework/String.h"
#include "framework/WindowTable.h"

#include <commctrl.h>

#include <cstdint>
#include <set>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace __gnu_cxx
{
/// The C++ run-time library's own, which no header declares.
void __freeres();
} // namespace __gnu_cxx

namespace
{
HWND g_mainWindow = nullptr;
bool g_unloading = false;

std::set<CString>& RegisteredClasses()
{
    static std::set<CString> names;
    return names;
}
} // namespace

void framework::FreeRuntimeReserve()
{
    __gnu_cxx::__freeres();
}

HINSTANCE AfxGetInstanceHandle()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

bool AfxRegisterClass(const WNDCLASSA& windowClass)
{
    if (RegisteredClasses().contains(windowClass.lpszClassName))
        return true;
    if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return false;
    RegisteredClasses().insert(windowClass.lpszClassName);
    return true;
}

const char* AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background)
{
    const CString name = FormatText("QvnWnd:%x:%p:%p", style, cursor, background);
    const WNDCLASSA windowClass{.style = style,
                                .lpfnWndProc = DefWindowProcA,
                                .hInstance = AfxGetInstanceHandle(),
                                .hCursor = cursor,
                                .hbrBackground = background,
                                .lpszClassName = name};
    if (!AfxRegisterClass(windowClass))
        throw CException(E_FAIL, "a window class cannot be registered");
    return *RegisteredClasses().find(name);
}

bool AfxSocketInit()
{
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

bool AfxInitRichEdit()
{
    return LoadLibraryExA("riched32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32) != nullptr;
}

void framework::SetMainWindow(HWND window)
{
    g_mainWindow = window;
}

HWND framework::GetMainWindow()
{
    return IsWindow(g_mainWindow) ? g_mainWindow : nullptr;
}

HWND framework::ModalOwner(HWND parent)
{
    if (IsWindow(parent))
        return GetAncestor(parent, GA_ROOT);
    if (const HWND active = GetActiveWindow())
        return active;
    return GetMainWindow();
}

bool framework::IsUnloading()
{
    return g_unloading;
}

bool CWinApp::InitInstance()
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    return InitCommonControlsEx(&classes);
}

void CWinApp::EnsureStarted()
{
    if (m_started)
        return;
    m_started = true;
    InitInstance();
}

void CWinApp::Unload(bool processIsEnding)
{
    g_unloading = true;
    framework::WindowTable::Instance().Shutdown(!processIsEnding);
    if (m_started)
        ExitInstance();
    if (processIsEnding)
        return;
    for (const CString& name : RegisteredClasses())
        UnregisterClassA(name, AfxGetInstanceHandle());
    framework::FreeRuntimeReserve();
}
