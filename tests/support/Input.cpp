/*
 * Gives windows input in two ways: the functions directly in `test` address messages to one
 * window, and those in `real` move the cursor and inject events that the system routes itself.
 * Posted input goes through Deliver, which fails the test for a null window; only TypeText posts
 * its characters on its own. The dialog functions look a control up by id and send to it directly,
 * and their ASSERT leaves just the function, so the caller runs on after a failure.
 */
#include "support/Input.h"

#include "support/Pump.h"
#include "support/Text.h"
#include "support/WindowSearch.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace test
{
namespace
{

// The high bit of a key's byte in the keyboard state.
constexpr BYTE kKeyIsDown = 0x80;
// Bits 30 and 31 of a key message's lParam: the key was down before, and is now being released.
constexpr LPARAM kKeyReleaseBits = 0xC0000000;

LPARAM Pack(POINT point)
{
    // Each coordinate keeps its low 16 bits: -5 becomes 0xFFFB, which GET_X_LPARAM reads as -5
    // again.
    return MAKELPARAM(point.x, point.y);
}

POINT ToScreen(HWND window, POINT point)
{
    ClientToScreen(window, &point);
    return point;
}

POINT Midway(POINT from, POINT to)
{
    return {(from.x + to.x) / 2, (from.y + to.y) / 2};
}

/// The window may have gone with the press before, so one that is no longer there is not an error.
void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    EXPECT_NE(window, nullptr) << "Input for a window that was not found";
    if (window)
        PostMessageA(window, message, wParam, lParam);
}

/// Both are queued first: some controls wait for the release inside their handler of the press.
void PressAndRelease(HWND window, POINT point, UINT press, WPARAM button, UINT release)
{
    Deliver(window, press, button, Pack(point));
    Deliver(window, release, 0, Pack(point));
    Pump();
}

void SetKeysDown(std::initializer_list<UINT> keys, bool down)
{
    BYTE state[256];
    // The table is read first so that the other keys keep their state. It is the thread's own:
    // GetKeyState sees the change, GetAsyncKeyState does not.
    GetKeyboardState(state);
    for (const UINT key : keys)
        state[key] = down ? kKeyIsDown : 0;
    SetKeyboardState(state);
}

void Notify(HWND control, WORD code)
{
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

void SendButton(DWORD flags)
{
    // Without MOUSEEVENTF_MOVE the event happens where the cursor is, so the cursor has to be
    // placed first.
    mouse_event(flags, 0, 0, 0, 0);
}

void SendKey(UINT key, DWORD flags)
{
    // The range holds the paging keys, home, end, the arrows, insert and delete. They share scan
    // codes with the numeric keypad, and the extended flag tells them apart.
    const bool navigation = key >= VK_PRIOR && key <= VK_DELETE;
    keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)),
                flags | (navigation ? KEYEVENTF_EXTENDEDKEY : 0), 0);
}

} // namespace

void MouseMove(HWND window, POINT point, WPARAM buttons)
{
    Deliver(window, WM_MOUSEMOVE, buttons, Pack(point));
    Pump();
}

void MouseDown(HWND window, POINT point)
{
    Deliver(window, WM_LBUTTONDOWN, MK_LBUTTON, Pack(point));
    Pump();
}

void MouseUp(HWND window, POINT point)
{
    Deliver(window, WM_LBUTTONUP, 0, Pack(point));
    Pump();
}

void Click(HWND window, POINT point)
{
    PressAndRelease(window, point, WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP);
}

void Click(HWND window)
{
    Click(window, CenterOf(ClientRectOf(window)));
}

void DoubleClick(HWND window, POINT point)
{
    Click(window, point);
    // Windows sends WM_LBUTTONDBLCLK only to classes with CS_DBLCLKS; others see a second
    // WM_LBUTTONDOWN. The window gets down, up, double click or down, up.
    const bool wanted = GetClassLongPtrA(window, GCL_STYLE) & CS_DBLCLKS;
    PressAndRelease(window, point, wanted ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, MK_LBUTTON, WM_LBUTTONUP);
}

void RightClick(HWND window, POINT point)
{
    PressAndRelease(window, point, WM_RBUTTONDOWN, MK_RBUTTON, WM_RBUTTONUP);
}

void Drag(HWND window, POINT from, POINT to)
{
    MouseDown(window, from);
    // Two moves, so a control that spends the first on starting the drag still gets one to follow:
    // (0, 0) to (10, 4) goes by (5, 2).
    MouseMove(window, Midway(from, to), MK_LBUTTON);
    MouseMove(window, to, MK_LBUTTON);
    MouseUp(window, to);
}

void Wheel(HWND window, POINT point, int notches)
{
    // Unlike the other mouse messages, this one carries screen coordinates. The high word is
    // signed: one notch towards the user is -120, or 0xFF88.
    Deliver(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), Pack(ToScreen(window, point)));
    Pump();
}

