#pragma once

#include "IniSection.h"
#include "term_curve/CurveDates.h"
#include "term_curve/Varieties.h"

#include <bitset>

inline constexpr std::array g_pcPriceFields{"结算价", "收盘", "最高价", "最低价"};

/// What a term-curve unit keeps in its section.
struct PCSettings
{
    FuturesVarietyEntry variety{28, "苹果", "AP"};
    int priceKind = 0;                     ///< an index of `g_pcPriceFields`
    std::bitset<kCurveCount> lookbacks{1}; ///< which of `g_pcLookbacks` are ticked
    bool isDiy = false;                    ///< the custom dates are shown in their place
    std::vector<BarDate> customDates;      ///< in the order of their adding

    static PCSettings Read(const IniSection& section);
    void Write(const IniSection& section) const;

    /// The curves of the current mode, shown or not.
    int CurveCount() const { return isDiy ? static_cast<int>(customDates.size()) : kCurveCount; }
    bool IsShown(int curve) const { return isDiy || lookbacks[curve]; }
    BarDate GetPeriodDate(int curve) const
    {
        return isDiy ? customDates[curve] : GetPeriodStartDate(curve, CTime::Now());
    }
};
