#pragma once

#include "screener/SbCompany.h"

/// One of a company's numbers, in the unit in which the user reads and types it.
struct Figure
{
    float SbCompanyRecord::*member;
    float divisor;
};

namespace figures
{
inline constexpr float kTenThousand = 1e4f;
inline constexpr float kHundredMillion = 1e8f;

inline constexpr Figure kPrice{&SbCompanyRecord::price, 1};
inline constexpr Figure kMarketValue{&SbCompanyRecord::marketValue, kHundredMillion};
inline constexpr Figure kTotalShares{&SbCompanyRecord::totalShares, kTenThousand};
inline constexpr Figure kTotalAssets{&SbCompanyRecord::totalAssets, kTenThousand};
inline constexpr Figure kNetAssets{&SbCompanyRecord::netAssets, kTenThousand};
inline constexpr Figure kRevenue{&SbCompanyRecord::revenue, kTenThousand};
inline constexpr Figure kNetProfit{&SbCompanyRecord::netProfit, kTenThousand};
inline constexpr Figure kAmount{&SbCompanyRecord::amount, kTenThousand};
inline constexpr Figure kTurnoverRate{&SbCompanyRecord::turnoverRate, 1};
} // namespace figures

/// As "%.2f", which is too slow for every figure of every company.
CString WithTwoDecimals(double value);
