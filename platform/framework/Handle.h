#pragma once

#include <windows.h>
#include <wininet.h>

#include <cstdint>
#include <utility>

/// Calls `Close` on the handle: the closer of the kinds whose close function takes nothing else.
template <auto Close>
struct CloseWith
{
    template <typename Handle>
    void operator()(Handle handle) const
    {
        Close(handle);
    }
};

/// Owns one handle, and closes it with `Closer` when it goes or takes another. `kNone` is the value that stands for
/// no handle: 0 for most kinds, -1 (INVALID_HANDLE_VALUE) for those that the file functions return.
///
/// It converts to the handle, as the framework's other owners do, so whatever is not wrapped here is called on Win32
/// directly.
template <typename Handle, typename Closer, std::intptr_t kNone = 0>
class UniqueHandle : private Closer
{
public:
    UniqueHandle() = default;
    /// Takes ownership of `handle`.
    explicit UniqueHandle(Handle handle, Closer closer = {}) : Closer(std::move(closer)), m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : Closer(static_cast<Closer&&>(other)), m_handle(other.Detach()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other)
        {
            Close();
            static_cast<Closer&>(*this) = static_cast<Closer&&>(other);
            m_handle = other.Detach();
        }
        return *this;
    }
    ~UniqueHandle() { Close(); }

    static Handle None() { return reinterpret_cast<Handle>(kNone); }

    operator Handle() const { return m_handle; }
    explicit operator bool() const { return m_handle != None(); }

    /// Closes the handle held, and takes ownership of `handle`, to be closed as the earlier. False when that is none.
    bool Attach(Handle handle)
    {
        Close();
        m_handle = handle;
        return static_cast<bool>(*this);
    }
    /// The caller owns the handle afterwards.
    Handle Detach() { return std::exchange(m_handle, None()); }
    void Close()
    {
        const Closer& close = *this;
        if (const Handle held = Detach(); held != None())
            close(held);
    }

private:
    Handle m_handle = None();
};

/// Gives a window's device context back to the window.
struct ReleaseToWindow
{
    HWND window = nullptr;

    void operator()(HDC dc) const { ::ReleaseDC(window, dc); }
};

/// A thread, an event, a file: whatever CloseHandle closes.
using KernelHandle = UniqueHandle<HANDLE, CloseWith<::CloseHandle>>;
/// A hold on a loaded module, which keeps it loaded.
using ModuleHandle = UniqueHandle<HMODULE, CloseWith<::FreeLibrary>>;
using HookHandle = UniqueHandle<HHOOK, CloseWith<::UnhookWindowsHookEx>>;
/// From GetDC: `WindowDC(GetDC(window), {window})`.
using WindowDC = UniqueHandle<HDC, ReleaseToWindow>;
using GLContext = UniqueHandle<HGLRC, CloseWith<::wglDeleteContext>>;
/// A session, connection or request of WinINet.
using InternetHandle = UniqueHandle<HINTERNET, CloseWith<::InternetCloseHandle>>;
/// A search of FindFirstFile.
using FindHandle = UniqueHandle<HANDLE, CloseWith<::FindClose>, -1>;
