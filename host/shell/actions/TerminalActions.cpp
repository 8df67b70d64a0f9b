#include "shell/actions/TerminalActions.h"

#include "shell/PriceChartPane.h"

namespace qvnhost
{

void ShowPriceChart(MainFrame& frame)
{
    frame.NewPane<PriceChartPane>();
}

void PickCurrentInstrument(MainFrame& frame)
{
    const std::vector<const Instrument*> picks = frame.PickInstruments(1);
    if (!picks.empty())
        frame.GetTerminal().services.SetCurrent(picks.front());
}

void TypeCurrentInstrument(MainFrame& frame)
{
    Services& services = frame.GetTerminal().services;
    CodeInputBlock place{};
    CodeInputReply reply{};
    int size = sizeof reply;
    if (services.Answer(ServiceCall{HostServiceRequest::CodeInput, &place, sizeof place, &reply, &size}) > 0)
        services.SetCurrent(services.GetMarket().Find(reply.code, reply.market));
}

void Quit(MainFrame& frame)
{
    PostMessageA(frame.Handle(), WM_CLOSE, 0, 0);
}

} // namespace qvnhost
