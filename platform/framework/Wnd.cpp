#include "framework/Wnd.h"

#include "framework/DataExchange.h"
#include "framework/Presses.h"
#include "framework/WindowTable.h"

#include <algorithm>

using framework::WindowTable;

CWnd::~CWnd()
{
    WindowTable::Instance().Release(*this);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return WindowTable::Instance().Find(window);
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    CWnd* const object = FromHandlePermanent(window);
    return object ? object : WindowTable::Instance().Wrap(window);
}

CWnd::CreationScope::CreationScope(CWnd& object)
{
    WindowTable::Instance().BindNextWindow(object);
}

CWnd::CreationScope::~CreationScope()
{
    WindowTable::Instance().CancelBindNextWindow();
}

bool CWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, const CWnd* parent, UINT id)
{
    return CreateEx(0, className, title, style | WS_CHILD, rect, parent, id);
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect,
                    const CWnd* parent, UINT id)
{
    CREATESTRUCTA cs{.hInstance = AfxGetInstanceHandle(),
                     .hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                     .hwndParent = HandleOf(parent),
                     .cy = rect.bottom - rect.top,
                     .cx = rect.right - rect.left,
                     .y = rect.top,
                     .x = rect.left,
                     .style = static_cast<LONG>(style),
                     .lpszName = title,
                     .lpszClass = className,
                     .dwExStyle = exStyle};
    if (m_hWnd || !PreCreateWindow(cs))
        return false;
    m_defaultClass = !cs.lpszClass;
    if (m_defaultClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursorA(nullptr, IDC_ARROW));

    const CreationScope creation(*this);
    return CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx,
                           cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, nullptr) != nullptr;
}

bool CWnd::SubclassWindow(HWND window)
{
    return WindowTable::Instance().Bind(*this, window, false);
}

bool CWnd::SubclassDlgItem(UINT id, const CWnd* parent)
{
    return SubclassWindow(::GetDlgItem(HandleOf(parent), static_cast<int>(id)));
}

bool CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

bool CWnd::UpdateData(bool save)
{
    if (!m_hWnd)
        return false;
    const WindowInUse inUse(*this);
    CDataExchange exchange(*this, save);
    const bool wasExchanging = std::exchange(m_exchanging, true);
    const bool completed = framework::Guarded(false, [&] {
        DoDataExchange(&exchange);
        return true;
    });
    m_exchanging = wasExchanging;
    return exchange.Finish() && completed;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? ::SendMessageA(m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::SendPointer(UINT message, WPARAM wParam, const void* pointer) const
{
    return SendMessage(message, wParam, reinterpret_cast<LPARAM>(pointer));
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd && ::PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::SetTimer(UINT_PTR id, UINT milliseconds)
{
    if (m_hWnd)
        ::SetTimer(m_hWnd, id, milliseconds, nullptr);
}

void CWnd::KillTimer(UINT_PTR id)
{
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    const HWND item = m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr;
    return item ? FromHandle(item) : WindowTable::Instance().Wrap(nullptr);
}

CString CWnd::GetWindowText() const
{
    if (!m_hWnd)
        return {};
    // Some controls count characters where bytes were asked for.
    std::string text(2 * static_cast<std::size_t>(::GetWindowTextLengthA(m_hWnd)) + 1, '\0');
    ::GetWindowTextA(m_hWnd, text.data(), static_cast<int>(text.size()));
    return CString::FromField(text.data(), text.size());
}

void CWnd::SetWindowText(const char* text)
{
    if (m_hWnd)
        ::SetWindowTextA(m_hWnd, text);
}

void CWnd::ModifyStyle(DWORD remove, DWORD add)
{
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>((GetStyle() & ~remove) | add));
}

void CWnd::ModifyStyleEx(DWORD remove, DWORD add)
{
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, static_cast<LONG>((GetExStyle() & ~remove) | add));
}

CRect CWnd::GetClientRect() const
{
    CRect rect;
    return ::GetClientRect(m_hWnd, &rect) ? rect : CRect();
}

CRect CWnd::GetWindowRect() const
{
    CRect rect;
    return ::GetWindowRect(m_hWnd, &rect) ? rect : CRect();
}

CRect CWnd::GetRectInParent() const
{
    const CRect rect = GetWindowRect();
    return GetStyle() & WS_CHILD ? GetParent()->ScreenToClient(rect) : rect;
}

CPoint CWnd::ClientToScreen(POINT point) const
{
    ::ClientToScreen(m_hWnd, &point);
    return point;
}

CRect CWnd::ClientToScreen(const RECT& rect) const
{
    return {ClientToScreen(CRect(rect).TopLeft()), CRect(rect).Size()};
}

CPoint CWnd::ScreenToClient(POINT point) const
{
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

CRect CWnd::ScreenToClient(const RECT& rect) const
{
    return {ScreenToClient(CRect(rect).TopLeft()), CRect(rect).Size()};
}

void CWnd::MoveWindow(const RECT& rect, bool repaint)
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

void CWnd::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    ::SetWindowPos(m_hWnd, insertAfter, x, y, width, height, flags);
}

void CWnd::CenterWindow(HWND other)
{
    const HWND owner = other ? other : ::GetWindow(m_hWnd, GW_OWNER);
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow(owner ? owner : m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const CRect work = monitor.rcWork;
    CRect over = work;
    if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner))
        ::GetWindowRect(owner, &over);

    const CSize size = GetWindowRect().Size();
    const int x = std::max(work.left, std::min(over.CenterPoint().x - size.cx / 2, work.right - size.cx));
    const int y = std::max(work.top, std::min(over.CenterPoint().y - size.cy / 2, work.bottom - size.cy));
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::SetFocus()
{
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

void CWnd::SetCapture()
{
    if (m_hWnd)
        ::SetCapture(m_hWnd);
}

void CWnd::TrackMouseLeave()
{
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, 0};
    if (m_hWnd)
        TrackMouseEvent(&request);
}

// To Win32 a null window here means every window on the screen.
void CWnd::Invalidate(bool erase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::InvalidateRect(const RECT& rect, bool erase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, &rect, erase);
}

void CWnd::UpdateWindow()
{
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

void CWnd::RedrawWindow(UINT flags)
{
    if (m_hWnd)
        ::RedrawWindow(m_hWnd, nullptr, nullptr, flags);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) const
{
    framework::PressOpens();
    return ::MessageBoxA(framework::ModalOwner(m_hWnd), text, caption, type);
}
