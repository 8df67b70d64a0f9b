#pragma once

#include "framework/String.h"

#include <array>
#include <functional>
#include <vector>

/// How the texts of a column compare. Any other value counts as `Text`.
enum class SortKind
{
    Integer = 1,
    Text = 2,    ///< byte by byte
    Decimal = 3, ///< in single precision
    Long = 4,
    Integer64 = 5,
};

enum class SortDirection
{
    None,
    Ascending,
    Descending,
    AlsoAscending,
    AlsoDescending,
};

/// 1 for ascending, -1 for descending, otherwise 0.
constexpr int SignOf(SortDirection direction)
{
    using enum SortDirection;
    return (direction == Ascending || direction == AlsoAscending) -
           (direction == Descending || direction == AlsoDescending);
}

/// What an extended list sorts by: one column, or with `multiKey` several.
struct SortSpec
{
    /// Later columns have no settings of their own.
    static constexpr int kMaxColumns = 40;

    struct Column
    {
        int userValue1 = -1;
        int userValue2 = 0;
        int userValue3 = 0;
        SortKind kind = SortKind::Text;
        int keyRank = 0; ///< priority among the keys, from 0
        bool keyActive = false;
        SortDirection keyDirection = SortDirection::None;

        bool operator==(const Column&) const = default;
    };

    bool multiKey = false;
    int sortColumn = 0; ///< -1 for none
    SortDirection direction = SortDirection::None;
    std::vector<int> keys; ///< columns by priority; -1 is skipped
    std::array<Column, kMaxColumns> columns;

    /// The defaults for a column without settings.
    Column ColumnAt(int column) const { return column >= 0 && column < kMaxColumns ? columns[column] : Column{}; }
    bool DependsOn(int column) const { return multiKey ? ColumnAt(column).keyActive : column == sortColumn; }

    bool operator==(const SortSpec&) const = default;
};

using CellTextSource = std::function<CString(int row, int column)>;

/// The rows in their sorted order. Each text is read once; an empty one is the largest, and equal rows keep their
/// order. A row marked in `pinned` stays where it is, and no other row passes it.
std::vector<int> SortedRows(const SortSpec& spec, const std::vector<bool>& pinned, const CellTextSource& textOf);
