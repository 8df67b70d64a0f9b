#pragma once

#include "screener/Figure.h"

#include <optional>

/// In the order of an operator list's items.
enum class RangeOperator
{
    None,
    Above,
    Below,   ///< equality passes
    Between, ///< both ends fail
};

struct RangeFilter
{
    std::optional<Figure> figure; ///< empty for the listing date, as the number yyyymmdd
    RangeOperator op = RangeOperator::None;
    double low = 0;
    double high = 0;
};

/// What a company must meet. A kind of choice of which none is made lets every company through.
struct Criteria
{
    std::vector<RangeFilter> ranges;
    CStringArray industryCodes; ///< each stands for all codes that start with it
    CStringArray brokerCodes;
    std::vector<TradeMode> modes;
};

/// The figure is rounded to two decimals first, as the user sees it.
bool TestRange(const RangeFilter& filter, const SbCompanyRecord& company);

std::vector<SbCompanyRecord> Screen(std::span<const SbCompanyRecord> companies, const Criteria& criteria);
