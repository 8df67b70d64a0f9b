/*
 * Prices the sample options by Black-Scholes and remembers which option is linked. A value request
 * names two parameters, x and y, which replace those terms of the option before it is priced into
 * z. Linking is separate: Link stores the option and raises a stamp, and the two linked-option
 * requests read that state. The handlers capture this object, so it must outlive them.
 */
#include "services/OptionModel.h"

#include "services/Answers.h"
#include "services/BlackScholes.h"
#include "services/Text.h"

#include <cfloat>

namespace qvnhost
{
namespace
{

struct SampleOption
{
    std::string_view code;
    OptionTerms terms;
};

// LinkNext looks these codes up in the market and dereferences the result, so the market must hold
// each of them.
constexpr SampleOption kSampleOptions[] = {
    {"10008001", {true, 2.735, 2.75, 0.16, 0.205, 0.02}},
    {"10008002", {false, 2.735, 2.75, 0.16, 0.203, 0.02}},
};

constexpr int kNothingLinked = -1;

// Returns a pointer into `terms`, so that the caller can both read the parameter and overwrite it.
// Null stands for a value outside the enumeration.
double* ParameterOf(OptionTerms& terms, OptionModelParam parameter)
{
    switch (parameter)
    {
    case OptionModelParam::Volatility:
        return &terms.volatility;
    case OptionModelParam::TimeToExpiry:
        return &terms.timeToExpiry;
    case OptionModelParam::RiskFreeRate:
        return &terms.riskFreeRate;
    case OptionModelParam::Strike:
        return &terms.strike;
    case OptionModelParam::UnderlyingPrice:
        return &terms.underlyingPrice;
    }
    return nullptr;
}

int AnswerModelValue(const DataCall& call)
{
    const auto* const option = std::ranges::find(kSampleOptions, call.code, &SampleOption::code);
    if (!call.buffer || option == std::end(kSampleOptions))
        return 0;
    OptionModelValue& record = *static_cast<OptionModelValue*>(call.buffer);
    // A copy, so replaced parameters last for this call only.
    OptionTerms terms = option->terms;
    double* const x = ParameterOf(terms, record.xParam);
    double* const y = ParameterOf(terms, record.yParam);
    if (!x || !y)
        return 0;

    // A query reports the option's own x and y, as starting values, and leaves z alone.
    if (call.count == kQueryCount)
    {
        record.x = static_cast<float>(*x);
        record.y = static_cast<float>(*y);
        return 1;
    }
    *x = record.x;
    *y = record.y;
    // FLT_MAX tells the caller that the model has no value for these terms. If x and y name the
    // same parameter, y was written last and decides.
    record.z = static_cast<float>(BlackScholes(terms, record.output).value_or(FLT_MAX));
    return 1;
}

} // namespace

OptionModel::OptionModel(Services& services) : m_market(services.GetMarket())
{
    services.Handle(HostDataRequest::OptionModelValue, AnswerModelValue);
    // Stamps begin at 1 with the first link, so they can't be mistaken for -1.
    services.Handle(HostDataRequest::LinkedOptionStamp,
                    [this](const DataCall&) { return m_linked ? m_stamp : kNothingLinked; });
    services.Handle(HostDataRequest::LinkedOption, std::bind_front(&OptionModel::AnswerLinkedOption, this));
}

// Keeps only the pointer, so the instrument must outlive the link. Linking the same option again
// raises the stamp too.
void OptionModel::Link(const Instrument& option)
{
    m_linked = &option;
    ++m_stamp;
}

const Instrument& OptionModel::LinkNext()
{
    std::size_t next = 0;
    // After the first option the index is 1; after the second it is 2, and 2 % 2 leads back to the
    // first.
    if (m_linked)
        next = std::ranges::find(kSampleOptions, m_linked->code, &SampleOption::code) - kSampleOptions + 1;
    Link(*m_market.Find(kSampleOptions[next % std::size(kSampleOptions)].code));
    return *m_linked;
}

int OptionModel::AnswerLinkedOption(const DataCall& call) const
{
    if (!m_linked)
        return 0;
    LinkedOption record{.market = m_linked->market};
    SetField(record.code, m_linked->code);
    SetField(record.name, m_linked->name);
    return AnswerRecord(call, record);
}

} // namespace qvnhost
