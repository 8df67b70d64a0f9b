#pragma once

#include "services/CustomInstrumentFile.h"
#include "services/Services.h"

namespace qvnhost
{

/// Answers HostServiceRequest::CustomInstruments, and keeps every change in the user folder. It stores records only:
/// it calculates no index and imports no bars.
class CustomInstrumentStore : public Feature
{
public:
    explicit CustomInstrumentStore(Services& services);

    /// Reads the saved records, or starts with the samples. A damaged file is set aside.
    void Start() override;

    int Answer(const ServiceCall& call);
    CustomInstruments& Contents() { return m_contents; }

private:
    int AddIndex(const ServiceCall& call);
    int ModifyIndex(const ServiceCall& call);
    int DeleteIndex(int index);
    int HandOutBasket(const ServiceCall& call) const;
    int Import(int index);
    int Recompute(bool all);
    int ChooseSort();
    int SetFlag(std::int32_t& flag, int value);

    /// Saves the records when they have `changed`, and answers whether they have.
    int Saved(bool changed) const;
    std::string FilePath() const;

    Services& m_services;
    CustomInstruments m_contents;
};

} // namespace qvnhost
