/// Finding windows and reading them from outside. A search that finds nothing answers null.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace test
{

inline constexpr char kDialogClass[] = "#32770";

/// A thread's, hidden ones included, the topmost first.
std::vector<HWND> TopLevelWindows(DWORD thread = GetCurrentThreadId());

/// The visible top-level window of this thread whose title contains the text.
HWND FindTopLevel(std::string_view titlePart);

/// Direct children in Z order, which is normally the order of their creation.
std::vector<HWND> Children(HWND parent);

/// Children at any depth. The functions below search these.
std::vector<HWND> Descendants(HWND parent);

HWND FindById(HWND parent, int id);
HWND FindByText(HWND parent, std::string_view text);
HWND FindByClass(HWND parent, const char* className);
std::vector<HWND> FindAllByClass(HWND parent, const char* className);

/// The deepest visible child under a point of the parent's client area, or else the parent.
HWND ChildAt(HWND parent, POINT point);

std::string TextOf(HWND window);
std::string ClassOf(HWND window);
/// Whatever the case of the letters.
bool HasClass(HWND window, const char* className);

/// A window, its id, title, state and size, and its parents up to the top, each with its owner, for a failure to name
/// it by: `Edit #1001 hidden 0x0 in SysTreeView32 #2 180x300 in #32770 #0 "Notes" 600x400`. It sends no message, and so
/// may be asked from another thread while the window's own is stuck.
std::string Lineage(HWND window);

RECT ClientRectOf(HWND window);

/// A window's outline in the client coordinates of another, or on the screen when that is null.
RECT RectIn(HWND window, HWND reference);

POINT CenterOf(const RECT& rect);

/// The entries of a combo box or a list box.
std::vector<std::string> ItemsOf(HWND control);

/// The cells of a list view in report mode, row by row.
std::vector<std::vector<std::string>> RowsOf(HWND listView);

} // namespace test
