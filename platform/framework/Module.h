#pragma once

#include "framework/Exception.h"

/// The module that this code is linked into, never the host's.
HINSTANCE AfxGetInstanceHandle();
inline HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

/// Registers a class until the module unloads; true also when it is registered already.
bool AfxRegisterClass(const WNDCLASSA& windowClass);
/// The name of a class with these properties, valid until the module unloads.
const char* AfxRegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr);

bool AfxSocketInit();
/// Makes the window classes "RICHEDIT" and "RichEdit20A" available.
bool AfxInitRichEdit();

namespace framework
{
/// The window that owns the dialogs which are given no parent.
void SetMainWindow(HWND window);
HWND GetMainWindow();
/// The window that a modal box with this `parent` disables: its top-level window or, for none, the active one.
HWND ModalOwner(HWND parent);

/// For an unload that is not the end of the process: frees the reserve for exceptions that the statically linked C++
/// run-time library of each module allocates when it loads, and would otherwise leave behind at every unload.
void FreeRuntimeReserve();

/// True while the module is being unloaded. Other libraries (GDI+, OpenGL, COM) and the host may be gone by then.
bool IsUnloading();
} // namespace framework

/// The application object of the library; there is one.
class CWinApp
{
public:
    virtual ~CWinApp() = default;

    /// Runs `InitInstance` the first time. Exports call it, because `DllMain` must not load or start anything.
    void EnsureStarted();
    /// For `DllMain`: leaves no window, hook or class that points into the module, and runs `ExitInstance`.
    void Unload(bool processIsEnding);

protected:
    virtual bool InitInstance();
    virtual int ExitInstance() { return 0; }

private:
    bool m_started = false;
};
