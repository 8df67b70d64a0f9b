#include "framework/WindowTable.h"

#include "framework/Presses.h"

#include <algorithm>
#include <new>

namespace framework
{
namespace
{
constexpr std::size_t kWrappersKeptUnchecked = 64;

WNDPROC GetProcedure(HWND window)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

WNDPROC SetProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

/// Menus and the dragging of a frame read their input from the queue, addressed to whatever has the focus.
bool SystemLoopOwns(const MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    GUITHREADINFO info{sizeof info};
    return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & (GUI_INMENUMODE | GUI_INMOVESIZE));
}

HWND ParentOfChild(HWND window)
{
    return GetWindowLongA(window, GWL_STYLE) & WS_CHILD ? GetParent(window) : nullptr;
}
} // namespace

WindowTable& WindowTable::Instance()
{
    alignas(WindowTable) static std::byte storage[sizeof(WindowTable)];
    static WindowTable& table = *new (storage) WindowTable;
    return table;
}

CWnd* WindowTable::Find(HWND window) const
{
    const auto found = m_bindings.find(window);
    return found == m_bindings.end() ? nullptr : found->second.object;
}

CWnd* WindowTable::Wrap(HWND window)
{
    std::unique_ptr<CWnd>& wrapper = m_wrappers[window];
    if (!wrapper)
        wrapper = std::make_unique<CWnd>();
    wrapper->m_hWnd = window;
    return wrapper.get();
}

void WindowTable::DropWrappersOfDeadWindows()
{
    if (m_wrappers.size() > kWrappersKeptUnchecked)
        std::erase_if(m_wrappers, [](const auto& entry) { return !IsWindow(entry.first); });
}

bool WindowTable::Bind(CWnd& object, HWND window, bool owned)
{
    if (object.m_hWnd || !IsWindow(window) || Find(window))
        return false;

    Binding& binding = m_bindings[window];
    binding.object = &object;
    binding.owned = owned;
    if (!binding.original)
        binding.original = SetProcedure(window, WindowProc);
    object.m_hWnd = window;
    if (!m_messageHook)
        m_messageHook.Attach(SetWindowsHookExW(WH_GETMESSAGE, MessageHook, nullptr, GetCurrentThreadId()));
    object.PreSubclassWindow();
    return true;
}

bool WindowTable::Unbind(HWND window, bool windowIsGone)
{
    const auto found = m_bindings.find(window);
    if (found == m_bindings.end())
        return false;

    const Binding binding = found->second;
    if (binding.object)
        binding.object->m_hWnd = nullptr;
    found->second.object = nullptr;

    const bool outermost = GetProcedure(window) == WindowProc;
    if (outermost)
        SetProcedure(window, binding.original);
    if (outermost || windowIsGone)
        m_bindings.erase(found);
    if (m_bindings.empty())
        m_messageHook.Close();
    return binding.owned;
}

void WindowTable::Release(CWnd& object)
{
    const HWND window = object.m_hWnd;
    if (window && Find(window) == &object && Unbind(window, false))
        ::DestroyWindow(window);
}

void WindowTable::BindNextWindow(CWnd& object)
{
    m_awaitingWindow = &object;
    if (!m_creationHook)
        m_creationHook.Attach(SetWindowsHookExA(WH_CBT, CreationHook, nullptr, GetCurrentThreadId()));
}

void WindowTable::CancelBindNextWindow()
{
    m_awaitingWindow = nullptr;
    m_creationHook.Close();
}

LRESULT CALLBACK WindowTable::CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    WindowTable& table = Instance();
    const auto window = reinterpret_cast<HWND>(wParam);
    CWnd* const object = table.m_awaitingWindow;
    // The input method may create its own window first.
    if (code != HCBT_CREATEWND || !object || (GetClassLongA(window, GCL_STYLE) & CS_IME))
        return CallNextHookEx(nullptr, code, wParam, lParam);

    table.m_awaitingWindow = nullptr;
    const bool refused = CallNextHookEx(nullptr, code, wParam, lParam) != 0;
    table.CancelBindNextWindow();
    return refused || !Guarded(false, [&] { return table.Bind(*object, window, true); });
}

