#include "shell/actions/UnitActions.h"

namespace qvnhost
{
namespace
{

constexpr char kMarketIndexCode[] = "999999";

void ReportCreation(MainFrame& frame, bool created)
{
    if (!created)
        frame.ShowStatus("无法创建分析窗口");
}

} // namespace

void OpenUnit(MainFrame& frame, UnitType type)
{
    ReportCreation(frame, frame.NewPane().CreateUnit(type));
}

void OpenPairUnit(MainFrame& frame, UnitType type)
{
    Services& services = frame.GetTerminal().services;
    const Instrument* index = services.GetMarket().Find(kMarketIndexCode);
    const Instrument* current = services.Current();
    ReportCreation(frame, index && current && frame.NewPane().CreateUnit(type, *index, *current));
}

} // namespace qvnhost
