#include "counter_clockwise/PucuCurve.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace
{
enum Change
{
    kDown,
    kUnchanged,
    kUp,
};

/// By the change of the price, then of the volume.
constexpr PucuState kStates[3][3] = {
    {kBothDown, kPriceDown, kPriceDownVolumeUp},
    {kVolumeDown, kBothUnchanged, kVolumeUp},
    {kPriceUpVolumeDown, kPriceUp, kBothUp},
};

Change ChangeOf(float from, float to, float ignoredPercent)
{
    const float change = to - from;
    const float tolerance = ignoredPercent * std::fabs(from) / 100;
    return change > tolerance ? kUp : change < -tolerance ? kDown : kUnchanged;
}

PucuState StateOf(PucuPoint from, PucuPoint to, const PucuSettings& settings)
{
    return kStates[ChangeOf(from.price, to.price, settings.priceRatio)]
                  [ChangeOf(from.volume, to.volume, settings.volumeRatio)];
}

/// The states compare averages exactly, so each is summed afresh: a sliding sum would carry its rounding along.
PucuPoint AverageOf(std::span<const BarRecord> window)
{
    PucuPoint sum{};
    for (const BarRecord& bar : window)
    {
        sum.price += bar.close;
        sum.volume += bar.volume;
    }
    const auto count = static_cast<float>(window.size());
    return {sum.price / count, sum.volume / count};
}
} // namespace

PucuState GetStateNoRatio(PucuPoint from, PucuPoint to)
{
    const PucuState state = StateOf(from, to, {});
    return state == kBothUnchanged ? kVolumeUp : state;
}

PucuState GetState(PucuPoint from, PucuPoint to, const PucuSettings& settings)
{
    return settings.HasRatio() ? StateOf(from, to, settings) : GetStateNoRatio(from, to);
}

void PucuCurve::SetBars(std::vector<BarRecord> bars)
{
    m_bars = std::move(bars);
    m_barsUsed = static_cast<int>(m_bars.size());

    // The host's positions count every bar, so one with a figure that is no number stays, as a day without trade.
    float lastClose = 0;
    for (BarRecord& bar : m_bars)
    {
        lastClose = std::isfinite(bar.close) ? bar.close : lastClose;
        bar.close = lastClose;
        bar.volume = std::isfinite(bar.volume) ? bar.volume : 0;
    }
    Recompute();
}

void PucuCurve::SetSettings(const PucuSettings& settings)
{
    m_settings = settings;
    Recompute();
}

void PucuCurve::SetLastBar(int position)
{
    m_barsUsed = std::clamp(position, -1, static_cast<int>(m_bars.size()) - 1) + 1;
}

std::span<const PucuPoint> PucuCurve::Points() const
{
    const auto filled = static_cast<std::size_t>(std::max(m_barsUsed - m_settings.length + 1, 0));
    return std::span(m_averages).first(std::min(filled, m_averages.size()));
}

void PucuCurve::Recompute()
{
    const std::size_t length = m_settings.length;
    m_averages.clear();
    if (length > m_bars.size())
        return;
    try
    {
        std::vector<PucuPoint> averages;
        averages.reserve(m_bars.size() - length + 1);
        for (std::size_t first = 0; first + length <= m_bars.size(); ++first)
            averages.push_back(AverageOf(std::span(m_bars).subspan(first, length)));
        m_averages = std::move(averages);
    }
    catch (const std::bad_alloc&)
    {
        // Averages that cannot be held leave no curve; the title still names the bars.
        m_averages = {};
    }
}
