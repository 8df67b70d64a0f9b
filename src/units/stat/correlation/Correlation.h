#pragma once

#include "qvnrun/Records.h"

#include <span>
#include <vector>

/// The close prices of one instrument. Both lists have the same length, and the days rise strictly.
struct CloseSeries
{
    /// A bar that is not later than the one before it is left out.
    static CloseSeries Of(std::span<const BarRecord> bars);

    std::vector<int> days; ///< as yyyymmdd
    std::vector<float> closes;
};

using CorrelationMatrix = std::vector<std::vector<float>>;

/// The correlation of the price levels over the days that both series have; exactly 0 when one of them has no spread.
float Pearson(const CloseSeries& a, const CloseSeries& b);

/// `Pearson` of every row with every column, several times faster than pair by pair.
CorrelationMatrix Correlate(std::span<const CloseSeries* const> rows, std::span<const CloseSeries* const> columns);
