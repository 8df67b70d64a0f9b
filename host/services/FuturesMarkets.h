#pragma once

#include "services/Services.h"

#include <set>
#include <span>

namespace qvnhost
{

/// The five futures markets: their varieties, the contract table, and the contracts' day files of the last years.
///
/// The sample files are made anew for the day of each run, but only in a data folder that has no table of its own.
class FuturesMarkets : public Feature
{
public:
    explicit FuturesMarkets(Services& services);

    /// Writes the contract table.
    void Start() override;

    /// Once started, writes the day files of the varieties that these contracts belong to, as a download would.
    void Prepare(std::span<const WideCodeEntry> contracts);

private:
    Services& m_services;
    bool m_ownsFiles = false;
    std::set<std::string> m_writtenVarieties;
};

} // namespace qvnhost
