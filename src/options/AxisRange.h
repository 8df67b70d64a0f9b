#pragma once

#include "framework/String.h"
#include "qvnrun/Records.h"

/// Values closer than this count as one.
inline constexpr float kSameValue = 1e-5f;
inline constexpr int kUsualDecimals = 2;

/// The stretch of values along one axis.
struct AxisRange
{
    float min = 0;
    float max = 0;

    bool IsEmpty() const { return !(min < max); }
    double Span() const { return double{max} - min; }

    /// How many decimals its values are shown with: two, or as many more as it takes to tell the ends apart.
    int Decimals() const;

    bool operator==(const AxisRange&) const = default;
};

/// 0 for what the host's model has no value for: FLT_MAX, an infinity or a NaN.
float ModelValueOrZero(float value);

/// The range that is offered for a parameter: a fifth either side of its current value, the time to expiry from 0 up
/// to it, and 0 to 1 where the value is 0.
AxisRange DefaultRange(OptionModelParam parameter, float current);

/// The caption of the button that applies that range.
CString DefaultRangeCaption(OptionModelParam parameter, float current);
