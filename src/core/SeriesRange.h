#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

/// A result as it is stored: 0 when a float cannot hold it.
inline float ToFiniteFloat(double value)
{
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}

/// The extent of a series, and the scale of an axis that shows it.
struct SeriesRange
{
    float low = 0.0f;
    float high = 0.0f;

    /// 0 to 0 when there are no values.
    static SeriesRange Of(std::span<const float> values)
    {
        if (values.empty())
            return {};
        const auto [lowest, highest] = std::ranges::minmax(values);
        return {lowest, highest};
    }

    double Spread() const { return double{high} - low; }
    /// 0 at `low` and 1 at `high`. A series without spread lies flat in the middle.
    double ShareOf(double value) const { return high > low ? (value - low) / Spread() : 0.5; }
    double ValueAt(double share) const { return low + share * Spread(); }
};
