#pragma once

#include <algorithm>
#include <span>

/// The extent of a series, and the scale of an axis that shows it.
struct ValueRange
{
    float low = 0.0f;
    float high = 0.0f;

    /// 0 to 0 when there are no values.
    static ValueRange Of(std::span<const float> values)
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
