#pragma once

#include "qvnrun/DayFiles.h"
#include "term_curve/ContractTable.h"
#include "term_curve/PCSettings.h"
#include "term_curve/TermCurves.h"

#include <optional>
#include <set>

/// What the contracts of one variety cost on the curve dates, kept apart for the look-back and the custom dates.
///
/// Whole records are kept, and all eight look-back dates are read together, so that another price kind, another tick
/// or the other mode needs no file.
class PriceCache
{
public:
    void SetContractTable(ContractTable table) { m_table = std::move(table); }

    /// Reads what the current mode lacks, each day file once. The host is asked to prepare the contracts first, even
    /// when there are none; if it refuses, nothing is read and the next reload tries again.
    void Reload(const PCSettings& settings);

    /// For another variety.
    void Clear() { m_lookback = m_custom = {}; }
    /// For other custom dates.
    void ClearCustom() { m_custom = {}; }

    /// Whether any contract has a price on this look-back date.
    bool IsLoaded(int lookback) const;
    bool AreBothModesValid() const { return m_lookback.valid && m_custom.valid; }

    TermCurves GetShownCurves(const PCSettings& settings) const;

private:
    /// A contract that is alive on a curve date, and its last record on or before it.
    struct DayPriceSlot
    {
        CString code;
        std::optional<DayFileRecord> record{};
    };

    struct DatedSlots
    {
        BarDate date;
        std::vector<DayPriceSlot> slots{};
    };

    struct Mode
    {
        std::vector<DatedSlots> curves;
        bool valid = false;
    };

    Mode& ModeOf(const PCSettings& settings) { return settings.isDiy ? m_custom : m_lookback; }
    void ClearCaches();
    void SelectContracts(const PCSettings& settings);
    bool IsWanted(const PCSettings& settings, int lookback) const;
    std::set<CString> GetCodesToPrepare(const PCSettings& settings);
    static void ReadDayFiles(Mode& mode, int market);

    ContractTable m_table;
    Mode m_lookback;
    Mode m_custom;
};