LRESULT WindowTable::CallOriginal(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
{
    const auto found = m_bindings.find(window);
    return found == m_bindings.end() ? 0 : CallWindowProcA(found->second.original, window, message, wParam, lParam);
}

LRESULT WindowTable::CallOriginalForCurrentMessage() const
{
    if (!m_current)
        return 0;
    const MSG& message = m_current->message;
    if (!m_bindings.contains(message.hwnd) && !IsWindow(message.hwnd))
        return 0;
    return CallWindowProcA(m_current->original, message.hwnd, message.message, message.wParam, message.lParam);
}

LRESULT CALLBACK WindowTable::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowTable& table = Instance();
    const auto found = table.m_bindings.find(window);
    if (found == table.m_bindings.end())
        return DefWindowProcA(window, message, wParam, lParam);

    const Binding binding = found->second;
    if (binding.object)
        return table.Deliver(*binding.object, {binding.original, {window, message, wParam, lParam}});
    if (message == WM_NCDESTROY)
        table.Unbind(window, true);
    return CallWindowProcA(binding.original, window, message, wParam, lParam);
}

LRESULT WindowTable::Deliver(CWnd& object, const Delivery& delivery)
{
    const MSG& message = delivery.message;
    const PressScope press(message.hwnd, message.message);
    if (press.Swallows())
        return 0;
    const WindowInUse inUse(object);
    const Delivery* const outer = std::exchange(m_current, &delivery);
    LRESULT result = 0;
    try
    {
        result = object.WindowProc(message.message, message.wParam, message.lParam);
    }
    catch (...)
    {
        ReportCurrentException();
        if (message.message == WM_CREATE)
            result = -1;
        else if (message.message == WM_PAINT) // or it would be sent again and again
            ValidateRect(message.hwnd, nullptr);
    }
    m_current = outer;

    if (message.message == WM_NCDESTROY)
        ForgetDestroyedWindow(message.hwnd);
    return result;
}

void WindowTable::ForgetDestroyedWindow(HWND window)
{
    CWnd* const stillBound = Find(window);
    Unbind(window, true);
    if (stillBound)
        Guarded([stillBound] { stillBound->PostNcDestroy(); });
}

LRESULT CALLBACK WindowTable::MessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    if (code == HC_ACTION && (wParam & PM_REMOVE))
    {
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        if (Guarded(false, [&] { return Instance().PreTranslate(message); }))
            message.message = WM_NULL;
    }
    return result;
}

bool WindowTable::PreTranslate(MSG& message)
{
    if (!m_current)
        DropWrappersOfDeadWindows();

    for (HWND window = message.hwnd; window; window = ParentOfChild(window))
    {
        CWnd* const object = Find(window);
        if (!object)
            continue;
        if (SystemLoopOwns(message))
            return false;
        const WindowInUse inUse(*object);
        if (object->PreTranslateMessage(&message))
            return true;
    }
    return false;
}

void WindowTable::Shutdown(bool destroyWindows)
{
    std::vector<HWND> owned;
    for (auto& [window, binding] : m_bindings)
    {
        if (binding.object)
            std::exchange(binding.object, nullptr)->m_hWnd = nullptr;
        if (binding.owned)
            owned.push_back(window);
    }
    if (destroyWindows)
        std::ranges::for_each(owned, ::DestroyWindow);
    for (const auto& [window, binding] : m_bindings)
        SetProcedure(window, binding.original);

    CancelBindNextWindow();
    m_messageHook.Close();
    std::exchange(m_wrappers, decltype(m_wrappers)());
    std::exchange(m_bindings, decltype(m_bindings)());
}
} // namespace framework
