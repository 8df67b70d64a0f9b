#include "support/Pump.h"

#include "support/ModalDialogs.h"
#include "support/WindowSearch.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace test
{
namespace
{

constexpr DWORD kPollMilliseconds = 5;

/// Lets Pump return although a window keeps the queue filled.
constexpr int kMaxMessagesAtOnce = 5000;

void Dispatch(MSG& message)
{
    const HWND dialog = DrivenModalDialog();
    if (dialog && IsDialogMessageA(dialog, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

} // namespace

void Pump()
{
    MSG message;
    for (int i = 0; i < kMaxMessagesAtOnce && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i)
        Dispatch(message);
}

std::string PumpAndNameAFlood()
{
    std::map<std::pair<HWND, UINT>, int> counts;
    MSG message;
    for (int i = 0; i < kMaxMessagesAtOnce; ++i)
    {
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            return "";
        ++counts[{message.hwnd, message.message}];
        Dispatch(message);
    }
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    const auto [window, id] = most->first;
    char named[64];
    std::snprintf(named, sizeof named, "message 0x%04X, %d times in %d, to ", id, most->second, kMaxMessagesAtOnce);
    return named + (window ? Lineage(window) : "the thread");
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        Pump();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMilliseconds, QS_ALLINPUT);
    }
}

void PumpFor(std::chrono::milliseconds duration)
{
    static_cast<void>(PumpUntil([] { return false; }, duration));
}

} // namespace test
