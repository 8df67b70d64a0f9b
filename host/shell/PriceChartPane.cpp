#include "shell/PriceChartPane.h"

#include "services/Text.h"

#include <algorithm>

namespace qvnhost
{
namespace
{

constexpr int kMargin = 28;
constexpr int kAxisWidth = 76;
constexpr int kCandleStep = 8;
constexpr int kLabelGap = 8;
constexpr int kGridBands = 5;
constexpr std::size_t kCandlesPerDate = 20;

/// Maps prices to the rows of the plot.
class PriceAxis
{
public:
    PriceAxis(std::span<const BarRecord> bars, const RECT& plot)
        : m_plot(plot), m_low(bars[0].low), m_high(bars[0].high)
    {
        for (const BarRecord& bar : bars)
        {
            m_low = std::min({m_low, double{bar.low}, double{bar.open}, double{bar.close}});
            m_high = std::max({m_high, double{bar.high}, double{bar.open}, double{bar.close}});
        }
    }

    double PriceAt(double part) const { return m_low + (m_high - m_low) * part; }

    LONG Row(double price) const
    {
        const double part = m_high > m_low ? (price - m_low) / (m_high - m_low) : 0.5;
        return m_plot.bottom - static_cast<LONG>(part * SizeOf(m_plot).cy);
    }

private:
    RECT m_plot;
    double m_low;
    double m_high;
};

void PaintGrid(Canvas& canvas, const RECT& plot, const PriceAxis& axis, const Terminal& terminal)
{
    const int reach = terminal.Scale(kTextHeight);
    for (int line = 0; line <= kGridBands; ++line)
    {
        const double price = axis.PriceAt(static_cast<double>(line) / kGridBands);
        const LONG y = axis.Row(price);
        canvas.Fill({plot.left, y, plot.right, y + 1}, terminal.Color(kColorPanel));
        canvas.Text(
            {plot.right + terminal.Scale(kLabelGap), y - reach, plot.right + terminal.Scale(kAxisWidth), y + reach},
            Format("%.*f", terminal.services.Current()->decimals, price), terminal.Color(kColorDimText));
    }
}

void PaintCandle(Canvas& canvas, LONG middle, const BarRecord& bar, const PriceAxis& axis, const Terminal& terminal)
{
    const int reach = terminal.Scale(kCandleStep) / 3;
    const COLORREF color = terminal.Color(bar.close >= bar.open ? kColorRise : kColorFall);
    const auto [top, bottom] = std::minmax({axis.Row(bar.open), axis.Row(bar.close)});
    canvas.Fill({middle, axis.Row(bar.high), middle + 1, axis.Row(bar.low) + 1}, color);
    canvas.Fill({middle - reach, top, middle + reach + 1, bottom + 1}, color);
}

void PaintChart(Canvas& canvas, const RECT& area, const Terminal& terminal)
{
    const int margin = terminal.Scale(kMargin);
    const int step = terminal.Scale(kCandleStep);
    const RECT plot{area.left + margin, area.top + margin, area.right - terminal.Scale(kAxisWidth),
                    area.bottom - margin * 3 / 2};
    const Instrument* instrument = terminal.services.Current();
    if (!instrument || SizeOf(plot).cx < step || SizeOf(plot).cy < 1)
        return;
    const std::vector<BarRecord> all = terminal.services.GetMarket().DayBars(*instrument);
    const auto bars = std::span(all).last(std::min<std::size_t>(all.size(), SizeOf(plot).cx / step));
    if (bars.empty())
        return;

    const PriceAxis axis(bars, plot);
    canvas.SetFont(terminal.Scale(kTextHeight));
    PaintGrid(canvas, plot, axis, terminal);
    for (std::size_t i = 0; i < bars.size(); ++i)
    {
        const LONG left = plot.left + static_cast<LONG>(i) * step;
        const BarDate date = bars[i].date;
        PaintCandle(canvas, left + step / 2, bars[i], axis, terminal);
        if (i % kCandlesPerDate == 0)
            canvas.Text({left, plot.bottom, area.right, area.bottom},
                        Format("%d-%02d-%02d", date.year, date.month, date.day), terminal.Color(kColorDimText));
    }
}

} // namespace

void PriceChartPane::Paint(Canvas& canvas) const
{
    Pane::Paint(canvas);
    PaintChart(canvas, ClientRect(), m_terminal);
}

} // namespace qvnhost
