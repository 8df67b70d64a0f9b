#include "shell/actions/UnitActions.h"

#include "shell/CounterClockwisePane.h"

namespace qvnhost
{
namespace
{

constexpr char kMarketIndexCode[] = "999999";
/// The regression unit shows its statistics panel only in a wide pane.
constexpr int kRegressionWidth = 1660;
/// Likewise the correlation unit and its legend.
constexpr int kCorrelationWidth = 1440;

Pane& NewPaneFor(MainFrame& frame, UnitType type)
{
    Pane& pane = frame.NewPane();
    if (type == UnitType::Regression)
        frame.Widen(kRegressionWidth);
    else if (type == UnitType::Correlation)
        frame.Widen(kCorrelationWidth);
    return pane;
}

void ReportCreation(MainFrame& frame, bool created)
{
    if (!created)
        frame.ShowStatus("无法创建分析窗口");
}

} // namespace

void OpenUnit(MainFrame& frame, UnitType type)
{
    ReportCreation(frame, NewPaneFor(frame, type).CreateUnit(type));
}

void OpenPairUnit(MainFrame& frame, UnitType type)
{
    Services& services = frame.GetTerminal().services;
    const Instrument* index = services.GetMarket().Find(kMarketIndexCode);
    const Instrument* current = services.Current();
    ReportCreation(frame, index && current && NewPaneFor(frame, type).CreateUnit(type, *index, *current));
}

void OpenCounterClockwise(MainFrame& frame)
{
    CounterClockwisePane& pane = frame.NewPane<CounterClockwisePane>();
    const bool created = pane.CreateUnit(UnitType::CounterClockwise);
    pane.SendBars();
    ReportCreation(frame, created);
}

} // namespace qvnhost
