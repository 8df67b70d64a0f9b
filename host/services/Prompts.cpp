/*
 * Answers service requests that need the user, by way of the host's Ui. Each function checks the
 * caller's blocks, asks or tells the user, and writes the reply into the caller's memory; a return
 * of 0 means that nothing was done. The handlers refer to Services, which must outlive them.
 */
#include "services/Prompts.h"

#include "services/Services.h"
#include "services/Text.h"

#include <algorithm>

namespace qvnhost
{
namespace
{

constexpr int kRejectedCode = -1;

int PickInstruments(Services& services, const ServiceCall& call)
{
    constexpr int kEntrySize = sizeof(PickedInstrument);
    // The size is in bytes and works both ways: the room on entry, the bytes filled on return.
    // Less than one entry's room is refused before the picker opens.
    if (!call.out || !call.size || *call.size < kEntrySize)
        return 0;
    const std::size_t room = *call.size / kEntrySize;
    const std::vector<const Instrument*> picks = services.Ui().PickInstruments(room);
    // The picker is told the room, but its answer is capped again, so that the loop can't write
    // past the caller's buffer.
    const int count = static_cast<int>(std::min(picks.size(), room));

    auto* entries = static_cast<PickedInstrument*>(call.out);
    for (int i = 0; i < count; ++i)
    {
        entries[i].market = static_cast<std::int16_t>(picks[i]->market);
        SetField(entries[i].code, picks[i]->code);
    }
    *call.size = count * kEntrySize;
    services.Ui().ShowStatus(Format("选择品种：%d 个", count));
    return count;
}

// Returns 1 with the reply filled, 0 if no code was entered, or -1 if the market doesn't know the
// code. In the last two cases the reply is left untouched.
int CodeInput(Services& services, const ServiceCall& call)
{
    if (!call.in || !call.out)
        return 0;
    const std::string code = services.Ui().AskForCode(*static_cast<const CodeInputBlock*>(call.in));
    if (code.empty())
        return 0;
    const Instrument* instrument = services.GetMarket().Find(code);
    // Shown before the check below, so that the user also learns of an unknown code.
    services.Ui().ShowStatus((instrument ? "输入代码：" : "没有这个代码：") + code);
    if (!instrument)
        return kRejectedCode;

    auto* reply = static_cast<CodeInputReply*>(call.out);
    SetField(reply->code, instrument->code);
    reply->market = instrument->market;
    return 1;
}

int ShowQuote(Services& services, const ServiceCall& call)
{
    if (!call.in)
        return 0;
    const std::string code = FieldText(static_cast<const ShowQuoteBlock*>(call.in)->code);
    // An unknown code leaves the current instrument as it was; the request still shows its status
    // and returns 1.
    if (const Instrument* instrument = services.GetMarket().Find(code))
        services.SetCurrent(instrument);
    services.Ui().ShowStatus("查看行情：" + code);
    return 1;
}

} // namespace

void HandlePrompts(Services& services)
{
    services.Handle(HostServiceRequest::PickInstruments, std::bind_front(PickInstruments, std::ref(services)));
    services.Handle(HostServiceRequest::CodeInput, std::bind_front(CodeInput, std::ref(services)));
    services.Handle(HostServiceRequest::ShowQuote, std::bind_front(ShowQuote, std::ref(services)));
}

} // namespace qvnhost
