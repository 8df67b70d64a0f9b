#pragma once

/// Where the size of a box comes from.
enum class PMBoxKind
{
    Traditional, ///< a table of price bands
    Atr,         ///< the average true range
    Percentage,  ///< a part of the last close
    Custom,
};

template <class Number>
struct PMLimits
{
    Number minimum;
    Number maximum;
};

/// What the user chooses for the point-and-figure chart. Kept in section PointMap of user.ini.
struct PMSettings
{
    static constexpr PMLimits<double> kBoxSizeLimits{0.0625, 5000};
    static constexpr PMLimits<int> kBarCountLimits{300, 30000};
    static constexpr PMLimits<int> kReversalLimits{1, 30};
    static constexpr PMLimits<double> kPercentLimits{0.0001, 5000};
    static constexpr PMLimits<int> kAtrLengthLimits{2, 100};

    /// Every value is brought within its limits.
    static PMSettings Load();
    void Save() const;

    bool operator==(const PMSettings&) const = default;

    PMBoxKind kind = PMBoxKind::Traditional;
    double boxSize = 1;   ///< of the custom kind
    int barCount = 3000;  ///< the most day bars that are used, counted back from the newest
    int reversal = 1;     ///< the boxes by which a price must turn back to start a column
    double percent = 1;   ///< of the percentage kind
    int atrLength = 20;   ///< the bars that the ATR kind averages
    bool byClose = false; ///< otherwise by highs and lows
};
