#pragma once

#include "framework/DC.h"

#include <span>
#include <type_traits>

/// \file
/// A class routes its messages with a table, in which a handler of the wrong signature does not compile:
///
///     const MessageMap& MyWnd::GetMessageMap() const
///     {
///         static constexpr MessageEntry entries[] = {
///             on::Paint<&MyWnd::OnPaint>(),
///             on::Command<&MyWnd::OnApply>(IDC_APPLY),
///             on::Message<&MyWnd::OnScaleChanged>(WM_SCALE_CHANGED),
///         };
///         static const MessageMap map(entries, CWnd::GetMessageMap());
///         return map;
///     }
///
/// A handler replaces the window's own handling, unless it calls `CWnd::Default`.

class CWnd;

/// What a handler is looked up by. `code` and `id` are those of a WM_COMMAND or WM_NOTIFY, and otherwise 0.
struct MessageKey
{
    UINT message;
    UINT code = 0;
    UINT id = 0;
    /// The message went to the parent and is offered to the control that it is about.
    bool reflected = false;
};

struct MessageEntry
{
    using Thunk = LRESULT (*)(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam);

    MessageKey key;
    Thunk thunk;
    /// The entry takes the ids from `key.id` to this one.
    UINT lastId = key.id;
};

class MessageMap
{
public:
    MessageMap() = default;
    MessageMap(std::span<const MessageEntry> entries, const MessageMap& base) : m_entries(entries), m_base(&base) {}

    /// The first match of the most derived class, or null.
    const MessageEntry* Find(const MessageKey& key) const;

private:
    std::span<const MessageEntry> m_entries;
    const MessageMap* m_base = nullptr;
};

namespace framework
{
/// Stands for all of WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC in a table.
constexpr UINT kAnyCtlColor = WM_CTLCOLORMSGBOX;

/// Sends the window the WM_LBUTTONDOWN that a WM_LBUTTONDBLCLK stands for, as the same press (see Presses.h).
LRESULT PressAgain(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam);

template <class Method>
struct MethodTraits;

template <class Class, class Result, class... Parameters>
struct MethodTraits<Result (Class::*)(Parameters...)>
{
    using Owner = Class;
    using Signature = Result(Parameters...);
};

template <class Class, class Result, class... Parameters>
struct MethodTraits<Result (Class::*)(Parameters...) const> : MethodTraits<Result (Class::*)(Parameters...)>
{
};

/// Calls `Handler`, which must have exactly `Signature`, and makes a message result of its answer.
template <auto Handler, class Signature, class... Arguments>
LRESULT Invoke(CWnd& window, Arguments... arguments)
{
    using Traits = MethodTraits<decltype(Handler)>;
    static_assert(std::is_same_v<typename Traits::Signature, Signature>, "wrong signature for this message");

    auto& owner = static_cast<typename Traits::Owner&>(window);
    using Result = decltype((owner.*Handler)(arguments...));
    if constexpr (std::is_void_v<Result>)
        return (owner.*Handler)(arguments...), 0;
    else if constexpr (std::is_pointer_v<Result>)
        return reinterpret_cast<LRESULT>((owner.*Handler)(arguments...));
    else
        return (owner.*Handler)(arguments...);
}

/// One function for each way in which messages pack their arguments.
namespace unpack
{
template <auto H>
LRESULT Nothing(CWnd& window, UINT, WPARAM, LPARAM)
{
    return Invoke<H, void()>(window);
}

template <auto H>
LRESULT Raw(CWnd& window, UINT, WPARAM wParam, LPARAM lParam)
{
    return Invoke<H, LRESULT(WPARAM, LPARAM)>(window, wParam, lParam);
}

template <auto H, class Result, class Record>
LRESULT Pointer(CWnd& window, UINT, WPARAM, LPARAM lParam)
{
    return Invoke<H, Result(Record*)>(window, reinterpret_cast<Record*>(lParam));
}

template <auto H>
LRESULT Size(CWnd& window, UINT, WPARAM wParam, LPARAM lParam)
{
    return Invoke<H, void(UINT, int, int)>(window, static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
}

template <auto H>
LRESULT Erase(CWnd& window, UINT, WPARAM wParam, LPARAM)
{
    CDC dc(reinterpret_cast<HDC>(wParam));
    return Invoke<H, BOOL(CDC*)>(window, &dc);
}

template <auto H>
LRESULT Timer(CWnd& window, UINT, WPARAM wParam, LPARAM)
{
    return Invoke<H, void(UINT_PTR)>(window, wParam);
}

template <auto H>
LRESULT Mouse(CWnd& window, UINT, WPARAM wParam, LPARAM lParam)
{
    return Invoke<H, void(UINT, CPoint)>(window, static_cast<UINT>(wParam), CPoint::FromLParam(lParam));
}

template <auto H>
LRESULT Wheel(CWnd& window, UINT, WPARAM wParam, LPARAM lParam)
{
    return Invoke<H, void(UINT, short, CPoint)>(window, GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam),
                                                CPoint::FromLParam(lParam));
}

template <auto H>
LRESULT Key(CWnd& window, UINT, WPARAM wParam, LPARAM)
{
    return Invoke<H, void(UINT)>(window, static_cast<UINT>(wParam));
}

template <auto H>
LRESULT OtherWindow(CWnd& window, UINT, WPARAM wParam, LPARAM)
{
    return Invoke<H, void(HWND)>(window, reinterpret_cast<HWND>(wParam));
}

template <auto H>
LRESULT CommandId(CWnd& window, UINT, WPARAM wParam, LPARAM)
{
    return Invoke<H, void(UINT)>(window, LOWORD(wParam));
}

template <auto H>
LRESULT Notification(CWnd& window, UINT, WPARAM, LPARAM lParam)
{
    LRESULT result = 0;
    Invoke<H, void(NMHDR*, LRESULT*)>(window, reinterpret_cast<NMHDR*>(lParam), &result);
    return result;
}

template <auto H>
LRESULT CtlColor(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CDC dc(reinterpret_cast<HDC>(wParam));
    return Invoke<H, HBRUSH(CDC*, HWND, UINT)>(window, &dc, reinterpret_cast<HWND>(lParam), message - kAnyCtlColor);
}
} // namespace unpack
} // namespace framework

