#pragma once

#include "framework/MessageMap.h"
#include "framework/Module.h"

#include <memory>
#include <optional>

class CDataExchange;

namespace framework
{
class WindowTable;
}

/// A window and the object that handles its messages. Windows belong to the GUI thread.
///
/// Without a window, the operations do nothing and answer an empty value. The object converts to `HWND`, so whatever
/// is not wrapped here is called on Win32 directly.
class CWnd
{
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    /// Destroys a window that the object created, and lets go of one that it only subclassed. No handler runs then; to
    /// have them run, own the object through a `WindowPtr` or call `DestroyWindow` in the derived destructor.
    virtual ~CWnd();

    /// The object that handles `window`, or null.
    static CWnd* FromHandlePermanent(HWND window);
    /// The same or, for somebody else's window, a plain wrapper. Keep the handle, not the wrapper, beyond a handler.
    static CWnd* FromHandle(HWND window);
    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    /// A child window. A null class is the default one: the arrow cursor, no background, and double clicks, which a
    /// window that does not handle WM_LBUTTONDBLCLK takes as the second press of two quick clicks (see Presses.h).
    bool Create(const char* className, const char* title, DWORD style, const RECT& rect, const CWnd* parent, UINT id);
    bool CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect,
                  const CWnd* parent, UINT id = 0);
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(UINT id, const CWnd* parent);
    bool DestroyWindow();

    /// Sees the queued messages of this window and of its children before they are dispatched, innermost window
    /// first; TRUE swallows the message. Characters are UTF-16 here.
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }

    /// Runs `DoDataExchange` from the controls to the members (`save`) or back. False when an entry was refused.
    bool UpdateData(bool save = true);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// `SendMessage` for the messages whose lParam is an address.
    LRESULT SendPointer(UINT message, WPARAM wParam, const void* pointer) const;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SetTimer(UINT_PTR id, UINT milliseconds);
    void KillTimer(UINT_PTR id);

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    /// Never null: a missing control is an object without a window.
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

    CString GetWindowText() const;
    void SetWindowText(const char* text);
    CString GetDlgItemText(int id) const { return GetDlgItem(id)->GetWindowText(); }
    void SetDlgItemText(int id, const char* text) { GetDlgItem(id)->SetWindowText(text); }
    bool IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }
    void CheckDlgButton(int id, bool checked) { ::CheckDlgButton(m_hWnd, id, checked ? BST_CHECKED : BST_UNCHECKED); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetFont(HFONT font, bool redraw = true) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
    void ModifyStyle(DWORD remove, DWORD add);
    void ModifyStyleEx(DWORD remove, DWORD add);

    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    /// The window rectangle in the client coordinates of the parent, as `MoveWindow` takes it.
    CRect GetRectInParent() const;
    CPoint ClientToScreen(POINT point) const;
    CRect ClientToScreen(const RECT& rect) const;
    CPoint ScreenToClient(POINT point) const;
    CRect ScreenToClient(const RECT& rect) const;
    void MoveWindow(const RECT& rect, bool repaint = true);
    void SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags);
    /// Over `other` (by default the owner) when that shows, otherwise on the screen; always inside the work area.
    void CenterWindow(HWND other = nullptr);

    void ShowWindow(int command) { ::ShowWindow(m_hWnd, command); }
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    bool IsIconic() const { return ::IsIconic(m_hWnd); }
    void EnableWindow(bool enable = true) { ::EnableWindow(m_hWnd, enable); }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void SetFocus();
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    void SetCapture();
    bool HasCapture() const { return m_hWnd && ::GetCapture() == m_hWnd; }
    /// Asks for one WM_MOUSELEAVE.
    void TrackMouseLeave();

    void Invalidate(bool erase = true);
    void InvalidateRect(const RECT& rect, bool erase = true);
    void UpdateWindow();
    void RedrawWindow(UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(bool redraw) { SendMessage(WM_SETREDRAW, redraw); }

    /// A modal box over this window.
    int MessageBox(const char* text, const char* caption, UINT type = MB_OK) const;

protected:
    virtual const MessageMap& GetMessageMap() const;

    /// May change the parameters of the creation; FALSE refuses it.
    virtual BOOL PreCreateWindow(CREATESTRUCTA&) { return TRUE; }
    /// The object has been given its window: before the first message when it creates one.
    virtual void PreSubclassWindow() {}
    /// The window is gone. The framework does not touch the object after this.
    virtual void PostNcDestroy() {}
    virtual void DoDataExchange(CDataExchange*) {}

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Both answer whether a handler took the message.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

    /// The window's own handling of the message that is being handled.
    static LRESULT Default();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    /// Gives `object` the first window that this thread creates in the scope, in time for its first message.
    class CreationScope
    {
    public:
        explicit CreationScope(CWnd& object);
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;
        ~CreationScope();
    };

    HWND m_hWnd = nullptr;

private:
    friend class framework::WindowTable;

    std::optional<LRESULT> Route(const MessageKey& key, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> RouteForControl(HWND control, MessageKey key, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> RouteCtlColor(UINT message, WPARAM wParam, LPARAM lParam);
    static std::optional<LRESULT> RouteDrawItem(WPARAM wParam, LPARAM lParam);

    /// The commands that controls send while `UpdateData` writes them do not reach this window's handlers.
    bool m_exchanging = false;
    /// The window is of the default class.
    bool m_defaultClass = false;
};

/// Null for a null object.
inline HWND HandleOf(const CWnd* window)
{
    return window ? window->GetSafeHwnd() : nullptr;
}

/// Destroys the window at once, while the object is whole. The object is deleted as soon as no handler or modal loop
/// of it, or of a window inside it, is running: until then it lives on without a window.
struct WindowDeleter
{
    void operator()(CWnd* object) const;
};

/// The owner of a window object on the heap. It may be reset from within the object's own handlers.
template <class Window>
using WindowPtr = std::unique_ptr<Window, WindowDeleter>;

template <class Window, class... Arguments>
WindowPtr<Window> MakeWindow(Arguments&&... arguments)
{
    return WindowPtr<Window>(new Window(std::forward<Arguments>(arguments)...));
}

/// Tells, after a modal loop, a notification or a call to the host, whether an object still has the window it had.
class WindowWatch
{
public:
    explicit WindowWatch(const CWnd* object) : m_object(object), m_window(HandleOf(object)) {}

    explicit operator bool() const { return m_window && CWnd::FromHandlePermanent(m_window) == m_object; }

private:
    const CWnd* m_object;
    HWND m_window;
};

/// Holds back the `WindowDeleter` of an object, as a running handler does, around a call from outside a handler.
class WindowInUse
{
public:
    explicit WindowInUse(const CWnd& object);
    WindowInUse(const WindowInUse&) = delete;
    WindowInUse& operator=(const WindowInUse&) = delete;
    ~WindowInUse();

private:
    friend struct WindowDeleter;

    bool Uses(const CWnd& object) const;

    const CWnd* m_object;
    HWND m_window;
    WindowInUse* m_outer;
    std::vector<std::unique_ptr<CWnd>> m_retired;
};
