/*
 * Finds who answers a message that reached a window: its own message map or, for what a control
 * sends to its parent, the control itself, asked first with a key marked as reflected. Each
 * routing step gives an optional result, and an empty one lets WindowProc try the next step. What
 * nobody answers ends in the window's original procedure, which WindowTable calls. A handler may
 * destroy the window it runs for, so WindowProc and RouteForControl hold a WindowWatch and test it
 * before they go on.
 */
#include "framework/WindowTable.h"
#include "framework/Wnd.h"

namespace
{
/// While a window manager takes over a new window without a caption, Wine can see it at (0, 0) for a moment. It then
/// moves its own idea of the window there for good, though on the screen the window is where it should be.
void IgnoreStrayMove(const CWnd& window, WINDOWPOS& change)
{
    const DWORD style = window.GetStyle();
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. The test is against the whole
    // mask, so a popup with only a thin border still counts as bare.
    const bool bare = (style & WS_POPUP) && (style & WS_VISIBLE) && (style & WS_CAPTION) != WS_CAPTION;
    // Only a pure move is cancelled; a change that also brings a size passes as it is.
    if (bare && change.x == 0 && change.y == 0 && (change.flags & SWP_NOSIZE))
        change.flags |= SWP_NOMOVE;
}
} // namespace

const MessageMap& CWnd::GetMessageMap() const
{
    // The base class has no entries, so Find gives null and Route stays empty. The map is static
    // because callers get a reference.
    static const MessageMap map;
    return map;
}

LRESULT CWnd::Default()
{
    // Takes no arguments: WindowTable supplies the message being handled, so this belongs inside a
    // handler.
    return framework::WindowTable::Instance().CallOriginalForCurrentMessage();
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return framework::WindowTable::Instance().CallOriginal(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Tested on the last line, since DefWindowProc reads m_hWnd and a handler may have destroyed
    // the window by then.
    const WindowWatch alive(this);
    std::optional<LRESULT> result;
    if (message == WM_COMMAND)
    {
        if (OnCommand(wParam, lParam))
            return 0;
    }
    else if (message == WM_NOTIFY && lParam)
    {
        // The BOOL and not the value says whether there was an answer, so a handler's 0 is
        // returned too.
        if (LRESULT answer = 0; OnNotify(wParam, lParam, &answer))
            return answer;
    }
    else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        result = RouteCtlColor(message, wParam, lParam);
    else if (message == WM_DRAWITEM && lParam)
        result = RouteDrawItem(wParam, lParam);
    else if (message == WM_WINDOWPOSCHANGING && lParam)
        IgnoreStrayMove(*this, *reinterpret_cast<WINDOWPOS*>(lParam));

    // Commands and notifications have already been looked up with their code and id. kAnyCtlColor
    // is a map key for colour handlers; a message with that number must not reach them as if it
    // were a colour request.
    if (!result && message != WM_COMMAND && message != WM_NOTIFY && message != framework::kAnyCtlColor)
        result = Route({message}, message, wParam, lParam);
    // Comes after Route, so a handler of the window's own for the double click goes first.
    if (!result && message == WM_LBUTTONDBLCLK && m_defaultClass)
        result = framework::PressAgain(*this, message, wParam, lParam);
    if (result)
        return *result;
    return alive ? DefWindowProc(message, wParam, lParam) : 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const auto control = reinterpret_cast<HWND>(lParam);
    // An accelerator has the code 1 and counts as its menu item.
    const UINT code = control ? HIWORD(wParam) : BN_CLICKED;
    // BN_CLICKED is 0, so a menu item, its accelerator and a click on a button with the same id
    // all find one entry. The answer's value is dropped, and WindowProc returns 0.
    return RouteForControl(control, {WM_COMMAND, code, LOWORD(wParam)}, wParam, lParam).has_value();
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    const MessageKey key{WM_NOTIFY, header.code, static_cast<UINT>(header.idFrom)};
    const std::optional<LRESULT> answer = RouteForControl(header.hwndFrom, key, wParam, lParam);
    *result = answer.value_or(0);
    return answer.has_value();
}

std::optional<LRESULT> CWnd::Route(const MessageKey& key, UINT message, WPARAM wParam, LPARAM lParam)
{
    const MessageEntry* const entry = GetMessageMap().Find(key);
    if (!entry)
        return std::nullopt;
    const WindowInUse inUse(*this);
    return entry->thunk(*this, message, wParam, lParam);
}

std::optional<LRESULT> CWnd::RouteForControl(HWND control, MessageKey key, WPARAM wParam, LPARAM lParam)
{
    const WindowWatch alive(this);
    std::optional<LRESULT> reflected;
    // The reflected key has the id 0, so a control's map need not know which id its parent gave
    // it.
    if (CWnd* const sender = FromHandlePermanent(control))
        reflected = sender->Route({key.message, key.code, 0, true}, key.message, wParam, lParam);
    // The control's handler may have destroyed this window; from here on its members are read.
    if (!alive)
        return reflected;
    // While m_exchanging is set, a command counts as answered and this window's handlers do not
    // run. The control has had its turn already.
    if (m_exchanging && key.message == WM_COMMAND)
        return 0;
    const std::optional<LRESULT> own = Route(key, key.message, wParam, lParam);
    // Both may have run; the parent's answer wins.
    return own ? own : reflected;
}

std::optional<LRESULT> CWnd::RouteCtlColor(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT brush = 0;
    if (CWnd* const control = FromHandlePermanent(reinterpret_cast<HWND>(lParam)))
        brush = control->Route({framework::kAnyCtlColor, 0, 0, true}, message, wParam, lParam).value_or(0);
    if (!brush)
        brush = Route({framework::kAnyCtlColor}, message, wParam, lParam).value_or(0);
    // A null brush counts as no answer, so WindowProc goes on to the exact message and then to the
    // default.
    return brush ? std::optional(brush) : std::nullopt;
}

std::optional<LRESULT> CWnd::RouteDrawItem(WPARAM wParam, LPARAM lParam)
{
    CWnd* const control = FromHandlePermanent(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem);
    // Whatever the control answers, Windows gets TRUE for an item that was drawn. Otherwise
    // WindowProc tries this window's own map.
    if (control && control->Route({WM_DRAWITEM, 0, 0, true}, WM_DRAWITEM, wParam, lParam))
        return TRUE;
    return std::nullopt;
}
