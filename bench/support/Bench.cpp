/*
 * Runs and times the work that the benchmarks hand in, prints the result as tab-separated rows,
 * and makes the random price series they work on. Compare takes the best time of each side over
 * several rounds, while Limit prints a figure that was measured elsewhere.
 */
#include "support/Bench.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>

namespace bench
{
namespace
{

constexpr double kMegabyte = 1024 * 1024;

double Milliseconds(const Work& work)
{
    if (work.prepare)
        work.prepare();
    const auto start = std::chrono::steady_clock::now();
    work.run();
    // GDI may hold drawing calls back in a batch. Flushing before the clock is read charges them
    // to the run that made them.
    GdiFlush();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.WorkingSetSize) / kMegabyte;
}

const char* Verdict(double figure, double limit)
{
    // A NaN compares false and so counts as missed.
    return figure <= limit ? "met" : "MISSED";
}

} // namespace

// scripts/bench picks out the lines that start with ROW: case, ours, yardstick, ratio, target, verdict.

void Compare(const std::string& name, double targetRatio, const Work& ours, const Work& yardstick, int rounds)
{
    double bestOurs = INFINITY;
    double bestYardstick = INFINITY;
    for (int round = 0; round < rounds; ++round)
    {
        // The two sides take turns, so that a slow spell of the machine is likely to touch both,
        // and the minimum drops the disturbed runs.
        bestOurs = std::min(bestOurs, Milliseconds(ours));
        bestYardstick = std::min(bestYardstick, Milliseconds(yardstick));
    }
    const double ratio = bestOurs / bestYardstick;
    std::printf("ROW\t%s\t%.2f ms\t%.2f ms\t%.2f\t%g\t%s\n", name.c_str(), bestOurs, bestYardstick, ratio, targetRatio,
                Verdict(ratio, targetRatio));
}

void Limit(const std::string& name, double figure, double limit, const std::string& unit)
{
    // The dashes stand in for yardstick and ratio, which keeps the columns in line with the rows
    // of Compare.
    std::printf("ROW\t%s\t%.3g %s\t-\t-\t%.3g %s\t%s\n", name.c_str(), figure, unit.c_str(), limit, unit.c_str(),
                Verdict(figure, limit));
}

double PeakMegabytes(const std::function<void()>& run)
{
    const double before = ResidentMegabytes();
    double peak = before;
    {
        // Leaving this block stops and joins the thread, so `peak` is no longer being written when
        // it is read below. That last reading also covers a run too short to be sampled.
        const std::jthread sampler([&peak](const std::stop_token& stop) {
            for (; !stop.stop_requested(); Sleep(1))
                peak = std::max(peak, ResidentMegabytes());
        });
        run();
    }
    return std::max(peak, ResidentMegabytes()) - before;
}

std::vector<BarRecord> RandomWalk(std::size_t count, unsigned seed, std::chrono::sys_days first, double lacking)
{
    std::mt19937 random(seed);
    std::normal_distribution<float> change(0, 0.01f);
    std::bernoulli_distribution suspended(lacking);
    std::vector<BarRecord> bars;
    bars.reserve(count);
    float price = 100;
    // The price moves on lacking days too, so the bar after a gap carries the whole change. The
    // loop ends when `count` bars exist, not days, which requires `lacking` to be below 1.
    for (std::chrono::sys_days day = first; bars.size() < count; day += std::chrono::days(1))
    {
        price *= 1 + change(random);
        if (lacking == 0 || !suspended(random))
            bars.push_back({.date = qvnhost::ToBarDate(day), .close = price});
    }
    return bars;
}

} // namespace bench
