/*
 * Picks the companies that meet all the criteria at once: every range, an industry code, a broker
 * code and a trade mode. Screen copies those that pass and keeps their order; nothing here changes
 * its input.
 */
#include "screener/Criteria.h"

#include "framework/Number.h"

#include <iterator>

namespace
{
/// Closer values count as equal.
constexpr double kTolerance = 0.0001;

double ValueOf(const std::optional<Figure>& figure, const SbCompanyRecord& company)
{
    // The listing date is compared as it stands, without divisor or rounding.
    if (!figure)
        return company.listingDate;
    // The division comes before the rounding: 12345 with a divisor of 10000 is 1.2345 and compares
    // as 1.23, so Above 1.23 fails it.
    return LeadingDecimal(WithTwoDecimals(double{company.*figure->member} / figure->divisor));
}

bool MatchesChosen(const CStringArray& chosen, const CString& code)
{
    return chosen.empty() || std::ranges::any_of(chosen, [&code](const CString& one) { return code.StartsWith(one); });
}

bool IsModeChosen(const std::vector<TradeMode>& chosen, TradeMode mode)
{
    return chosen.empty() || std::ranges::find(chosen, mode) != chosen.end();
}
} // namespace

bool TestRange(const RangeFilter& filter, const SbCompanyRecord& company)
{
    if (filter.op == RangeOperator::None)
        return true;
    const double value = ValueOf(filter.figure, company);
    switch (filter.op)
    {
    case RangeOperator::Above:
        // With a limit of 10, a value of 10.00 differs by 0 and fails, while 10.01 passes.
        return value - filter.low > kTolerance;
    case RangeOperator::Below:
        return value - filter.low < kTolerance;
    case RangeOperator::Between:
        // Between 10 and 20 passes 10.01 to 19.99. If low is greater than high, no value passes.
        return value - filter.low >= kTolerance && filter.high - value >= kTolerance;
    default:
        return false;
    }
}

std::vector<SbCompanyRecord> Screen(std::span<const SbCompanyRecord> companies, const Criteria& criteria)
{
    std::vector<SbCompanyRecord> passed;
    std::ranges::copy_if(companies, std::back_inserter(passed), [&criteria](const SbCompanyRecord& company) {
        const auto passes = [&company](const RangeFilter& filter) { return TestRange(filter, company); };
        return std::ranges::all_of(criteria.ranges, passes) &&
               MatchesChosen(criteria.industryCodes, company.industryCode) &&
               MatchesChosen(criteria.brokerCodes, company.brokerCode) &&
               IsModeChosen(criteria.modes, company.tradeMode);
    });
    return passed;
}
