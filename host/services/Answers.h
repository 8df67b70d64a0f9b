/// The forms in which data requests are answered.
#pragma once

#include "services/Services.h"

#include <algorithm>
#include <span>

namespace qvnhost
{

/// Answers a request for one record.
template <class Record>
int AnswerRecord(const DataCall& call, const Record& record)
{
    if (!call.buffer || call.count == 0)
        return 0;
    *static_cast<Record*>(call.buffer) = record;
    return 1;
}

/// Answers either of the two calls that fetch a table: the one for its size, or the one for its bytes.
template <class Table>
int AnswerTable(const DataCall& call, std::span<const typename Table::Entry> entries)
{
    entries = entries.first(std::min<std::size_t>(entries.size(), UINT16_MAX));
    if (call.buffer)
    {
        auto* table = static_cast<Table*>(call.buffer);
        table->count = static_cast<std::uint16_t>(entries.size());
        std::ranges::copy(entries, reinterpret_cast<typename Table::Entry*>(table + 1));
    }
    return static_cast<int>(sizeof(Table) + entries.size_bytes());
}

} // namespace qvnhost
