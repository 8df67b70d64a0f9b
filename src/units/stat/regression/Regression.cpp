/*
 * Turns the bars of two instruments into paired values and fits a line through them. The
 * constructor of PairedSample keeps the bars of common days, Evaluate derives values from them by
 * the current rules, and Regress fits those that are not excluded. Bars and exclusions outlast
 * each evaluation, so rules can change without a new fetch.
 */
#include "regression/Regression.h"

#include "StatDates.h"
#include "framework/Number.h"

namespace
{
constexpr int kMinFitPairs = 2;

// Both the date filter and the pairing compare days through this one function, so they agree on
// what a day is.
int DayOf(const BarRecord& bar)
{
    return ToYmd(bar.date);
}

double PriceOf(const BarRecord& bar, PriceKind kind)
{
    switch (kind)
    {
    case PriceKind::High:
        return bar.high;
    case PriceKind::Low:
        return bar.low;
    case PriceKind::Open:
        return bar.open;
    case PriceKind::Close:
        break;
    }
    return bar.close;
}

/// A change from a price of 0 counts as none.
float GetValue(const std::vector<BarRecord>& bars, std::size_t i, const ValueRule& rule, bool percent)
{
    const double price = PriceOf(bars[i], rule.priceKind);
    // From 10 to 10.5 the change is 5, and a multiplier of 2 makes it 10. The multiplier acts on
    // the percentage, because on the prices it would cancel out. Percent mode reads bar i + 1,
    // which ValuesOf guarantees to exist.
    const double value = percent ? 100 * SafeDivide(PriceOf(bars[i + 1], rule.priceKind) - price, price) : price;
    return ToFiniteFloat(value * rule.multiplier);
}

ValueSeries ValuesOf(const std::vector<BarRecord>& bars, const ValueRule& rule, bool percent)
{
    ValueSeries series;
    // Five bars give four changes. The test for empty bars matters because size() is unsigned and
    // 0 - 1 would wrap to a huge length.
    series.values.resize(percent && !bars.empty() ? bars.size() - 1 : bars.size());
    for (std::size_t i = 0; i < series.values.size(); ++i)
        series.values[i] = GetValue(bars, i, rule, percent);
    // The range covers excluded pairs too, so excluding one does not rescale the plot.
    series.range = SeriesRange::Of(series.values);
    return series;
}
} // namespace

std::vector<BarRecord> FilterByDate(std::vector<BarRecord> bars, const DateRange& range)
{
    std::erase_if(bars,
                  [&](const BarRecord& bar) { return DayOf(bar) < ToYmd(range.from) || DayOf(bar) > ToYmd(range.to); });
    return bars;
}

RegressionFit Regress(std::span<const float> x, std::span<const float> y, const std::vector<bool>& excluded)
{
    const auto forEachPair = [&](auto visit) {
        for (std::size_t i = 0; i < x.size(); ++i)
        {
            if (!excluded[i])
                visit(x[i], y[i]);
        }
    };

    // In double the sum of equal floats is exact, so a constant series has a spread of exactly 0.
    int count = 0;
    double sumX = 0, sumY = 0;
    forEachPair([&](double valueX, double valueY) {
        ++count;
        sumX += valueX;
        sumY += valueY;
    });
    if (count < kMinFitPairs)
        return {};

    const double meanX = sumX / count;
    const double meanY = sumY / count;
    double sxx = 0, syy = 0, sxy = 0;
    forEachPair([&](double valueX, double valueY) {
        sxx += (valueX - meanX) * (valueX - meanX);
        syy += (valueY - meanY) * (valueY - meanY);
        sxy += (valueX - meanX) * (valueY - meanY);
    });

    // For x = 1, 2, 3 and y = 2, 4, 6 the means are 2 and 4, sxx is 2, syy 8 and sxy 4: beta is 2,
    // alpha 0 and r = 4 / sqrt(16) = 1.
    const double beta = SafeDivide(sxy, sxx);
    return {.alpha = ToFiniteFloat(meanY - meanX * beta),
            .beta = ToFiniteFloat(beta),
            .r = ToFiniteFloat(SafeDivide(sxy, std::sqrt(sxx * syy)))};
}

PairedSample::PairedSample(const std::vector<BarRecord>& barsX, const std::vector<BarRecord>& barsY)
{
    const auto keep = [&](std::size_t i, std::size_t j) {
        m_barsX.push_back(barsX[i]);
        m_barsY.push_back(barsY[j]);
    };
    ForEachCommonDate(barsX, barsY, keep, DayOf);
    // One flag for each common day, all false at first. In percent mode the last flag has no pair,
    // which is why IncludedCount stops at Count().
    m_excluded.resize(m_barsX.size());
}

void PairedSample::Evaluate(const ValueRule& ruleX, const ValueRule& ruleY, bool percent)
{
    m_x = ValuesOf(m_barsX, ruleX, percent);
    m_y = ValuesOf(m_barsY, ruleY, percent);
    m_fit = Regress(m_x.values, m_y.values, m_excluded);
}

void PairedSample::ToggleExclusion(int pair)
{
    // Putting a pair back is always allowed. With three included one may go, with two the call
    // leaves the flags as they are. The index must be that of an existing pair.
    if (m_excluded[pair] || IncludedCount() > kMinFitPairs)
        m_excluded[pair].flip();
    m_fit = Regress(m_x.values, m_y.values, m_excluded);
}

bool PairedSample::HasFit() const
{
    return IncludedCount() >= kMinFitPairs;
}

int PairedSample::IncludedCount() const
{
    return static_cast<int>(std::count(m_excluded.begin(), m_excluded.begin() + Count(), false));
}
