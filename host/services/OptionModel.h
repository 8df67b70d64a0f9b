#pragma once

#include "services/Services.h"

namespace qvnhost
{

/// Values the sample options, and keeps the one that the option-model dialog follows.
class OptionModel : public Feature
{
public:
    explicit OptionModel(Services& services);

    /// Null at first.
    const Instrument* Linked() const { return m_linked; }
    void Link(const Instrument& option);
    /// Links the sample option after the linked one, and answers it.
    const Instrument& LinkNext();

private:
    int AnswerLinkedOption(const DataCall& call) const;

    Market& m_market;
    const Instrument* m_linked = nullptr;
    int m_stamp = 0;
};

} // namespace qvnhost
