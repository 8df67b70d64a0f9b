#include "list/SortSpec.h"

#include "framework/Number.h"
#include "nexil/Nexil.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <numeric>
#include <variant>

namespace
{
/// A column's values are all of one alternative or empty. The empty one comes last, which makes it the largest.
using SortValue = std::variant<std::int64_t, float, CString, std::monostate>;

SortValue ToSortValue(CString text, SortKind kind)
{
    TrimString(&text);
    if (text.IsEmpty())
        return std::monostate{};
    switch (kind)
    {
    case SortKind::Integer:
    case SortKind::Long:
        return std::int64_t{LeadingInt(text)};
    case SortKind::Integer64:
        return std::int64_t{_atoi64(text)};
    case SortKind::Decimal:
        return static_cast<float>(std::clamp<double>(LeadingDouble(text), -FLT_MAX, FLT_MAX));
    default:
        return text;
    }
}

struct SortKey
{
    bool ascending;
    std::vector<SortValue> values; ///< by row
};

std::vector<SortKey> ReadKeys(const SortSpec& spec, int rowCount, const CellTextSource& textOf)
{
    std::vector<SortKey> keys;
    for (const int column : spec.multiKey ? spec.keys : std::vector{spec.sortColumn})
    {
        const SortSpec::Column settings = spec.ColumnAt(column);
        const int sign = SignOf(spec.multiKey ? settings.keyDirection : spec.direction);
        if (column < 0 || sign == 0)
            continue;
        SortKey& key = keys.emplace_back(SortKey{sign > 0});
        key.values.reserve(rowCount);
        for (int row = 0; row < rowCount; ++row)
            key.values.push_back(ToSortValue(textOf(row, column), settings.kind));
    }
    return keys;
}
} // namespace

std::vector<int> SortedRows(const SortSpec& spec, const std::vector<bool>& pinned, const CellTextSource& textOf)
{
    const std::vector<SortKey> keys = ReadKeys(spec, static_cast<int>(pinned.size()), textOf);
    const auto precedes = [&keys](int first, int second) {
        for (const SortKey& key : keys)
        {
            if (const auto order = key.values[first] <=> key.values[second]; order != 0)
                return (order < 0) == key.ascending;
        }
        return false;
    };
    const auto isPinned = [&pinned](int row) { return pinned[row]; };

    std::vector<int> rows(pinned.size());
    std::iota(rows.begin(), rows.end(), 0);
    for (auto first = rows.begin(); first != rows.end();)
    {
        const auto last = std::find_if(first, rows.end(), isPinned);
        std::stable_sort(first, last, precedes);
        first = std::find_if_not(last, rows.end(), isPinned);
    }
    return rows;
}
