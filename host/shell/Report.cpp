#include "shell/Report.h"

#include "services/Text.h"

namespace qvnhost
{
namespace
{

constexpr UINT_PTR kReadyTimer = 1;

/// A timer fires only when nothing else is queued. Units load on a 100 ms timer of their own, and then paint.
constexpr UINT kReadyTickMs = 120;
constexpr int kReadyTicks = 3;

void Write(DWORD stream, const std::string& text, UINT icon)
{
    DWORD written = 0;
    if (!WriteFile(GetStdHandle(stream), text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
        MessageBoxA(nullptr, text.c_str(), "QvnHost", icon);
}

RECT OpenedWindowsRect(HWND frame)
{
    struct Search
    {
        HWND frame;
        RECT around;
    } search{frame, {}};

    const auto include = [](HWND window, LPARAM context) -> BOOL {
        auto& [skipped, around] = *reinterpret_cast<Search*>(context);
        RECT rect;
        if (window != skipped && IsWindowVisible(window) && GetWindowRect(window, &rect))
            UnionRect(&around, &around, &rect);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), include, reinterpret_cast<LPARAM>(&search));
    if (IsRectEmpty(&search.around))
        GetWindowRect(frame, &search.around);
    return search.around;
}

void CALLBACK OnReadyTick(HWND frame, UINT, UINT_PTR timer, DWORD)
{
    static int ticks = 0;
    if (++ticks < kReadyTicks)
    {
        SetTimer(frame, timer, kReadyTickMs, OnReadyTick); // Anew, lest an overdue tick follow at once.
        return;
    }
    KillTimer(frame, timer);
    const RECT rect = OpenedWindowsRect(frame);
    Print(Format("ready %ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom));
}

} // namespace

void Print(const std::string& text)
{
    Write(STD_OUTPUT_HANDLE, text, MB_ICONINFORMATION);
}

void ReportProblem(const std::string& text)
{
    Write(STD_ERROR_HANDLE, text + "\n", MB_ICONERROR);
}

void ReportWhenReady(HWND frame)
{
    SetTimer(frame, kReadyTimer, kReadyTickMs, OnReadyTick);
}

} // namespace qvnhost
