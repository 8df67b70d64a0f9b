#pragma once

#include "framework/Handle.h"
#include "framework/Wnd.h"

#include <unordered_map>

namespace framework
{
/// Binds windows to their objects and brings them their messages. Internal to the framework.
///
/// The host's loop knows nothing of `PreTranslateMessage`, so a message hook delivers it. The hook exists only while
/// some window is bound.
class WindowTable
{
public:
    /// Usable from the destructors of globals: it is never destroyed, only emptied by `Shutdown`.
    static WindowTable& Instance();

    CWnd* Find(HWND window) const;
    CWnd* Wrap(HWND window);

    bool Bind(CWnd& object, HWND window, bool owned);
    /// Parts the object from its window, and destroys the window if the object created it.
    void Release(CWnd& object);
    void BindNextWindow(CWnd& object);
    void CancelBindNextWindow();

    LRESULT CallOriginal(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;
    LRESULT CallOriginalForCurrentMessage() const;

    /// Parts every object from its window, so that no message reaches the module any more.
    void Shutdown(bool destroyWindows);

private:
    struct Binding
    {
        CWnd* object; ///< null when the object is gone but a later subclass still calls our procedure
        WNDPROC original;
        bool owned;
    };

    struct Delivery
    {
        WNDPROC original;
        MSG message;
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MessageHook(int code, WPARAM wParam, LPARAM lParam);

    LRESULT Deliver(CWnd& object, const Delivery& delivery);
    /// After the window's last message: parts it from its object, which may then delete itself.
    void ForgetDestroyedWindow(HWND window);
    bool PreTranslate(MSG& message);
    /// Answers whether the object had created the window.
    bool Unbind(HWND window, bool windowIsGone);
    void DropWrappersOfDeadWindows();

    std::unordered_map<HWND, Binding> m_bindings;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> m_wrappers;
    const Delivery* m_current = nullptr;
    CWnd* m_awaitingWindow = nullptr;
    HookHandle m_creationHook;
    HookHandle m_messageHook;
};
} // namespace framework
