#pragma once

#include "framework/MessageMap.h"

// What the toolbar controls send their parent, with their id in wParam. Setters send nothing, nor does a dying control.
inline constexpr UINT WM_UC_SELECT = WM_USER + 10080;   ///< lParam: the cell. A `CEditNum` sends (1, 1).
inline constexpr UINT WM_UC_LISTPICK = WM_USER + 10081; ///< from a list to its combo; lParam: the row, or -1
inline constexpr UINT WM_UC_COMBOSEL = WM_USER + 10082; ///< lParam: the new index
inline constexpr UINT WM_UC_CLICK = WM_USER + 10083;    ///< lParam: 1
inline constexpr UINT WM_UC_CHECK = WM_USER + 10085;    ///< lParam: the new state
inline constexpr UINT WM_UC_EDITDONE = WM_USER + 10086; ///< lParam: 1
inline constexpr UINT WM_UC_DATE = WM_USER + 10087;     ///< lParam: 1

namespace on
{
/// void (UINT id, int value): one of the WM_UC_ messages. A negative value is not passed on and answers 0; others, 1.
template <auto H>
constexpr MessageEntry Toolbar(UINT message)
{
    return {{message}, [](CWnd& window, UINT, WPARAM id, LPARAM value) -> LRESULT {
                if (value < 0 || value > INT_MAX)
                    return 0;
                framework::Invoke<H, void(UINT, int)>(window, static_cast<UINT>(id), static_cast<int>(value));
                return 1;
            }};
}
} // namespace on
