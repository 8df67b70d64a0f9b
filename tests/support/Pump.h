/// A message loop as plain as a host's: PeekMessage, TranslateMessage, DispatchMessage. Inside ExpectDialog's lambda it
/// stands in for that dialog's modal loop, and so handles its Enter, Escape and Tab.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace test
{

/// Generous, because it is only ever reached by a failing test.
inline constexpr std::chrono::milliseconds kPatience{15000};

/// Dispatches all that is waiting, paints included.
void Pump();

/// As Pump, and says which window keeps the queue filled when it never empties: one that stays invalid, or that posts
/// itself a message for each that it handles, keeps a processor busy and holds up every modal dialog, which shows
/// itself only once its queue has been empty. Empty when the queue emptied.
std::string PumpAndNameAFlood();

/// Pumps until the condition holds. False when the time ran out: `ASSERT_TRUE(PumpUntil(...))`.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = kPatience);

/// Only for showing that something does not happen; to wait for something, use PumpUntil.
void PumpFor(std::chrono::milliseconds duration);

} // namespace test
