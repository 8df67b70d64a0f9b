#pragma once

#include "framework/String.h"

#include <array>

// Captions that the toolbars of several units share. Settings store their indexes.
inline constexpr std::array kPeriodLabels{"日线", "周线", "月线", "季线", "年线"};
inline constexpr std::array kRangeLabels{"近1月", "近3月", "近6月", "近1年", "近3年", "自定义"};
/// The range whose dates the user sets.
inline constexpr int kCustomRange = 5;

/// The caption of a button that picks an instrument.
inline CString InstrumentCaption(const CString& name, const CString& code)
{
    return name + '[' + code + ']';
}
