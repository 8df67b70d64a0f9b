#pragma once

#include "qvnrun/Records.h"

#include <span>
#include <vector>

/// The direction of a step of the curve. The first eight run counter-clockwise, with volume across and price up.
enum PucuState
{
    kVolumeUp,
    kBothUp,
    kPriceUp,
    kPriceUpVolumeDown,
    kVolumeDown,
    kBothDown,
    kPriceDown,
    kPriceDownVolumeUp,
    kBothUnchanged,
};

inline constexpr int kPucuDirectionCount = kBothUnchanged;
inline constexpr int kPucuStateCount = kPucuDirectionCount + 1;

struct PucuSettings
{
    int length = 24; ///< N, the bars of one average
    /// The change of an average, in percent, that still counts as none.
    float priceRatio = 0;
    float volumeRatio = 0;

    bool HasRatio() const { return priceRatio != 0 || volumeRatio != 0; }
};

/// The average close and volume of one window of bars.
struct PucuPoint
{
    float price;
    float volume;
};

/// Never `kBothUnchanged`: a step that goes nowhere counts as `kVolumeUp`.
PucuState GetStateNoRatio(PucuPoint from, PucuPoint to);
/// The same unless the settings have a ratio.
PucuState GetState(PucuPoint from, PucuPoint to, const PucuSettings& settings);

/// The moving averages of some bars. They are worked out for all of the bars, so moving the end costs nothing.
class PucuCurve
{
public:
    /// Oldest first; all of them are used at first.
    void SetBars(std::vector<BarRecord> bars);
    void SetSettings(const PucuSettings& settings);
    const PucuSettings& GetSettings() const { return m_settings; }
    /// Ends the curve at that bar, or at the newest one held. Below 0, no bar is used.
    void SetLastBar(int position);

    /// One for each window that the bars in use fill.
    std::span<const PucuPoint> Points() const;
    /// Of the newest bar in use; there must be one.
    BarDate LastDate() const { return m_bars[m_barsUsed - 1].date; }

private:
    void Recompute();

    PucuSettings m_settings;
    std::vector<BarRecord> m_bars;
    int m_barsUsed = 0;
    std::vector<PucuPoint> m_averages;
};
