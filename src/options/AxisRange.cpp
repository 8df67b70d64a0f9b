#include "AxisRange.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
constexpr int kMostDecimals = 8;
constexpr double kDefaultReach = 0.2;

bool IsZero(float value)
{
    return std::abs(value) < kSameValue;
}

/// Compares numbers, not texts: "-0.00" to "0.00" is empty too.
bool EndsDiffer(const AxisRange& range, int decimals)
{
    const auto rounded = [decimals](float value) { return std::atof(FormatText("%.*f", decimals, value)); };
    return rounded(range.min) != rounded(range.max);
}

float ToFloat(double value)
{
    return static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
}
} // namespace

int AxisRange::Decimals() const
{
    for (int decimals = kUsualDecimals; decimals <= kMostDecimals; ++decimals)
    {
        if (EndsDiffer(*this, decimals))
            return decimals;
    }
    return kUsualDecimals;
}

float ModelValueOrZero(float value)
{
    return std::isfinite(value) && value != FLT_MAX ? value : 0.0f;
}

AxisRange DefaultRange(OptionModelParam parameter, float current)
{
    if (IsZero(current))
        return {0, 1};
    if (parameter == OptionModelParam::TimeToExpiry)
        return {0, current};
    const double reach = kDefaultReach * std::abs(current);
    return {ToFloat(current - reach), ToFloat(current + reach)};
}

CString DefaultRangeCaption(OptionModelParam parameter, float current)
{
    if (IsZero(current))
        return "默认(0-1)";
    const AxisRange range = DefaultRange(parameter, current);
    const int decimals = range.Decimals();
    return FormatText("默认(%.*f-%.*f)", decimals, range.min, decimals, range.max);
}
