/*
 * Cuts the host's bars into one list of points for each compared year, by day or by month.
 * BuildSeries does the work for both, given a function for the window and one for the period in
 * which two bars match. A pair is combined into a spread or ratio on the way.
 */
#include "seasonal/SeasonSeries.h"

#include "Dates.h"

#include <cmath>
#include <span>

namespace
{
constexpr int kLastDay = 31;

DateRange DayWindow(const SCSettings& settings, int year)
{
    // Day 31 serves for every month, as dates are compared as plain numbers and 20230228 lies
    // below 20230231.
    return {ToBarDate(year, settings.startMonth, 1), ToBarDate(year, settings.endMonth, kLastDay)};
}

DateRange MonthWindow(const SCSettings& settings, int year)
{
    // The first month's return needs the close before it. For 2023, a start in April gives
    // 20230301 and a start in January 20221201.
    const BarDate from =
        settings.startMonth == 1 ? ToBarDate(year - 1, kMonthsPerYear, 1) : ToBarDate(year, settings.startMonth - 1, 1);
    // A single instrument also takes a bar dated the 1st of the month after. Month 13 sorts behind the whole year.
    return {from, settings.IsPair() ? DayWindow(settings, year).to : ToBarDate(year, settings.endMonth + 1, 1)};
}

std::vector<SeasonPoint> ClosesInside(std::span<const BarRecord> bars, const DateRange& window)
{
    std::vector<SeasonPoint> closes;
    for (const BarRecord& bar : bars)
    {
        const BarDate date = bar.date;
        const bool isDate = date.month >= 1 && date.month <= kMonthsPerYear && date.day >= 1 && date.day <= kLastDay;
        // Both ends belong to the window.
        if (isDate && ToYmd(window.from) <= ToYmd(date) && ToYmd(date) <= ToYmd(window.to))
            closes.push_back({date, bar.close});
    }
    return closes;
}

float Combine(SeasonMode mode, float a, float b)
{
    if (mode == SeasonMode::Spread)
        return a - b;
    // A ratio with a divisor of zero becomes 0 instead of infinity, so its point is kept.
    return b != 0.0f ? a / b : 0.0f;
}

/// Two bars match when `periodOf` makes the same number of them.
SeasonSeries BuildSeries(const SCSettings& settings, const BarPair& bars, DateRange windowOf(const SCSettings&, int),
                         int periodOf(const SeasonPoint&))
{
    SeasonSeries series;
    for (int offset = 0; offset < settings.years; ++offset)
    {
        const DateRange window = windowOf(settings, settings.endYear - offset);
        const std::vector<SeasonPoint> a = ClosesInside(bars[0], window);
        if (!settings.IsPair())
        {
            // A year without bars still adds an empty list, so that the index stays the year
            // offset.
            series.push_back(a);
            continue;
        }

        const std::vector<SeasonPoint> b = ClosesInside(bars[1], window);
        std::vector<SeasonPoint>& points = series.emplace_back();
        const auto addPoint = [&](std::size_t i, std::size_t j) {
            // Drops results that are not finite, such as an overflowing ratio. The point takes A's
            // date even when B's differs within the period.
            if (const float value = Combine(settings.mode, a[i].value, b[j].value); std::isfinite(value))
                points.push_back({a[i].date, value});
        };
        ForEachCommonDate(a, b, addPoint, periodOf);
    }
    return series;
}
} // namespace

SeasonSeries BuildDaySeries(const SCSettings& settings, const BarPair& bars)
{
    return BuildSeries(settings, bars, DayWindow, [](const SeasonPoint& point) { return ToYmd(point.date); });
}

SeasonSeries BuildMonthSeries(const SCSettings& settings, const BarPair& bars)
{
    // Dropping the day makes 20230531 and 20230530 both 202305, so month bars match although the
    // two markets closed on different days.
    return BuildSeries(settings, bars, MonthWindow, [](const SeasonPoint& point) { return ToYmd(point.date) / 100; });
}
