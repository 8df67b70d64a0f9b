/// Mouse and keyboard. Points are in the window's client coordinates, and every function pumps before it returns, so
/// one that opens something modal returns when that has closed (see Modal.h).
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string_view>

namespace test
{

// By messages to one window: exact, and independent of what covers it. Cursor and focus stay where they are.

void MouseMove(HWND window, POINT point, WPARAM buttons = 0);
void MouseDown(HWND window, POINT point);
void MouseUp(HWND window, POINT point);
void Click(HWND window, POINT point);
void Click(HWND window); ///< In its middle.
void DoubleClick(HWND window, POINT point);
void RightClick(HWND window, POINT point);
void Drag(HWND window, POINT from, POINT to);
void Wheel(HWND window, POINT point, int notches); ///< Positive is away from the user.

/// Through the queue, so that message hooks and TranslateMessage see it. `held`: VK_CONTROL, VK_SHIFT.
void PressKey(HWND window, UINT key, std::initializer_list<UINT> held = {});
/// `typed`, when given, is called after each character.
void TypeText(HWND window, std::string_view text, const std::function<void()>& typed = {});

// A dialog's standard controls, found by id at any depth. The parent is notified as it is for a user's action.

void ClickButton(HWND dialog, int id); ///< Fails the test when the button is missing or disabled.
void SetText(HWND dialog, int id, std::string_view text);
void SelectItem(HWND dialog, int id, int index); ///< Of a combo box or a list box.
void SendCommand(HWND window, int id);           ///< As a menu does.

/// With the real cursor and focus: for hovering, capture, drop-downs and code that asks where the cursor is.
namespace real
{

void MoveTo(HWND window, POINT point);
void MoveAway(); ///< To a corner of the screen where no window is.
void ButtonDown();
void ButtonUp();
void Click(HWND window, POINT point);
void Click(HWND window);
void RightClick(HWND window, POINT point);
void Drag(HWND window, POINT from, POINT to);

/// Activates the window's top-level window and gives it the focus.
void Focus(HWND window);

/// To the window that has the focus.
void PressKey(UINT key, std::initializer_list<UINT> held = {});

/// While it lives, two clicks make a double click for longer than a dialog takes to open and close again, so that a
/// click after one is still the second of its pair.
class LongDoubleClicks
{
public:
    LongDoubleClicks();
    LongDoubleClicks(const LongDoubleClicks&) = delete;
    LongDoubleClicks& operator=(const LongDoubleClicks&) = delete;
    ~LongDoubleClicks();

private:
    UINT m_previousMs;
};

} // namespace real

} // namespace test
