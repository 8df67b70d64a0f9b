#pragma once

#include "IniSection.h"
#include "regression/Regression.h"
#include "toolbar/DateDlg.h"

#include <array>

/// In the order of `PriceKind`.
inline constexpr std::array kHGPriceFields{"收盘价", "最高价", "最低价", "开盘价"};
inline constexpr std::array kHGDataKinds{"按数值", "按百分比"};

/// Y is regressed on X.
enum HGAxis
{
    kAxisY,
    kAxisX
};
inline constexpr std::array kHGAxes{kAxisY, kAxisX};

enum HGPeriod
{
    kPeriodA,
    kPeriodB
};
inline constexpr std::array kHGPeriods{kPeriodA, kPeriodB};

/// What a regression unit keeps in its section of the settings file.
struct HGSettings
{
    struct Variable
    {
        Instrument instrument;
        ValueRule rule;

        bool IsSet() const { return !instrument.code.IsEmpty() && instrument.code != "000000"; }
    };

    struct Period
    {
        Period();

        TimeRange dates; ///< the last year at first
        bool shown = true;
        /// Kept for the file's sake; nothing depends on them.
        bool startCheck = false;
        bool endCheck = false;
    };

    /// Throws a `CException` for a stored date that is none, and then changes nothing.
    void Load(const IniSection& section, bool keepInstruments);
    void Save(const IniSection& section) const;
    /// Back to the defaults, but for which periods are shown.
    void Reset();

    bool BothCodesSet() const { return variables[kAxisY].IsSet() && variables[kAxisX].IsSet(); }
    bool BothPeriodsShown() const { return periods[kPeriodA].shown && periods[kPeriodB].shown; }
    bool IsOverlapped() const { return overlap && BothPeriodsShown(); }

    std::array<Variable, 2> variables{{{{kMarketShanghai, "612345"}}, {{kMarketShanghai, "999999"}}}};
    std::array<Period, 2> periods;
    int barPeriod = 0; ///< an index into `kPeriodLabels`
    bool percent = false;
    bool overlap = false;
};
