#include "correlation/Correlation.h"

#include "StatDates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

namespace
{
/// Up to this product of the two standard deviations, a pair counts as having no spread.
constexpr double kLeastSpread = 1e-5;
/// A difference of sums that is a smaller share of them than this has lost too many digits to be used.
constexpr double kLeastReliableShare = 1e-6;
/// So many days of a hundred series stay in the processor's cache while every pair is summed.
constexpr std::size_t kBlockDays = 256;

/// The sums are those of the deviations from the means.
float Coefficient(double count, double sumAB, double sumAA, double sumBB)
{
    const double spread = std::sqrt(sumAA / count) * std::sqrt(sumBB / count);
    return spread > kLeastSpread ? static_cast<float>(std::clamp(sumAB / count / spread, -1.0, 1.0)) : 0.0f;
}

struct Moments
{
    double count = 0;
    double sum = 0;
    double squares = 0;

    void Add(double value) { *this = {count + 1, sum + value, squares + value * value}; }
    void Add(const Moments& more) { *this = {count + more.count, sum + more.sum, squares + more.squares}; }
    Moments Without(const Moments& part) const { return {count - part.count, sum - part.sum, squares - part.squares}; }
    double SquaresAboutMean() const { return squares - sum * sum / count; }
};

/// Walks along a series, a block of the common calendar at a time. Prices are taken as distances from one of them,
/// which keeps the sums small, and a day without a bar is 0, which adds nothing to a product.
class BlockReader
{
public:
    explicit BlockReader(const CloseSeries* series)
        : m_series(*series), m_origin(series->closes.empty() ? 0.0 : series->closes[series->closes.size() / 2])
    {
    }

    void Read(std::span<const int> days)
    {
        m_values.fill(0.0);
        m_gaps.clear();
        Moments block;
        for (std::size_t day = 0; day < days.size(); ++day)
        {
            m_traded[day] = m_next < m_series.days.size() && m_series.days[m_next] == days[day];
            if (m_traded[day])
                block.Add(m_values[day] = m_series.closes[m_next++] - m_origin);
            else
                m_gaps.push_back(day);
        }
        m_block = block;
        m_total.Add(block);
    }

    bool HasBars() const { return m_block.count > 0; }
    /// Of all that has been read.
    const Moments& Total() const { return m_total; }

    /// The moments of this block's bars on the days that `other` has too.
    Moments SharedWith(const BlockReader& other) const
    {
        Moments unmatched;
        for (const std::size_t day : other.m_gaps)
        {
            if (m_traded[day])
                unmatched.Add(m_values[day]);
        }
        return m_block.Without(unmatched);
    }

    double SumOfProducts(const BlockReader& other) const
    {
        // Independent partial sums let the processor work on several days at once.
        std::array<double, 8> lanes{};
        for (std::size_t day = 0; day < kBlockDays; day += lanes.size())
        {
#pragma GCC unroll 8
            for (std::size_t lane = 0; lane < lanes.size(); ++lane)
                lanes[lane] += m_values[day + lane] * other.m_values[day + lane];
        }
        return std::reduce(lanes.begin(), lanes.end());
    }

private:
    const CloseSeries& m_series;
    double m_origin;
    std::size_t m_next = 0;
    std::array<double, kBlockDays> m_values{};
    std::array<bool, kBlockDays> m_traded{};
    std::vector<std::size_t> m_gaps; ///< where `m_traded` is false
    Moments m_block;
    Moments m_total;
};

/// Over the days that a row and a column share.
struct PairSums
{
    Moments a;
    Moments b;
    double products = 0;

    void AddBlock(const BlockReader& row, const BlockReader& column)
    {
        if (!row.HasBars() || !column.HasBars())
            return;
        a.Add(row.SharedWith(column));
        b.Add(column.SharedWith(row));
        products += row.SumOfProducts(column);
    }

    /// Empty when the shared days hold so little of a series' movement that rounding would decide.
    std::optional<float> Result(const BlockReader& row, const BlockReader& column) const
    {
        if (a.count == 0)
            return 0.0f;
        const double sumAA = a.SquaresAboutMean();
        const double sumBB = b.SquaresAboutMean();
        if (sumAA < kLeastReliableShare * row.Total().squares || sumBB < kLeastReliableShare * column.Total().squares)
            return std::nullopt;
        return Coefficient(a.count, products - a.sum * b.sum / a.count, sumAA, sumBB);
    }
};

void AddDays(std::vector<int>& calendar, std::span<const CloseSeries* const> list)
{
    for (const CloseSeries* const series : list)
    {
        if (series->days == calendar || std::ranges::includes(calendar, series->days))
            continue;
        std::vector<int> joined;
        std::ranges::set_union(calendar, series->days, std::back_inserter(joined));
        calendar = std::move(joined);
    }
}
} // namespace

CloseSeries CloseSeries::Of(std::span<const BarRecord> bars)
{
    CloseSeries series;
    series.days.reserve(bars.size());
    series.closes.reserve(bars.size());
    for (const BarRecord& bar : bars)
    {
        const int day = ToYmd(bar.date);
        if (!series.days.empty() && day <= series.days.back())
            continue;
        series.days.push_back(day);
        series.closes.push_back(+bar.close);
    }
    return series;
}

float Pearson(const CloseSeries& a, const CloseSeries& b)
{
    double count = 0, sumA = 0, sumB = 0;
    ForEachCommonDate(a.days, b.days, [&](std::size_t i, std::size_t j) {
        ++count;
        sumA += a.closes[i];
        sumB += b.closes[j];
    });
    if (count == 0)
        return 0.0f;

    const double meanA = sumA / count;
    const double meanB = sumB / count;
    double sumAB = 0, sumAA = 0, sumBB = 0;
    ForEachCommonDate(a.days, b.days, [&](std::size_t i, std::size_t j) {
        const double deviationA = a.closes[i] - meanA;
        const double deviationB = b.closes[j] - meanB;
        sumAB += deviationA * deviationB;
        sumAA += deviationA * deviationA;
        sumBB += deviationB * deviationB;
    });
    return Coefficient(count, sumAB, sumAA, sumBB);
}

CorrelationMatrix Correlate(std::span<const CloseSeries* const> rows, std::span<const CloseSeries* const> columns)
{
    std::vector<int> calendar;
    AddDays(calendar, rows);
    AddDays(calendar, columns);

    std::vector<BlockReader> rowReaders(rows.begin(), rows.end());
    std::vector<BlockReader> columnReaders(columns.begin(), columns.end());
    std::vector sums(rows.size(), std::vector<PairSums>(columns.size()));
    for (std::size_t first = 0; first < calendar.size(); first += kBlockDays)
    {
        const auto days = std::span(calendar).subspan(first, std::min(kBlockDays, calendar.size() - first));
        for (BlockReader& column : columnReaders)
            column.Read(days);
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            rowReaders[i].Read(days);
            for (std::size_t j = 0; j < columns.size(); ++j)
                sums[i][j].AddBlock(rowReaders[i], columnReaders[j]);
        }
    }

    CorrelationMatrix matrix(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        for (std::size_t j = 0; j < columns.size(); ++j)
        {
            const std::optional<float> result = sums[i][j].Result(rowReaders[i], columnReaders[j]);
            matrix[i].push_back(result ? *result : Pearson(*rows[i], *columns[j]));
        }
    }
    return matrix;
}
