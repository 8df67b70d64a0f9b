/// Speed targets. A benchmark is a GoogleTest case, so that it has the tests' fixtures and helpers, which adds rows to
/// the table of scripts/bench:
///
///     TEST_F(ListBench, Fill)
///     {
///         bench::Compare("fill 10,000 rows / plain list view", 2.0, [&] { FillOurs(); }, [&] { FillPlain(); });
///     }
///
/// A missed target is marked in the table and fails nothing. Names are ASCII, to keep the columns straight.
#pragma once

#include "support/Support.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench
{

/// Something to time. `prepare` runs before each run, outside the clock.
struct Work
{
    template <std::invocable Run>
    Work(Run timed, std::function<void()> untimed = {}) : run(std::move(timed)), prepare(std::move(untimed))
    {
    }

    std::function<void()> run;
    std::function<void()> prepare;
};

inline constexpr int kDefaultRounds = 7;

/// Times both in turn and reports the best run of each; the target is met when ours / yardstick is at most
/// `targetRatio`. A run should take a millisecond or more: loop inside it.
void Compare(const std::string& name, double targetRatio, const Work& ours, const Work& yardstick,
             int rounds = kDefaultRounds);

/// Reports a figure that is held against a limit of its own, such as megabytes.
void Limit(const std::string& name, double figure, double limit, const std::string& unit);

/// The most that the process's resident memory grows while `run` runs, in megabytes; sampled every millisecond.
double PeakMegabytes(const std::function<void()>& run);

/// `count` day bars of a random walk of the close from `first` on, moving 1 % a day. Each day is lacking with the
/// chance `lacking`, as a suspended share's would be.
std::vector<BarRecord> RandomWalk(std::size_t count, unsigned seed, std::chrono::sys_days first, double lacking = 0);

/// Keeps the optimiser from dropping the calculation of a value.
template <typename T>
void Keep(const T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

} // namespace bench
