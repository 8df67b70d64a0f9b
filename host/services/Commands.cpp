/*
 * Answers the commands that the library sends to its host. HandleCommands registers one function
 * per command, each bound to the shared Services object. Most of them report what was asked for in
 * the status line and return 1 for done or 0 for refused, while Scale returns a number that the
 * library goes on to use.
 */
#include "services/Commands.h"

#include "services/FuturesMarkets.h"
#include "services/Services.h"
#include "services/Text.h"

namespace qvnhost
{
namespace
{

/// Scaling is always on: the library asks only once, and the user may change the DPI later.
constexpr int kScaleLevelOn = 1;

int AddToBlock(Services& services, const CommandCall& call)
{
    // The length is in bytes. Turning the size into an int keeps the division signed and the
    // result fit for %d.
    services.Ui().ShowStatus(Format("加入板块：%d 个品种", call.length / int{sizeof(BlockCodeEntry)}));
    return 1;
}

int OpenInstrument(Services& services, const CommandCall& call)
{
    const Instrument* instrument = services.GetMarket().Find(call.code, call.market);
    // An unknown code leaves the current instrument as it was; the status line still names the
    // code, and the answer is 0.
    if (instrument)
        services.SetCurrent(instrument);
    services.Ui().ShowStatus("打开品种：" + std::string(call.code) + (instrument ? " " + instrument->name : ""));
    return instrument ? 1 : 0;
}

int OpenLink(Services& services, const CommandCall& call)
{
    if (!call.pointer || call.length < 1)
        return 0;
    // The view takes its end from the length passed in and doesn't look for a terminating zero.
    // The command prefix is cut off just for display.
    std::string_view url(static_cast<const char*>(call.pointer), call.length);
    if (url.starts_with(kCommandUrlPrefix))
        url.remove_prefix(std::string_view(kCommandUrlPrefix).size());
    services.Ui().ShowStatus((call.sub == kLinkHelp ? "打开帮助：" : "执行命令：") + std::string(url));
    return 1;
}

int PrepareInstrument(Services& services, const CommandCall& call)
{
    // An empty code means that a whole list is to be prepared, passed through pointer and length;
    // otherwise the call is about a single instrument.
    if (call.code.empty())
    {
        // The flag decides the entry type, and with it how many entries the same number of bytes
        // stands for.
        const int entrySize = call.flag == kPrepareWideCodes ? sizeof(WideCodeEntry) : sizeof(BlockCodeEntry);
        services.Ui().ShowStatus(Format("准备数据：%d 个品种", call.length / entrySize));
        if (call.flag == kPrepareWideCodes && call.pointer && call.length > 0)
        {
            const auto* entries = static_cast<const WideCodeEntry*>(call.pointer);
            // The division drops an incomplete entry at the end, so the range stays within the
            // bytes passed in.
            services.Get<FuturesMarkets>().Prepare({entries, entries + call.length / entrySize});
        }
        return 1;
    }
    const bool known = services.GetMarket().Find(call.code, call.market) != nullptr;
    services.Ui().ShowStatus((known ? "准备数据：" : "没有数据：") + std::string(call.code));
    // The answer tells the caller whether the market has this instrument at all.
    return known ? 1 : 0;
}

int InfClosed(Services& services, const CommandCall&)
{
    services.Ui().ShowStatus("信息浮窗已关闭");
    return 1;
}

int Scale(Services& services, const CommandCall& call)
{
    // `sub` selects the question: the DPI of the window, the value in `length` scaled, or the
    // scaling level, which is answered as an offset from its base.
    switch (call.sub)
    {
    case kScaleWindowDpi:
        return services.Dpi();
    case kScaleValue:
        return services.Scale(call.length);
    case kScaleLevel:
        return kScaleLevelBase + kScaleLevelOn;
    default:
        return 0;
    }
}

} // namespace

void HandleCommands(Services& services)
{
    // bind_front would copy Services without std::ref. The handlers hold a reference, so the
    // object has to outlive them.
    services.Handle(HostCommand::AddToBlock, std::bind_front(AddToBlock, std::ref(services)));
    services.Handle(HostCommand::OpenInstrument, std::bind_front(OpenInstrument, std::ref(services)));
    services.Handle(HostCommand::OpenLink, std::bind_front(OpenLink, std::ref(services)));
    services.Handle(HostCommand::PrepareInstrument, std::bind_front(PrepareInstrument, std::ref(services)));
    services.Handle(HostCommand::InfClosed, std::bind_front(InfClosed, std::ref(services)));
    services.Handle(HostCommand::Scale, std::bind_front(Scale, std::ref(services)));
}

} // namespace qvnhost
