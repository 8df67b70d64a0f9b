#pragma once

#include "Instrument.h"
#include "SeriesRange.h"

#include <vector>

enum class PriceKind
{
    Close,
    High,
    Low,
    Open
};

/// How an instrument's bars become values.
struct ValueRule
{
    PriceKind priceKind = PriceKind::Close;
    double multiplier = 1.0;
};

/// Y = beta * X + alpha, and the correlation of X and Y.
struct RegressionFit
{
    float alpha = 0.0f;
    float beta = 0.0f;
    float r = 0.0f;
};

/// The values of one variable, pair by pair.
struct ValueSeries
{
    std::vector<float> values;
    SeriesRange range;
};

/// The bars from the first to the last day of `range`, both included.
std::vector<BarRecord> FilterByDate(std::vector<BarRecord> bars, const DateRange& range);

/// Least squares over the n pairs that are not excluded:
///
///     beta  = Sxy / Sxx
///     alpha = mean y - beta * mean x
///     r     = Sxy / sqrt(Sxx * Syy)
///
/// with Sxx = sum of (x - mean x)^2, Syy likewise and Sxy = sum of (x - mean x)(y - mean y). Two passes over the
/// pairs, O(n), in double precision: the means first, then the sums of the deviations, so that no large sum is
/// subtracted from another and a constant series has a spread of exactly 0. A quotient with a divisor of 0, or one
/// that is not finite, is 0: without spread in X the line is level at the mean of Y, and r is 0 when either has no
/// spread. A result that a float cannot hold is stored as 0. All 0 with fewer than two pairs. `excluded` is at least
/// as long as the values.
RegressionFit Regress(std::span<const float> x, std::span<const float> y, const std::vector<bool>& excluded);

/// Two instruments over one period: their bars on the days they have in common, the values made of those, and the fit.
class PairedSample
{
public:
    PairedSample() = default;
    /// There are no pairs until `Evaluate`.
    PairedSample(const std::vector<BarRecord>& barsX, const std::vector<BarRecord>& barsY);

    /// In percent mode pair i is the change from day i to day i + 1, so there is one pair fewer.
    void Evaluate(const ValueRule& ruleX, const ValueRule& ruleY, bool percent);
    /// Takes a pair out of the fit or back in. The last two are not taken out.
    void ToggleExclusion(int pair);

    int Count() const { return static_cast<int>(m_x.values.size()); }
    const ValueSeries& X() const { return m_x; }
    const ValueSeries& Y() const { return m_y; }
    BarDate DateOf(int pair) const { return m_barsX[pair].date; }
    bool IsExcluded(int pair) const { return m_excluded[pair]; }
    bool HasFit() const;
    const RegressionFit& Fit() const { return m_fit; }

private:
    int IncludedCount() const;

    std::vector<BarRecord> m_barsX;
    std::vector<BarRecord> m_barsY;
    std::vector<bool> m_excluded;
    ValueSeries m_x;
    ValueSeries m_y;
    RegressionFit m_fit;
};
