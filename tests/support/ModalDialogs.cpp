/*
 * Plays the user in real dialogs from a thread timer, whose callback runs inside whatever message
 * loop is pumping, a dialog's own included. A tick first looks for a visible dialog that the front
 * expectation awaits and runs its lambda. Failing that, it looks for a modal dialog that nobody
 * works on, and cancels it after kPatience. The queue, the stack of driven dialogs and the timer
 * are globals without a lock, so expectations belong on the thread that pumps.
 */
#include "support/ModalDialogs.h"

#include "support/Modal.h"
#include "support/Pump.h"
#include "support/WindowSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

namespace test
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr UINT kEagerMilliseconds = 10;
constexpr UINT kIdleMilliseconds = 500;

struct ExpectedDialog
{
    std::string titlePart;
    std::function<void(HWND)> user;
    std::set<HWND> excluded; ///< Those that were open before, or that an earlier expectation took.
};

std::deque<ExpectedDialog> g_expected;
std::vector<HWND> g_driven; ///< The dialogs whose lambdas are running.
UINT_PTR g_timer = 0;
HWND g_unattended = nullptr;
Clock::time_point g_unattendedSince;

std::vector<HWND> VisibleDialogs()
{
    std::vector<HWND> windows = TopLevelWindows();
    std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window) || ClassOf(window) != kDialogClass; });
    return windows;
}

bool IsModal(HWND dialog)
{
    const HWND owner = GetWindow(dialog, GW_OWNER);
    return owner && !IsWindowEnabled(owner);
}

void Cancel(HWND dialog)
{
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// Needs a running test, since current_test_info() is null outside one.
int FailureCount()
{
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

void Drive(HWND dialog)
{
    // The entry is removed before its lambda runs, because the lambda may queue expectations of
    // its own and a nested tick must see those at the front.
    const std::function<void(HWND)> user = std::move(g_expected.front().user);
    g_expected.pop_front();
    for (ExpectedDialog& later : g_expected)
        later.excluded.insert(dialog);
    WatchDialogs();

    const int failuresBefore = FailureCount();
    g_driven.push_back(dialog);
    user(dialog);
    g_driven.pop_back();
    // A lambda that failed may have stopped short of closing its dialog, which would keep the
    // modal loop running.
    if (FailureCount() != failuresBefore && IsWindowVisible(dialog))
        Cancel(dialog);
}

bool IsAwaited(HWND dialog)
{
    return !g_expected.empty() && !g_expected.front().excluded.contains(dialog) &&
           TextOf(dialog).find(g_expected.front().titlePart) != std::string::npos;
}

/// True for a modal dialog in front that no lambda is working on.
bool IsUnattended(HWND dialog)
{
    if (!IsModal(dialog) || !IsWindowEnabled(dialog))
        return false;
    // While a lambda works, its own dialog is left alone. Another counts only when the driven one
    // is disabled, as it is beneath a nested modal dialog.
    return g_driven.empty() || (dialog != g_driven.back() && !IsWindowEnabled(g_driven.back()));
}

void CancelWhenForgotten(HWND dialog)
{
    // A change of dialog, or to none, restarts the clock.
    if (std::exchange(g_unattended, dialog) != dialog)
        g_unattendedSince = Clock::now();
    if (!dialog || Clock::now() - g_unattendedSince < kPatience)
        return;
    ADD_FAILURE() << "A modal dialog was not expected, or was left open: " << TextOf(dialog);
    // If the dialog survives the cancelling, it gets a full new wait instead of a failure on each
    // tick.
    g_unattended = nullptr;
    Cancel(dialog);
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    const std::vector<HWND> dialogs = VisibleDialogs();
    if (const auto awaited = std::ranges::find_if(dialogs, IsAwaited); awaited != dialogs.end())
        return Drive(*awaited);
    const auto unattended = std::ranges::find_if(dialogs, IsUnattended);
    CancelWhenForgotten(unattended == dialogs.end() ? nullptr : *unattended);
}

} // namespace

void ExpectDialog(const std::string& titlePart, std::function<void(HWND)> user)
{
    const std::vector<HWND> open = VisibleDialogs();
    g_expected.push_back({titlePart, std::move(user), {open.begin(), open.end()}});
    WatchDialogs();
}

void WatchDialogs()
{
    // Passing the previous id replaces that timer instead of adding one. It ticks every 10 ms
    // while something is expected, otherwise every 500 ms.
    g_timer = SetTimer(nullptr, g_timer, g_expected.empty() ? kIdleMilliseconds : kEagerMilliseconds, OnTimer);
}

DialogInHand::DialogInHand(HWND dialog)
{
    g_driven.push_back(dialog);
}

DialogInHand::~DialogInHand()
{
    g_driven.pop_back();
}

HWND DrivenModalDialog()
{
    return !g_driven.empty() && IsModal(g_driven.back()) ? g_driven.back() : nullptr;
}

void VerifyExpectedDialogs()
{
    for (const ExpectedDialog& dialog : std::exchange(g_expected, {}))
        ADD_FAILURE() << "An expected dialog did not come: " << dialog.titlePart;
}

} // namespace test
