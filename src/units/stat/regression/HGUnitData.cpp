/*
 * Fills the two period samples with the host's bars and keeps their fits in step with the
 * settings. Reload empties the samples, fetches bars and hands over to Recompute, which turns the
 * bars already held into values, fits and marker positions without asking the host again.
 */
#include "regression/HGUnit.h"

#include "HostBridge.h"

void HGUnit::Reload()
{
    // The host may let us paint while it prepares the instruments.
    m_data = {};
    RecalcLayout();
    Repaint();

    host::PrepareInstrument(m_settings.variables[kAxisX].instrument);
    host::PrepareInstrument(m_settings.variables[kAxisY].instrument);
    LoadNames();
    for (const HGPeriod period : kHGPeriods)
        m_data[period] = {FetchBars(period)};
    Recompute();
    // Pairs exist only once Recompute has evaluated the samples, so the read-out is put on the
    // latest pair here; an empty sample gets 0.
    for (PeriodData& data : m_data)
        data.cursor = std::max(data.sample.Count() - 1, 0);
}

void HGUnit::LoadNames()
{
    for (const HGAxis axis : kHGAxes)
    {
        if (host::HasData() && m_settings.variables[axis].IsSet())
            m_names[axis] = host::DisplayName(m_settings.variables[axis].instrument);
    }
}

PairedSample HGUnit::FetchBars(HGPeriod period) const
{
    if (!m_settings.BothCodesSet() || !m_settings.periods[period].shown)
        return {};

    const TimeRange& dates = m_settings.periods[period].dates;
    const DateRange range{ToBarDate(dates.first), ToBarDate(dates.second)};
    const auto fetch = [&](HGAxis axis) {
        const HostDataRequest request = host::BarRequestOfPeriod(m_settings.barPeriod);
        return FilterByDate(host::FetchBars(m_settings.variables[axis].instrument, request, range), range);
    };
    // Held in a local so that Y is requested before X; inside the braces X would come first.
    const std::vector<BarRecord> barsY = fetch(kAxisY);
    return {fetch(kAxisX), barsY};
}

void HGUnit::Recompute()
{
    for (const HGPeriod period : kHGPeriods)
    {
        PeriodData& data = m_data[period];
        data.sample.Evaluate(m_settings.variables[kAxisX].rule, m_settings.variables[kAxisY].rule, m_settings.percent);
        // Percent mode has one pair fewer: with 10 bars, a cursor on pair 9 moves to 8. Without
        // pairs the outer max turns -1 into 0.
        data.cursor = std::max(std::min(data.cursor, data.sample.Count() - 1), 0);
        PlacePairs(period);
    }
    Repaint();
}

void HGUnit::PickInstrument(HGAxis axis)
{
    const CRect& button = m_layout.variables[axis].code;
    const CPoint below = ClientToScreen(CPoint(button.left, button.bottom + 1));
    const Instrument typed = host::AskForCode(host::CodeInputAt(below)).instrument;
    if (typed.code.IsEmpty())
        return;
    m_settings.variables[axis].instrument = typed;
    // The old name must not stand beside the new code; LoadNames fills it in again.
    m_names[axis].Empty();
}

CString HGUnit::GetCaption(HGAxis axis) const
{
    return InstrumentCaption(m_names[axis], m_settings.variables[axis].instrument.code);
}
