#include "support/Pump.h"

#include "support/ModalDialogs.h"

namespace test
{
namespace
{

constexpr DWORD kPollMilliseconds = 5;

/// Lets Pump return although a window keeps the queue filled.
constexpr int kMaxMessagesAtOnce = 5000;

} // namespace

void Pump()
{
    MSG message;
    for (int i = 0; i < kMaxMessagesAtOnce && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++i)
    {
        const HWND dialog = DrivenModalDialog();
        if (dialog && IsDialogMessageA(dialog, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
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