/// The entries of a table, each with the signature of its handler.
namespace on
{
namespace unpack = framework::unpack;

// clang-format off
/// LRESULT (WPARAM, LPARAM): any message
template <auto H> constexpr MessageEntry Message(UINT message) { return {{message}, unpack::Raw<H>}; }

/// int (CREATESTRUCT*): -1, or an exception, makes the creation fail
template <auto H> constexpr MessageEntry Create() { return {{WM_CREATE}, unpack::Pointer<H, int, CREATESTRUCTA>}; }
/// void ()
template <auto H> constexpr MessageEntry Destroy() { return {{WM_DESTROY}, unpack::Nothing<H>}; }
template <auto H> constexpr MessageEntry Close() { return {{WM_CLOSE}, unpack::Nothing<H>}; }
template <auto H> constexpr MessageEntry Paint() { return {{WM_PAINT}, unpack::Nothing<H>}; }
template <auto H> constexpr MessageEntry MouseLeave() { return {{WM_MOUSELEAVE}, unpack::Nothing<H>}; }
template <auto H> constexpr MessageEntry CaptureChanged() { return {{WM_CAPTURECHANGED}, unpack::Nothing<H>}; }
/// BOOL (CDC*)
template <auto H> constexpr MessageEntry EraseBkgnd() { return {{WM_ERASEBKGND}, unpack::Erase<H>}; }
/// void (UINT type, int width, int height)
template <auto H> constexpr MessageEntry Size() { return {{WM_SIZE}, unpack::Size<H>}; }
/// void (MINMAXINFO*)
template <auto H> constexpr MessageEntry GetMinMaxInfo() { return {{WM_GETMINMAXINFO}, unpack::Pointer<H, void, MINMAXINFO>}; }
/// void (UINT_PTR id)
template <auto H> constexpr MessageEntry Timer() { return {{WM_TIMER}, unpack::Timer<H>}; }
/// void (HWND other)
template <auto H> constexpr MessageEntry SetFocus() { return {{WM_SETFOCUS}, unpack::OtherWindow<H>}; }
template <auto H> constexpr MessageEntry KillFocus() { return {{WM_KILLFOCUS}, unpack::OtherWindow<H>}; }

/// void (UINT flags, CPoint client)
template <auto H> constexpr MessageEntry MouseMove() { return {{WM_MOUSEMOVE}, unpack::Mouse<H>}; }
template <auto H> constexpr MessageEntry LButtonDown() { return {{WM_LBUTTONDOWN}, unpack::Mouse<H>}; }
template <auto H> constexpr MessageEntry LButtonUp() { return {{WM_LBUTTONUP}, unpack::Mouse<H>}; }
template <auto H> constexpr MessageEntry LButtonDblClk() { return {{WM_LBUTTONDBLCLK}, unpack::Mouse<H>}; }
/// For a window whose class asks for double clicks that it gives no meaning of its own, such as a button or a static:
/// the second click of a quick pair comes again as the press that it is, to the handlers and the window's own procedure
constexpr MessageEntry DoubleClickAsPress() { return {{WM_LBUTTONDBLCLK}, framework::PressAgain}; }
template <auto H> constexpr MessageEntry RButtonDown() { return {{WM_RBUTTONDOWN}, unpack::Mouse<H>}; }
template <auto H> constexpr MessageEntry RButtonUp() { return {{WM_RBUTTONUP}, unpack::Mouse<H>}; }
/// void (UINT flags, short delta, CPoint screen)
template <auto H> constexpr MessageEntry MouseWheel() { return {{WM_MOUSEWHEEL}, unpack::Wheel<H>}; }
/// void (UINT key)
template <auto H> constexpr MessageEntry KeyDown() { return {{WM_KEYDOWN}, unpack::Key<H>}; }
template <auto H> constexpr MessageEntry KeyUp() { return {{WM_KEYUP}, unpack::Key<H>}; }
template <auto H> constexpr MessageEntry Char() { return {{WM_CHAR}, unpack::Key<H>}; }

/// void (): a menu item, a button's click, or another notification code of a control
template <auto H> constexpr MessageEntry Command(UINT id) { return {{WM_COMMAND, BN_CLICKED, id}, unpack::Nothing<H>}; }
template <auto H> constexpr MessageEntry Control(UINT code, UINT id) { return {{WM_COMMAND, code, id}, unpack::Nothing<H>}; }
/// void (UINT id)
template <auto H> constexpr MessageEntry ControlRange(UINT code, UINT first, UINT last) { return {{WM_COMMAND, code, first}, unpack::CommandId<H>, last}; }
/// void (NMHDR*, LRESULT* result)
template <auto H> constexpr MessageEntry Notify(UINT code, UINT id) { return {{WM_NOTIFY, code, id}, unpack::Notification<H>}; }
/// HBRUSH (CDC*, HWND control, UINT kind): the kind is a CTLCOLOR_ value; a null brush leaves the usual colours
template <auto H> constexpr MessageEntry CtlColor() { return {{framework::kAnyCtlColor}, unpack::CtlColor<H>}; }

/// A control's handlers for what it sends its parent, with the signatures above. A command or notification then goes
/// on to the parent's own handler; a brush or a drawn item does not.
template <auto H> constexpr MessageEntry ReflectedControl(UINT code) { return {{WM_COMMAND, code, 0, true}, unpack::Nothing<H>}; }
template <auto H> constexpr MessageEntry ReflectedNotify(UINT code) { return {{WM_NOTIFY, code, 0, true}, unpack::Notification<H>}; }
template <auto H> constexpr MessageEntry ReflectedCtlColor() { return {{framework::kAnyCtlColor, 0, 0, true}, unpack::CtlColor<H>}; }
/// void (DRAWITEMSTRUCT*)
template <auto H> constexpr MessageEntry ReflectedDrawItem() { return {{WM_DRAWITEM, 0, 0, true}, unpack::Pointer<H, void, DRAWITEMSTRUCT>}; }
// clang-format on
} // namespace on
