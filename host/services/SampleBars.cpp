/*
 * Makes up day bars that look like a real market and repeat exactly. Walk goes from the listing
 * day to today in logarithms, adding moves shared by the market and the sector to the instrument's
 * own; SampleDayBars then shifts the result so that it ends at the given price and volume. Random
 * numbers are seeded by name and day number, which is what makes shared moves shared.
 */
#include "services/SampleBars.h"

#include "services/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qvnhost
{
namespace
{

constexpr double kDaysPerYear = 365.25;
// 11 * 365.25 is 4017.75, cut to 4017, plus one: 4018 days.
constexpr std::chrono::days kHistory{static_cast<int>(11 * kDaysPerYear) + 1};

constexpr double kMarketDeviation = 0.010;
constexpr double kSectorDeviation = 0.007;
constexpr double kDailyGrowth = 0.00015;

/// What is left of a move a day later; keeps eleven years of prices within a believable band.
constexpr double kPersistence = 0.997;

/// One day, as logarithms of the prices and of the volume.
struct LogBar
{
    Day day;
    double open, high, low, close, volume;
};

std::int64_t Number(Day day)
{
    return day.time_since_epoch().count();
}

// The phase is a fraction of a cycle, so 0.25 shifts the wave by a quarter.
double Wave(Day day, double periodInDays, double phase = 0)
{
    return std::sin(2 * std::numbers::pi * (static_cast<double>(Number(day)) / periodInDays + phase));
}

/// A factor around 1 that gives the whole market calm and stormy months.
double Turbulence(Day day)
{
    // The exponential keeps the factor positive: the sum stays within 0.43 of zero, so the factor
    // lies between about 0.65 and 1.54.
    return std::exp(0.25 * Wave(day, 431) + 0.18 * Wave(day, 97));
}

/// The part of the day's move that the instrument has in common with others.
double SharedMove(const SampleTraits& traits, Day day)
{
    // The seed holds no instrument code, so on a given day instruments draw the same number and
    // differ only by beta.
    const double market = traits.beta * kMarketDeviation * Random("market", Number(day)).Normal();
    if (traits.sector == 0)
        return market;
    return market + kSectorDeviation * Random("sector" + std::to_string(traits.sector), Number(day)).Normal();
}

/// One suspension of one to four weeks in every stretch of 300 days, but none in the last week.
bool IsSuspended(const Instrument& instrument, Day day, Day today)
{
    constexpr int kStretch = 300;
    if (!instrument.traits.hasSuspensions || today - day < std::chrono::weeks{1})
        return false;
    // Seeded by the stretch, not the day, so that its 300 days agree on one suspension.
    Random random(instrument.code + " suspension", Number(day) / kStretch);
    const int length = 7 + random.Below(22);
    // The length, 7 to 28 days, is drawn first because it limits the start. With length 20 the
    // start is at most 279, so the gap ends within its stretch.
    const std::int64_t elapsed = Number(day) % kStretch - random.Below(kStretch - length);
    return elapsed >= 0 && elapsed < length;
}

std::vector<LogBar> Walk(const Instrument& instrument, Day today)
{
    const SampleTraits& traits = instrument.traits;
    const double seasonalPhase = Random(instrument.code + " season").Uniform();
    // The usual size of a day's move, without sector and turbulence. It is a divisor below, so
    // beta and the own deviation must not both be zero.
    const double deviation = std::hypot(traits.beta * kMarketDeviation, traits.ownDeviation);

    std::vector<LogBar> bars;
    double level = 0;
    double activity = 0;
    for (Day day = ListingDay(instrument, today); day <= today; ++day)
    {
        if (!IsTradingDay(day) || IsSuspended(instrument, day, today))
            continue;
        // A fresh generator for the day: skipped days don't shift the draws of later ones.
        Random random(instrument.code, Number(day));
        const double move = Turbulence(day) * (SharedMove(traits, day) + traits.ownDeviation * random.Normal());
        // The pull towards zero halves a move in about 231 trading days.
        level = kPersistence * level + move;
        activity = 0.93 * activity + 0.06 * move / deviation + 0.05 * random.Normal();

        // Counting growth from the epoch adds a large constant, which cancels when SampleDayBars
        // subtracts the last close.
        const double close = level + kDailyGrowth * static_cast<double>(Number(day)) +
                             traits.seasonalSwing * Wave(day, kDaysPerYear, seasonalPhase);
        const double open = (bars.empty() ? close : bars.back().close) + 0.2 * deviation * random.Normal();
        // Built outwards from open and close, so the high is never below them, nor the low above.
        const double high = std::max(open, close) + 0.4 * deviation * std::abs(random.Normal());
        const double low = std::min(open, close) - 0.4 * deviation * std::abs(random.Normal());
        const double volume = activity + 0.15 * std::abs(move) / deviation + 0.1 * random.Normal();
        bars.push_back({day, open, high, low, close, volume});
    }
    return bars;
}

} // namespace

Day ListingDay(const Instrument& instrument, Day today)
{
    const std::chrono::days age{instrument.traits.listedDaysAgo};
    // Zero or less means no listing age of its own, and gives the full history.
    return today - (age.count() > 0 ? age : kHistory);
}

std::vector<BarRecord> SampleDayBars(const Instrument& instrument, Day today)
{
    const std::vector<LogBar> walk = Walk(instrument, today);
    const double ticksPerUnit = std::pow(10.0, instrument.decimals);
    // Used only inside the loop below, so an empty walk never reaches back().
    const auto toPrice = [&](double logPrice) {
        // The last close gets exp(0) = 1 and lands on the instrument's price. At price 10 with two
        // decimals, a bar 0.1 lower gives 904.8, rounded to 905 ticks, or 9.05. The floor of one
        // tick keeps prices above zero.
        const double ticks = std::round(instrument.price * std::exp(logPrice - walk.back().close) * ticksPerUnit);
        return static_cast<float>(std::max(ticks, 1.0) / ticksPerUnit);
    };

    std::vector<BarRecord> bars;
    bars.reserve(walk.size());
    for (const LogBar& step : walk)
    {
        BarRecord& bar = bars.emplace_back();
        bar.date = ToBarDate(step.day);
        bar.open = toPrice(step.open);
        bar.high = toPrice(step.high);
        bar.low = toPrice(step.low);
        bar.close = toPrice(step.close);
        bar.volume = static_cast<float>(std::round(instrument.volume * std::exp(step.volume - walk.back().volume)));
    }
    return bars;
}

} // namespace qvnhost
