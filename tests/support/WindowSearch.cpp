#include "support/WindowSearch.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

namespace test
{
namespace
{

constexpr int kMaxClassName = 256;
constexpr int kMaxCellText = 1024;
constexpr int kMaxTitle = 48;

BOOL CALLBACK Collect(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

template <typename Predicate>
HWND First(const std::vector<HWND>& windows, Predicate matches)
{
    const auto found = std::ranges::find_if(windows, matches);
    return found == windows.end() ? nullptr : *found;
}

/// Without a message to the window, unlike GetWindowText, in the system's code page.
std::string TitleOf(HWND window)
{
    wchar_t wide[kMaxTitle] = L"";
    char title[2 * kMaxTitle] = "";
    InternalGetWindowText(window, wide, kMaxTitle);
    WideCharToMultiByte(CP_ACP, 0, wide, -1, title, sizeof title, nullptr, nullptr);
    return title;
}

std::string Quoted(const std::string& text)
{
    return text.empty() ? "" : " \"" + text + "\"";
}

std::string CellOf(HWND listView, int row, int column)
{
    char text[kMaxCellText] = "";
    LVITEMA item{.iSubItem = column, .pszText = text, .cchTextMax = kMaxCellText};
    SendMessageA(listView, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return item.pszText;
}

} // namespace

bool HasClass(HWND window, const char* className)
{
    return lstrcmpiA(ClassOf(window).c_str(), className) == 0;
}

std::vector<HWND> TopLevelWindows(DWORD thread)
{
    std::vector<HWND> windows;
    EnumThreadWindows(thread, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindTopLevel(std::string_view titlePart)
{
    return First(TopLevelWindows(), [&](HWND window) {
        return IsWindowVisible(window) && TextOf(window).find(titlePart) != std::string::npos;
    });
}

std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

std::vector<HWND> Descendants(HWND parent)
{
    std::vector<HWND> windows;
    if (parent)
        EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindById(HWND parent, int id)
{
    if (const HWND child = GetDlgItem(parent, id))
        return child;
    return First(Descendants(parent), [&](HWND window) { return GetDlgCtrlID(window) == id; });
}

HWND FindByText(HWND parent, std::string_view text)
{
    return First(Descendants(parent), [&](HWND window) { return TextOf(window) == text; });
}

HWND FindByClass(HWND parent, const char* className)
{
    return First(Descendants(parent), [&](HWND window) { return HasClass(window, className); });
}

std::vector<HWND> FindAllByClass(HWND parent, const char* className)
{
    std::vector<HWND> windows = Descendants(parent);
    std::erase_if(windows, [&](HWND window) { return !HasClass(window, className); });
    return windows;
}

HWND ChildAt(HWND parent, POINT point)
{
    const HWND child = ChildWindowFromPointEx(parent, point, CWP_SKIPINVISIBLE);
    if (!child || child == parent)
        return parent;
    MapWindowPoints(parent, child, &point, 1);
    return ChildAt(child, point);
}

std::string TextOf(HWND window)
{
    // The length may be given in characters, each of up to two bytes.
    std::string text(2 * GetWindowTextLengthA(window) + 1, '\0');
    GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    return text.c_str();
}

std::string ClassOf(HWND window)
{
    char name[kMaxClassName] = "";
    GetClassNameA(window, name, kMaxClassName);
    return name;
}

RECT ClientRectOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT RectIn(HWND window, HWND reference)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, reference, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT CenterOf(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::vector<std::string> ItemsOf(HWND control)
{
    const bool combo = HasClass(control, WC_COMBOBOXA);
    std::vector<std::string> items;
    const LRESULT count = SendMessageA(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
    {
        std::string text(2 * SendMessageA(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0) + 1, '\0');
        SendMessageA(control, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        items.emplace_back(text.c_str());
    }
    return items;
}

std::vector<std::vector<std::string>> RowsOf(HWND listView)
{
    const int columns = Header_GetItemCount(ListView_GetHeader(listView));
    std::vector<std::vector<std::string>> rows(ListView_GetItemCount(listView));
    for (size_t row = 0; row < rows.size(); ++row)
    {
        for (int column = 0; column < columns; ++column)
            rows[row].push_back(CellOf(listView, static_cast<int>(row), column));
    }
    return rows;
}

std::string Lineage(HWND window)
{
    std::string lineage;
    for (HWND at = window; at; at = GetAncestor(at, GA_PARENT) == GetDesktopWindow() ? nullptr : GetParent(at))
    {
        if (!lineage.empty())
            lineage += " in ";
        const RECT outline = RectIn(at, nullptr);
        char size[32];
        std::snprintf(size, sizeof size, " %ldx%ld", outline.right - outline.left, outline.bottom - outline.top);
        lineage += ClassOf(at) + " #" + std::to_string(GetDlgCtrlID(at)) + Quoted(TitleOf(at)) +
                   (IsWindowVisible(at) ? "" : " hidden") + (IsWindowEnabled(at) ? "" : " disabled") + size;
        if (const HWND owner = GetWindow(at, GW_OWNER))
            lineage +=
                ", owned by " + ClassOf(owner) + Quoted(TitleOf(owner)) + (IsWindowEnabled(owner) ? "" : " disabled");
    }
    return lineage;
}

} // namespace test
