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

/// Least squares over the pairs that are not excluded; all 0 with fewer than two. Without spread in X, the line is
/// level. `excluded` is at least as long as the values.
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
