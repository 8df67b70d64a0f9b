/*
 * Moves the chart's settings between `PMSettings` and the user's ini file. `Load` passes each
 * number through a `Read` overload that substitutes a default and applies the limits, so a file
 * edited by hand cannot bring in a value out of range. `Save` writes under the same keys without
 * checking.
 */
#include "point_figure/PMSettings.h"

#include "Globals.h"
#include "IniSection.h"
#include "framework/Number.h"

#include <algorithm>

namespace
{
// The keys are the stored format and differ from the member names. After a renamed key, values
// already saved would no longer be found.
constexpr const char* kKindKey = "Kinds";
constexpr const char* kBoxSizeKey = "BoxSize";
constexpr const char* kBarCountKey = "SetKNum";
constexpr const char* kReversalKey = "FanZ";
constexpr const char* kPercentKey = "Per";
constexpr const char* kAtrLengthKey = "ATR";
constexpr const char* kByCloseKey = "IsClose";
// The smallest limits, 0.0001 and 0.0625, need four decimals to be written exactly.
constexpr int kStoredDecimals = 4;

IniSection Section()
{
    return {UserIniPath(), "PointMap"};
}

int Read(const char* key, int fallback, PMLimits<int> limits)
{
    return Section().GetClampedInt(key, fallback, limits.minimum, limits.maximum);
}

/// The stored text's leading decimal number: an exponent or "inf" is not part of it.
double Read(const char* key, double fallback, PMLimits<double> limits)
{
    const CString text = Section().GetString(key);
    // The default is clamped as well. For the box size, a stored 9000 becomes 5000 and a stored 0
    // becomes 0.0625.
    return std::clamp(text.IsEmpty() ? fallback : LeadingDecimal(text), limits.minimum, limits.maximum);
}
} // namespace

PMSettings PMSettings::Load()
{
    constexpr PMSettings defaults;
    // The upper limit is the last enumerator, so the cast below yields a declared kind. A kind
    // added after `Custom` must replace it here.
    constexpr PMLimits<int> kindLimits{0, static_cast<int>(PMBoxKind::Custom)};
    return {
        .kind = static_cast<PMBoxKind>(Read(kKindKey, static_cast<int>(defaults.kind), kindLimits)),
        .boxSize = Read(kBoxSizeKey, defaults.boxSize, kBoxSizeLimits),
        .barCount = Read(kBarCountKey, defaults.barCount, kBarCountLimits),
        .reversal = Read(kReversalKey, defaults.reversal, kReversalLimits),
        .percent = Read(kPercentKey, defaults.percent, kPercentLimits),
        .atrLength = Read(kAtrLengthKey, defaults.atrLength, kAtrLengthLimits),
        .byClose = Section().GetBool(kByCloseKey, defaults.byClose),
    };
}

void PMSettings::Save() const
{
    const IniSection section = Section();
    section.SetInt(kKindKey, static_cast<int>(kind));
    section.SetDouble(kBoxSizeKey, boxSize, kStoredDecimals);
    section.SetInt(kBarCountKey, barCount);
    section.SetInt(kReversalKey, reversal);
    section.SetDouble(kPercentKey, percent, kStoredDecimals);
    section.SetInt(kAtrLengthKey, atrLength);
    section.SetInt(kByCloseKey, byClose);
}
