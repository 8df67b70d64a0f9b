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

/// Pearson's correlation of the price levels over the n days that both series have:
///
///     r = Sab / sqrt(Saa * Sbb),  Sab = sum of (a - mean a)(b - mean b),  Saa and Sbb likewise
///
/// in two passes over the common days, in double precision: the means first, then the sums of the deviations, so
/// that no large sum is subtracted from another. r is clamped to [-1, 1], and is exactly 0 when there is no common day
/// or when sqrt(Saa / n) * sqrt(Sbb / n), the product of the two standard deviations, is 1e-5 or less. O(|a| + |b|).
float Pearson(const CloseSeries& a, const CloseSeries& b);

/// `Pearson` of every row with every column, all the pairs summed in one walk over the days.
///
/// The days of all the series are joined into one calendar, which is walked 256 days at a time, so that a block of
/// every series stays in the cache while all its pairs are summed. In a block each series is an array of its closes
/// less its middle close (the one at index size / 2), with 0 on the days it has no bar. A pair's sum of products is
/// then the dot product of its two arrays, to which a day that either lacks adds nothing; each series' count, sum and
/// sum of squares over the days that both have are those of its block, less those on the other's days without a bar.
/// From these one-pass sums,
///
///     Sab = sum ab - (sum a)(sum b) / n,  Saa = sum a^2 - (sum a)^2 / n,  Sbb likewise,
///
/// and r as in `Pearson`; a pair without a common day is 0. Shifting by the middle close keeps the sums near the size
/// of the movement rather than of the price. Where a difference has still cancelled most of its digits, Saa below
/// 1e-6 of the sum of squares of all the row's shifted closes (or Sbb likewise of the column's), that pair alone is
/// computed again by the two-pass `Pearson`.
///
/// Cost, with D calendar days, R rows and C columns: O(D (R + C)) to read the blocks and O(D R C) multiply-adds, plus
/// for each pair and block the days on which one of the two has no bar; 256 values a series, and the sums of R C pairs.
CorrelationMatrix Correlate(std::span<const CloseSeries* const> rows, std::span<const CloseSeries* const> columns);
