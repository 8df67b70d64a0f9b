/*
 * Sorts the host's flat list of varieties into the caller's market groups, replacing what they
 * held.
 */
#include "term_curve/Varieties.h"

#include "HostBridge.h"

#include <algorithm>

namespace
{
void AddOrReplace(std::vector<FuturesVarietyEntry>& varieties, FuturesVarietyEntry entry)
{
    // The search stays within one group, so the same name in two markets makes two entries.
    if (const auto known = std::ranges::find(varieties, entry.name, &FuturesVarietyEntry::name);
        known != varieties.end())
        *known = std::move(entry);
    else
        varieties.push_back(std::move(entry));
}
} // namespace

void LoadVarietyList(std::span<VarietyGroup> groups)
{
    for (VarietyGroup& group : groups)
        group.varieties.clear();
    for (const FuturesVariety& record : host::FetchFuturesVarieties())
    {
        const int market = record.market;
        // A record whose market has no group is skipped; the caller's groups thus decide which
        // markets appear.
        if (const auto group = std::ranges::find(groups, market, &VarietyGroup::market); group != groups.end())
        {
            AddOrReplace(group->varieties,
                         {market, CString::FromField(record.name), CString::FromField(record.code).MakeUpper()});
        }
    }
}
