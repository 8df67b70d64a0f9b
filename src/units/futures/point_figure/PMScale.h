#pragma once

#include "framework/String.h"

#include <optional>

inline constexpr double kSmallestBox = 0.0625;
/// The most decimals that a price is shown with.
inline constexpr int kMaxBoxDecimals = 4;

/// The decimals that `value` needs, 0 to 5.
int CountDecimals(double value);
/// With 0 to 3 decimals; any other count gives 4.
CString FormatWithDecimals(double value, int decimals);

double TraditionalBoxSize(float price);

/// Numbers the boxes of the price axis. An index stands for the band of prices that ends at the index's own price.
class PMScale
{
public:
    /// The traditional scale, whose boxes grow with the price.
    PMScale() = default;
    /// Boxes of one size. One that is not a positive finite number gives the smallest box.
    explicit PMScale(double box);

    double BoxAt(float price) const { return m_box ? *m_box : TraditionalBoxSize(price); }
    /// The smallest index whose price is at least `price`. It saturates low enough for sums of a few indexes.
    int PriceToBoxIndex(float price) const;
    double BoxIndexToPrice(int index) const;
    /// With the decimals that the box needs or, on the traditional scale, that the price needs.
    CString FormatBoxPrice(int index, int mostDecimals = kMaxBoxDecimals) const;

private:
    std::optional<double> m_box;
};
