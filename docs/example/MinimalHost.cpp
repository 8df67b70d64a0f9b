// The least host: one window that is its own pane, with a volatility unit over made-up prices.
#include "qvnrun/QvnRun.h"

#include <objidl.h>

#include <gdiplus.h>

#include <cmath>
#include <string>

// The name serves as both the declared type and the exported string, so the two can't drift apart.
// Each use looks the function up anew, and g_library must be loaded by then.
#define QVN_EXPORT(name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(g_library, #name)))

namespace
{
HMODULE g_library = nullptr;

/// One bar for each of the last days, oldest first. A real host honours the range and the other periods.
int WriteBars(BarRecord* bars, int capacity)
{
    constexpr int kDays = 500;
    // A FILETIME counts steps of 100 ns: 86,400 seconds times 10,000,000.
    constexpr ULONGLONG kTicksPerDay = 864'000'000'000;

    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const ULONGLONG today = ULONGLONG{now.dwHighDateTime} << 32 | now.dwLowDateTime;
    // A small buffer gets the latest days: with room for 100 bars, the first is 99 days old and
    // the last is today's.
    const int count = capacity < kDays ? capacity : kDays;
    for (int i = 0; i < count; ++i)
    {
        const ULONGLONG ticks = today - (count - 1 - i) * kTicksPerDay;
        const FILETIME moment{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
        SYSTEMTIME day;
        FileTimeToSystemTime(&moment, &day);
        // Both sines stay within -1 and 1, so the price stays between 19.5 and 20.5.
        const auto price = static_cast<float>(20 + std::sin(i / 30.0) * std::sin(i * i) / 2);
        const BarDate date{day.wYear, static_cast<std::uint8_t>(day.wMonth), static_cast<std::uint8_t>(day.wDay)};
        bars[i] = {.date = date, .open = price, .high = price, .low = price, .close = price, .volume = 1000};
    }
    return count;
}

int OnData(const char*, std::uint16_t, HostDataRequest request, void* buffer, std::uint16_t count, BarDate*, BarDate*,
           std::uint8_t, std::uint32_t)
{
    // `count` is taken as the room in the buffer, in bars. Requests of other kinds get -1 and
    // leave the buffer untouched.
    return request == HostDataRequest::DayBars ? WriteBars(static_cast<BarRecord*>(buffer), count) : -1;
}

int OnCommand(const char*, int, void*, int, HostCommand command, std::int16_t, int)
{
    return command == HostCommand::PrepareInstrument ? 1 : 0;
}

LRESULT CALLBACK PaneProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Looked up at the first message, which arrives while CreateWindowA is still running. The
    // library must therefore be loaded before the pane is created.
    static const auto forward = QVN_EXPORT(QvnRun_ProcessMsg);
    // The library sees every message first, but its result is dropped and the default procedure
    // decides the answer.
    forward(pane, message, wParam, lParam);
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(pane, message, wParam, lParam);
}

HWND CreatePane()
{
    const WNDCLASSA paneClass{.lpfnWndProc = PaneProcedure, .lpszClassName = "MinimalPane"};
    RegisterClassA(&paneClass);
    // WS_CLIPCHILDREN keeps the pane from painting over the unit inside it.
    return CreateWindowA(paneClass.lpszClassName, "Minimal host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE,
                         CW_USEDEFAULT, CW_USEDEFAULT, 1200, 700, nullptr, nullptr, nullptr, nullptr);
}
} // namespace

int main()
{
    ULONG_PTR gdiplus = 0;
    const Gdiplus::GdiplusStartupInput startup;
    // GDI+ is running before the library is loaded and is shut down after it has been freed.
    Gdiplus::GdiplusStartup(&gdiplus, &startup, nullptr);
    g_library = LoadLibraryA("QvnRun.dll");
    if (!g_library)
        return 1;

    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    // The trailing backslash is needed because the file name is simply appended to the folder.
    const std::string folder = std::string(current) + "\\";
    QVN_EXPORT(QVN_Init)(folder.c_str(), folder.c_str(), (folder + "host.ini").c_str());
    // The callbacks come before the unit, which gets its bars through OnData.
    QVN_EXPORT(QVN_RegisterCallBack)(OnData, OnCommand);

    const HWND pane = CreatePane();
    QVN_EXPORT(QVN_MainFrameCreated)(pane);
    if (!QVN_EXPORT(QvnRun_CreateUnit)(UnitType::Volatility, pane, nullptr, 1, 1, "Minimal"))
        return 1;

    // GetMessageA returns 0 for WM_QUIT and -1 for an error; either ends the loop.
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }

    // The pane is destroyed by now, as its WM_DESTROY posted the quit message. PaneProcedure calls
    // into the library, so the library can't be freed while the pane still gets messages.
    QVN_EXPORT(QVN_MainFrameClosed)();
    QVN_EXPORT(QVN_Uninit)();
    FreeLibrary(g_library);
    Gdiplus::GdiplusShutdown(gdiplus);
    return 0;
}
