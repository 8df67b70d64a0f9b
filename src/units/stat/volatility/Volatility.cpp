#include "volatility/Volatility.h"

#include "framework/Number.h"

#include <numeric>

namespace
{
/// 2π as the unit has always written it. Exact 2π would move every density in the seventh digit.
constexpr double kTwoPi = 6.28318;

template <class Value>
double Mean(std::span<const Value> values)
{
    return SafeDivide(std::accumulate(values.begin(), values.end(), 0.0), values.size());
}

template <class Value>
double SampleDeviation(std::span<const Value> values)
{
    const double mean = Mean(values);
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    return std::sqrt(SafeDivide(squares, values.size() - 1.0));
}

float UpperMedian(std::span<const float> values)
{
    std::vector<float> ordered(values.begin(), values.end());
    const auto middle = ordered.begin() + ordered.size() / 2;
    std::ranges::nth_element(ordered, middle);
    return *middle;
}
} // namespace

std::vector<float> ComputeHV(std::span<const float> levels, int window, int annualFactor)
{
    std::vector<double> returns(levels.size());
    for (std::size_t i = 1; i < levels.size(); ++i)
        returns[i] = SafeDivide(double{levels[i]} - levels[i - 1], levels[i - 1]);

    // Every window is summed afresh: running sums would carry the rounding of one outlier into all later values.
    const double scale = std::sqrt(std::max(annualFactor, 0));
    std::vector<float> series(levels.size());
    for (std::size_t i = window; i < levels.size(); ++i)
        series[i] = ToFiniteFloat(scale * SampleDeviation<double>(std::span(returns).subspan(i - window + 1, window)));
    return series;
}

SeriesStatistics SeriesStatistics::Of(std::span<const float> values)
{
    if (values.empty())
        return {};
    const float latest = values.back();
    const auto notAbove = std::ranges::count_if(values, [latest](float value) { return value <= latest; });
    return {.range = SeriesRange::Of(values),
            .latest = latest,
            .mean = ToFiniteFloat(Mean(values)),
            .median = UpperMedian(values),
            .stdev = ToFiniteFloat(SampleDeviation(values)),
            .percentile = ToFiniteFloat(100.0 * notAbove / values.size())};
}

std::vector<int> VolatilityCurve::CountClasses(int classCount) const
{
    const SeriesRange& range = statistics.range;
    std::vector<int> counts(classCount);
    for (const double value : Values())
        ++counts[std::min(SaturateToInt(SafeDivide((value - range.low) * classCount, range.Spread())), classCount - 1)];
    return counts;
}

VolatilityStudy::VolatilityStudy(std::span<const BarRecord> bars, const VolatilityRule& rule)
{
    std::vector<float> levels;
    for (const BarRecord& bar : bars)
    {
        dates.push_back(BarDate{bar.date});
        closes.push_back(float{bar.close});
        levels.push_back(float{rule.ofVolume ? bar.volume : bar.close});
    }
    closeRange = SeriesRange::Of(closes);

    std::vector<float> extremes;
    for (int k = 0; k < kWindowCount; ++k)
    {
        VolatilityCurve& curve = curves[k];
        curve.byBar = ComputeHV(levels, rule.windows[k], rule.annualFactor);
        curve.firstBar = rule.windows[k];
        curve.statistics = SeriesStatistics::Of(curve.Values());
        if (!curve.Values().empty())
            extremes.insert(extremes.end(), {curve.statistics.range.low, curve.statistics.range.high});
    }
    range = SeriesRange::Of(extremes);
}

double NormalDensity(double x)
{
    return std::exp(-x * x / 2) / std::sqrt(kTwoPi);
}

double KernelValue(double x, double value)
{
    return NormalDensity(x - value);
}

double KernelMean(std::span<const double> values, double x)
{
    double sum = 0;
    for (const double value : values)
        sum += KernelValue(x, value);
    return SafeDivide(sum, values.size());
}

double KernelMeanSwapped(std::span<const double> values, double x)
{
    double sum = 0;
    for (const double value : values)
        sum += KernelValue(value, x);
    return SafeDivide(sum, values.size());
}
