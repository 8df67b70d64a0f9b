#include "correlation/XGXUnit.h"

#include "HostBridge.h"
#include "StatDates.h"

namespace
{
/// The exchanges' instruments go to the host in one batch, the others one by one. The answers do not matter: an
/// instrument without data just has no bars. The lists are a copy because the host may let the user edit them
/// meanwhile.
void PrepareInstruments(const XgxLists lists)
{
    std::vector<BlockCodeEntry> batch;
    batch.reserve(lists.size() * XgxList::kCapacity); // the host gets a buffer even with no entry in it
    for (const XgxAxis axis : kXgxAxes)
    {
        for (const XgxEntry& entry : lists[axis])
        {
            if (entry.instrument.market > kMarketBeijing)
                host::PrepareInstrument(entry.instrument);
            else if (axis == kColumnAxis || !lists[kColumnAxis].Contains(entry.instrument.code))
                batch.push_back(host::ToBlockEntry(entry.instrument));
        }
    }
    host::PrepareInstruments(batch);
}
} // namespace

void CXGXUnit::Reload()
{
    const WindowWatch alive(this);
    DropSeries();
    LoadNames();
    if (alive)
        LoadAllSeries();
    ComputeMatrix();
}

void CXGXUnit::DropSeries()
{
    for (XgxList& list : m_plan.lists)
    {
        for (XgxEntry& entry : list)
            entry = {entry.instrument};
    }
    m_matrix.clear();
    Refresh(); // the host may let us paint while it prepares the instruments
}

void CXGXUnit::LoadNames()
{
    if (!CheckConnection())
        return;
    for (XgxList& list : m_plan.lists)
    {
        for (XgxEntry& entry : list)
            entry.name = host::DisplayName(entry.instrument, GetDateRange());
    }
}

void CXGXUnit::LoadAllSeries()
{
    if (!CheckConnection() || m_plan.IsEmpty())
        return;
    PrepareInstruments(m_plan.lists);
    for (XgxList& list : m_plan.lists)
    {
        for (XgxEntry& entry : list)
            entry = FetchEntry(entry.instrument);
    }
}

XgxEntry CXGXUnit::LoadOneSeries(const Instrument& instrument) const
{
    host::PrepareInstrument(instrument);
    return FetchEntry(instrument);
}

XgxEntry CXGXUnit::FetchEntry(const Instrument& instrument) const
{
    const DateRange range = GetDateRange();
    return {instrument, host::DisplayName(instrument, range),
            CloseSeries::Of(host::FetchBars(instrument, host::BarRequestOfPeriod(m_plan.kind), range))};
}

DateRange CXGXUnit::GetDateRange() const
{
    return RequestRange(m_plan.timeKind, m_plan.dates.first, m_plan.dates.second);
}

void CXGXUnit::ComputeMatrix()
{
    m_matrix = Correlate(List(kRowAxis).Series(), List(kColumnAxis).Series());
    Refresh();
}

void CXGXUnit::SaveAndReload()
{
    SaveSettings();
    Reload();
}

void CXGXUnit::SaveAndCompute()
{
    SaveSettings();
    ComputeMatrix();
}
