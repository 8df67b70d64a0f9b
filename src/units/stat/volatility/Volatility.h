#pragma once

#include "SeriesRange.h"
#include "qvnrun/Records.h"

#include <array>
#include <vector>

inline constexpr int kWindowCount = 4;

/// What the volatility is computed from, and how.
struct VolatilityRule
{
    bool ofVolume = false; ///< otherwise of the close
    std::array<int, kWindowCount> windows{5, 15, 30, 50};
    int annualFactor = 250; ///< the same for every bar period
};

/// The annualised sample deviation of the last `window` simple returns, one value for each level:
///
///     r[k]  = (P[k] - P[k-1]) / P[k-1],  0 when P[k-1] is 0
///     m     = (r[i-w+1] + ... + r[i]) / w
///     HV[i] = sqrt(sum of (r[k] - m)^2 over the same w returns / (w - 1)) * sqrt(annualFactor)
///
/// for i from w on, and HV[i] = 0 below w, where the first w returns are not yet all there; so the first value uses
/// the returns of levels 1 to w. Returns, sums and roots are doubles; a value that is not finite, or that a float
/// cannot hold, is 0, and a negative factor counts as 0. Each window is summed afresh, two passes over its w returns:
/// that costs O(n w) for n levels where running sums would cost O(n), but keeps the rounding of one outlier out of
/// every later value.
std::vector<float> ComputeHV(std::span<const float> levels, int window, int annualFactor);

/// All 0 without values.
struct SeriesStatistics
{
    /// O(M) on average for M values, in double precision: the mean and the deviation about it in two passes, the
    /// median by a partial sort of a copy, and the percentile by counting.
    static SeriesStatistics Of(std::span<const float> values);

    double DistanceFromMean() const { return double{latest} - mean; }

    SeriesRange range;
    float latest = 0.0f;
    float mean = 0.0f;
    float median = 0.0f;     ///< of an even number of values, the upper of the middle two
    float stdev = 0.0f;      ///< of the sample; 0 for a single value
    float percentile = 0.0f; ///< the share of the values that do not exceed the latest, 0 to 100
};

/// The volatility over one window length.
struct VolatilityCurve
{
    /// Without the leading zeros; empty when there are too few bars.
    std::span<const float> Values() const { return std::span(byBar).subspan(std::min(firstBar, byBar.size())); }
    /// How many values fall into each of so many equal classes of their range, lowest first: a value v is in class
    /// trunc((v - low) * classCount / (high - low)), and the highest value in the last class. Without spread every
    /// value is in the first class.
    std::vector<int> CountClasses(int classCount) const;

    std::vector<float> byBar;
    std::size_t firstBar = 0;
    SeriesStatistics statistics;
};

/// All that the volatility unit shows of one instrument's bars.
struct VolatilityStudy
{
    VolatilityStudy() = default;
    VolatilityStudy(std::span<const BarRecord> bars, const VolatilityRule& rule);

    int BarCount() const { return static_cast<int>(dates.size()); }

    std::vector<BarDate> dates;
    std::vector<float> closes;
    SeriesRange closeRange;
    std::array<VolatilityCurve, kWindowCount> curves;
    SeriesRange range; ///< of all the curves that have values
};

/// The density of the standard normal distribution, exp(-x^2 / 2) / sqrt(6.28318), and the estimate of a density that
/// uses it as its kernel with a bandwidth of 1: the mean of NormalDensity(x - value) over the values, 0 without any.
double NormalDensity(double x);
double KernelValue(double x, double value);
double KernelMean(std::span<const double> values, double x);
/// The same with the kernel's two arguments the other way round, which gives the same value.
double KernelMeanSwapped(std::span<const double> values, double x);