void PressKey(HWND window, UINT key, std::initializer_list<UINT> held)
{
    // Repeat count 1 in the low word, the scan code above it: 0x1C for Enter gives 0x001C0001, and
    // 0xC01C0001 on release.
    const LPARAM once = MAKELPARAM(1, MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    // Held keys get no messages of their own. They stay marked until both messages are handled,
    // since handlers and TranslateMessage read the key state only then.
    SetKeysDown(held, true);
    Deliver(window, WM_KEYDOWN, key, once);
    Pump();
    Deliver(window, WM_KEYUP, key, once | kKeyReleaseBits);
    Pump();
    SetKeysDown(held, false);
}

void TypeText(HWND window, std::string_view text, const std::function<void()>& typed)
{
    ASSERT_NE(window, nullptr);
    // One message for each UTF-16 unit, so a two-byte GBK character arrives whole.
    for (const wchar_t character : ToWide(text))
    {
        PostMessageW(window, WM_CHAR, character, 1);
        Pump();
        if (typed)
            typed();
    }
}

void ClickButton(HWND dialog, int id)
{
    const HWND button = FindById(dialog, id);
    ASSERT_TRUE(button && IsWindowEnabled(button)) << "Button " << id << " is missing or disabled";
    // Sent rather than posted, so this returns only when the button's handler has, with any modal
    // loop it runs.
    SendMessageA(button, BM_CLICK, 0, 0);
    Pump();
}

void SetText(HWND dialog, int id, std::string_view text)
{
    const HWND control = FindById(dialog, id);
    ASSERT_NE(control, nullptr) << "No control " << id;
    // The copy supplies the final null, which a string_view may lack.
    SetWindowTextA(control, std::string(text).c_str());
    Pump();
}

void SelectItem(HWND dialog, int id, int index)
{
    const HWND control = FindById(dialog, id);
    ASSERT_NE(control, nullptr) << "No control " << id;
    // Class names ignore case. Whatever is not a combo box is handled as a list box.
    if (lstrcmpiA(ClassOf(control).c_str(), WC_COMBOBOXA) == 0)
    {
        // Selecting by message does not notify the parent, here or for a list box, so Notify sends
        // what a user's choice would.
        SendMessageA(control, CB_SETCURSEL, index, 0);
        Notify(control, CBN_SELENDOK);
        Notify(control, CBN_SELCHANGE);
    }
    else
    {
        SendMessageA(control, LB_SETCURSEL, index, 0);
        Notify(control, LBN_SELCHANGE);
    }
    Pump();
}

void SendCommand(HWND window, int id)
{
    SendMessageA(window, WM_COMMAND, id, 0);
    Pump();
}

namespace real
{

void MoveTo(HWND window, POINT point)
{
    const POINT target = ToScreen(window, point);
    SetCursorPos(target.x, target.y);
    Pump();
}

LongDoubleClicks::LongDoubleClicks() : m_previousMs(GetDoubleClickTime())
{
    constexpr UINT kLongMs = 3000;
    // The setting is shared by the whole session, so the destructor has to put it back.
    SetDoubleClickTime(kLongMs);
}

LongDoubleClicks::~LongDoubleClicks()
{
    SetDoubleClickTime(m_previousMs);
}

void MoveAway()
{
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    Pump();
}

void ButtonDown()
{
    SendButton(MOUSEEVENTF_LEFTDOWN);
    Pump();
}

void ButtonUp()
{
    SendButton(MOUSEEVENTF_LEFTUP);
    Pump();
}

void Click(HWND window, POINT point)
{
    MoveTo(window, point);
    // ButtonDown would pump here. The release must be queued before the press is handled, for
    // controls that wait for it inside their handler.
    SendButton(MOUSEEVENTF_LEFTDOWN);
    ButtonUp();
}

void Click(HWND window)
{
    real::Click(window, CenterOf(ClientRectOf(window)));
}

void RightClick(HWND window, POINT point)
{
    MoveTo(window, point);
    SendButton(MOUSEEVENTF_RIGHTDOWN);
    SendButton(MOUSEEVENTF_RIGHTUP);
    Pump();
}

void Drag(HWND window, POINT from, POINT to)
{
    MoveTo(window, from);
    // Pumps, so that the window has handled the press, and may have captured the mouse, before the
    // cursor moves.
    ButtonDown();
    MoveTo(window, Midway(from, to));
    MoveTo(window, to);
    ButtonUp();
}

void Focus(HWND window)
{
    // Windows may refuse the foreground, or another window may take it, so each round checks first
    // and then tries again. Success thus shows only in a round after the attempt, unless the focus
    // was there already.
    ASSERT_TRUE(PumpUntil([window] {
        if (GetFocus() == window && GetForegroundWindow() == GetAncestor(window, GA_ROOT))
            return true;
        SetForegroundWindow(GetAncestor(window, GA_ROOT));
        SetFocus(window);
        return false;
    })) << "The window does not keep the focus";
}

void PressKey(UINT key, std::initializer_list<UINT> held)
{
    for (const UINT modifier : held)
        SendKey(modifier, 0);
    SendKey(key, 0);
    SendKey(key, KEYEVENTF_KEYUP);
    for (const UINT modifier : held)
        SendKey(modifier, KEYEVENTF_KEYUP);
    // Pumping only now is enough: GetKeyState follows the messages as they are taken out, so the
    // modifiers still count as held when the key is handled.
    Pump();
}

} // namespace real

} // namespace test
