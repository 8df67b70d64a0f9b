#pragma once

#include "IniSection.h"
#include "StatDates.h"
#include "qvnrun/Callbacks.h"
#include "toolbar/DateDlg.h"
#include "volatility/Volatility.h"

/// What a volatility unit keeps in its section of the settings file.
struct HVSettings
{
    static constexpr int kMinWindow = 2;
    static constexpr int kMaxWindow = 100;

    /// Throws a `CException` for a stored date that is none.
    static HVSettings Load(const IniSection& section);
    void Save(const IniSection& section) const;

    Instrument instrument{kAnyMarket, "612345"};
    int barPeriod = 0; ///< an index into `kPeriodLabels`
    int range = 3;     ///< an index into `kRangeLabels`
    TimeRange customDates{CTime::Now() - kOneYear, CTime::Now()};
    VolatilityRule rule;
    bool priceOverlay = false;
};
