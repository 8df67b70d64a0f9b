#include "HostileHost.h"

#include "qvnrun/CustomInstruments.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace monkey
{
namespace
{

using qvnhost::CommandCall;
using qvnhost::DataCall;
using qvnhost::ServiceCall;

constexpr HostDataRequest kDataRequests[] = {
    HostDataRequest::DayBars,           HostDataRequest::WeekBars,        HostDataRequest::MonthBars,
    HostDataRequest::QuarterBars,       HostDataRequest::YearBars,        HostDataRequest::FuturesVarieties,
    HostDataRequest::OptionModelValue,  HostDataRequest::QuoteRecord,     HostDataRequest::BaseInfo,
    HostDataRequest::CodeTable,         HostDataRequest::MarketCodeTable, HostDataRequest::InstrumentInfo,
    HostDataRequest::LinkedOptionStamp, HostDataRequest::LinkedOption,    HostDataRequest::CurrentInstrument,
};

constexpr HostCommand kCommands[] = {HostCommand::AddToBlock,        HostCommand::OpenInstrument, HostCommand::OpenLink,
                                     HostCommand::PrepareInstrument, HostCommand::InfClosed,      HostCommand::Scale};

constexpr HostServiceRequest kServiceRequests[] = {HostServiceRequest::PickInstruments, HostServiceRequest::CodeInput,
                                                   HostServiceRequest::ShowQuote,
                                                   HostServiceRequest::CustomInstruments};

struct TextField
{
    int offset;
    int size;
};

/// Where a record keeps what a careless host gets wrong.
struct RecordShape
{
    HostDataRequest request;
    int size;
    std::vector<int> floats;
    std::vector<TextField> texts;
    std::vector<int> numbers; ///< Offsets of 16-bit markets and counts.
};

const std::vector<RecordShape>& Shapes()
{
    static const std::vector<RecordShape> shapes = {
        {HostDataRequest::FuturesVarieties, sizeof(FuturesVariety), {}, {{2, 11}, {13, 187}}, {0}},
        {HostDataRequest::OptionModelValue, sizeof(OptionModelValue), {4, 12, 20}, {}, {}},
        {HostDataRequest::QuoteRecord, sizeof(QuoteRecord), {2, 18, 30}, {}, {}},
        {HostDataRequest::BaseInfo, sizeof(BaseInfo), {49, 61, 81, 89, 121, 125, 165}, {{0, 49}}, {}},
        {HostDataRequest::InstrumentInfo,
         sizeof(InstrumentInfo),
         {68, 143},
         {{8, 23}, {37, 2}, {48, 10}, {185, 15}},
         {31}},
        {HostDataRequest::LinkedOption, sizeof(LinkedOption), {}, {{0, 20}, {20, 40}}, {60}},
        {HostDataRequest::CurrentInstrument, sizeof(CurrentInstrument), {}, {{95, 21}, {116, 84}}, {93}},
    };
    return shapes;
}

const RecordShape* ShapeOf(HostDataRequest request)
{
    for (const RecordShape& shape : Shapes())
    {
        if (shape.request == request)
            return &shape;
    }
    return nullptr;
}

bool IsBarRequest(HostDataRequest request)
{
    switch (request)
    {
    case HostDataRequest::DayBars:
    case HostDataRequest::WeekBars:
    case HostDataRequest::MonthBars:
    case HostDataRequest::QuarterBars:
    case HostDataRequest::YearBars:
        return true;
    default:
        return false;
    }
}

/// How many records the library has room for in the buffer of a request.
int RoomOf(const DataCall& call)
{
    switch (call.request)
    {
    case HostDataRequest::OptionModelValue:
    case HostDataRequest::QuoteRecord:
    case HostDataRequest::BaseInfo:
    case HostDataRequest::InstrumentInfo:
    case HostDataRequest::CurrentInstrument:
        return call.buffer ? 1 : 0;
    case HostDataRequest::LinkedOption:
        return call.buffer && call.count >= sizeof(LinkedOption) ? 1 : 0;
    default:
        return call.buffer ? call.count : 0;
    }
}

} // namespace

HostileHost::HostileHost(test::ScriptedHost& host, Dice& dice) : m_host(host), m_dice(dice)
{
    for (const HostDataRequest request : kDataRequests)
        m_host.On(request, [this](const DataCall& call) { return Data(call); });
    for (const HostCommand command : kCommands)
        m_host.On(command, [this](const CommandCall& call) { return Command(call); });
    for (const HostServiceRequest request : kServiceRequests)
        m_host.On(request, [this](const ServiceCall& call) { return Service(call); });
}

HostileHost::~HostileHost()
{
    for (const HostDataRequest request : kDataRequests)
        m_host.On(request, std::function<int(const DataCall&)>());
    for (const HostCommand command : kCommands)
        m_host.On(command, std::function<int(const CommandCall&)>());
    for (const HostServiceRequest request : kServiceRequests)
        m_host.On(request, std::function<int(const ServiceCall&)>());
}

std::vector<BarRecord> HostileHost::HostileBars(int most)
{
    const int count = std::min(most, m_dice.Pick({0, 1, 2, 3, 30, 300, kMaxBars + 0}));
    std::vector<BarRecord> bars(static_cast<size_t>(std::max(count, 0)));
    const bool ordered = m_dice.Chance(70);
    const bool hostilePrices = m_dice.Chance(60);
    float price = m_dice.HostileFloat();
    for (size_t i = 0; i < bars.size(); ++i)
    {
        BarRecord& bar = bars[i];
        if (ordered)
        {
            const int day = static_cast<int>(i);
            bar.date = {static_cast<std::uint16_t>(1990 + day / 336),
                        static_cast<std::uint8_t>(1 + day / 28 % 12),
                        static_cast<std::uint8_t>(1 + day % 28),
                        0,
                        0,
                        0};
        }
        else
        {
            bar.date = {static_cast<std::uint16_t>(m_dice.Bits()),
                        static_cast<std::uint8_t>(m_dice.Below(14)),
                        static_cast<std::uint8_t>(m_dice.Below(33)),
                        0,
                        0,
                        0};
        }
        if (hostilePrices && m_dice.Chance(20))
            price = m_dice.HostileFloat();
        else if (!hostilePrices)
            price = 10.0f + static_cast<float>(m_dice.Below(1000)) / 100.0f;
        bar.open = hostilePrices && m_dice.Chance(10) ? m_dice.HostileFloat() : price;
        bar.high = hostilePrices && m_dice.Chance(10) ? m_dice.HostileFloat() : price;
        bar.low = hostilePrices && m_dice.Chance(10) ? m_dice.HostileFloat() : price;
        bar.close = price;
        bar.volume = hostilePrices && m_dice.Chance(10) ? m_dice.HostileFloat() : 1000.0f;
    }
    return bars;
}

int HostileHost::Data(const DataCall& call)
{
    // The two calls for a code table must agree, in whatever mood: the second writes into the room the first claimed.
    const bool hostile = m_mood == Mood::Hostile && m_dice.Chance(60);
    if (call.request == HostDataRequest::CodeTable)
        return CodeTable(call, sizeof(CodeTableEntry), hostile);
    if (call.request == HostDataRequest::MarketCodeTable)
        return CodeTable(call, sizeof(MarketCodeEntry), hostile);
    if (!hostile)
        return m_host.services.Answer(call);
    switch (m_dice.Below(6))
    {
    case 0:
        return m_dice.Pick({0, -1, INT_MIN});
    case 1: {
        // Fills what it should and claims more.
        const int filled = m_host.services.Answer(call);
        return m_dice.Pick({filled + 1, filled + 1000, INT_MAX, static_cast<int>(call.count) + 1});
    }
    default:
        break;
    }
    if (IsBarRequest(call.request))
        return Bars(call);
    const int filled = m_host.services.Answer(call);
    Spoil(call.request, call.buffer, std::min(std::max(filled, 1), RoomOf(call)));
    return filled;
}

int HostileHost::Bars(const DataCall& call)
{
    const std::vector<BarRecord> bars = HostileBars(RoomOf(call));
    if (!bars.empty())
        std::memcpy(call.buffer, bars.data(), bars.size() * sizeof(BarRecord));
    return static_cast<int>(bars.size());
}

int HostileHost::CodeTable(const DataCall& call, int entrySize, bool hostile)
{
    const DataCall sizeQuestion{.request = call.request, .count = kQueryCount, .flag = call.flag};
    const int size = m_host.services.Answer(sizeQuestion);
    if (!call.buffer)
    {
        m_claimedTableSize = hostile ? m_dice.Pick({0, -1, 1, 2 + entrySize / 2, size + 1, size * 3, INT_MAX}) : size;
        return m_claimedTableSize;
    }
    // The buffer has the room that was claimed a moment ago. When that was less than the table, the host writes only
    // the head, and claims a full table all the same.
    if (m_claimedTableSize < size)
    {
        if (m_claimedTableSize >= static_cast<int>(sizeof(std::uint16_t)))
        {
            const auto claimed = m_dice.Pick<std::uint16_t>({0, 1, 0xFFFF, 30000});
            std::memcpy(call.buffer, &claimed, sizeof claimed);
        }
        return 1;
    }
    const int answer = m_host.services.Answer(call);
    if (hostile)
    {
        const auto claimed = m_dice.Pick<std::uint16_t>({0, 1, 0xFFFF, 30000});
        std::memcpy(call.buffer, &claimed, sizeof claimed);
    }
    return answer;
}

void HostileHost::Spoil(HostDataRequest request, void* buffer, int count)
{
    const RecordShape* shape = ShapeOf(request);
    if (!shape || !buffer)
        return;
    for (int i = 0; i < count; ++i)
    {
        auto* record = static_cast<std::byte*>(buffer) + static_cast<ptrdiff_t>(i) * shape->size;
        for (const int offset : shape->floats)
        {
            if (m_dice.Chance(50))
                SpoilFloat(record + offset);
        }
        for (const TextField& text : shape->texts)
        {
            if (m_dice.Chance(50))
                SpoilText(reinterpret_cast<char*>(record + text.offset), text.size);
        }
        for (const int offset : shape->numbers)
        {
            if (m_dice.Chance(30))
            {
                const auto number = m_dice.Pick<std::uint16_t>({0, 0x7FFF, 0x8000, 0xFFFF, 44, 47, 28});
                std::memcpy(record + offset, &number, sizeof number);
            }
        }
    }
}

void HostileHost::SpoilText(char* field, int size)
{
    const std::string text = m_dice.Unterminated(size);
    std::memcpy(field, text.data(), text.size());
}

void HostileHost::SpoilFloat(std::byte* at)
{
    const float value = m_dice.HostileFloat();
    std::memcpy(at, &value, sizeof value);
}

int HostileHost::Command(const CommandCall& call)
{
    if (m_mood == Mood::Kind || m_dice.Chance(60))
        return m_host.services.Answer(call);
    if (call.command == HostCommand::Scale)
    {
        switch (call.sub)
        {
        case kScaleWindowDpi:
            return m_dice.Pick({0, -96, 1, 4000});
        case kScaleValue:
            return m_dice.Pick({0, -call.length, call.length * 20, INT_MIN});
        default:
            return m_dice.Pick({INT_MIN, -5, 0, 10, 11, 60});
        }
    }
    return m_dice.Pick({INT_MIN, -1, 0, 1, 2, INT_MAX});
}

int HostileHost::Service(const ServiceCall& call)
{
    if (m_mood == Mood::Kind || m_dice.Chance(50))
        return m_host.services.Answer(call);
    const int room = call.size ? *call.size : 0;
    switch (call.request)
    {
    case HostServiceRequest::PickInstruments:
        if (call.out && room > 0)
        {
            const std::string garbage = m_dice.Unterminated(room);
            std::memcpy(call.out, garbage.data(), garbage.size());
        }
        *call.size = m_dice.Pick({-1, 0, room, room * 2, INT_MAX});
        return m_dice.Pick({-1, 0, 1, 1000, INT_MAX});
    case HostServiceRequest::CodeInput:
        if (call.out && room > 0)
        {
            const std::string garbage = m_dice.Unterminated(room);
            std::memcpy(call.out, garbage.data(), garbage.size());
        }
        return m_dice.Pick({-1, 0, 1});
    case HostServiceRequest::CustomInstruments:
        switch (static_cast<LocalInstrumentOp>(call.sub))
        {
        case LocalInstrumentOp::ExternList:
        case LocalInstrumentOp::IndexList:
        case LocalInstrumentOp::DelistedList:
            // No list at all: the host's lists are its own memory, so it cannot lie about their length here.
            if (call.out)
                *static_cast<void**>(call.out) = nullptr;
            return m_dice.Pick({-1, 0});
        case LocalInstrumentOp::IndexConstituents:
        case LocalInstrumentOp::IndexAdd:
        case LocalInstrumentOp::IndexModify:
            return m_host.services.Answer(call);
        default:
            return m_dice.Pick({INT_MIN, -1, 0, 1, 5000, INT_MAX});
        }
    default:
        return m_dice.Pick({-1, 0, 1});
    }
}

} // namespace monkey
