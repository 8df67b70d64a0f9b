#include "HostBridge.h"

#include "framework/Wnd.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host
{
namespace
{
HostDataCallback g_hostData = nullptr;
HostCommandCallback g_hostCommand = nullptr;
HostServiceCallback g_hostService = nullptr;

struct DataQuery
{
    HostDataRequest request;
    const char* code = "";
    std::uint16_t market = kAnyMarket;
    void* buffer = nullptr;
    std::uint16_t count = 0;
    DateRange range{};
    std::uint8_t flag = 1;
    std::uint32_t extra = 0;
};

struct Command
{
    HostCommand command;
    std::int16_t sub = kNoSubCommand;
    const char* code = "";
    int market = kNoMarket;
    const void* pointer = nullptr;
    int length = 0;
    int flag = 0;
};

template <class Record>
int ByteCount(std::span<Record> records)
{
    return static_cast<int>(records.size_bytes());
}

/// Negative without a callback: to every request that means nothing, or an unknown instrument.
int Ask(DataQuery query)
{
    if (!g_hostData)
        return -1;
    return g_hostData(query.code, query.market, query.request, query.buffer, query.count, &query.range.from,
                      &query.range.to, query.flag, query.extra);
}

int Send(const Command& command)
{
    if (!g_hostCommand)
        return 0;
    return g_hostCommand(command.code, command.market, const_cast<void*>(command.pointer), command.length,
                         command.command, command.sub, command.flag);
}

/// `size` goes in as the output's size in bytes; a host may leave the bytes it filled there.
int ServeSized(HostServiceRequest request, void* in, int arg, void* out, int& size, int sub = 0)
{
    return g_hostService ? g_hostService(request, in, arg, out, &size, sub) : 0;
}

int Serve(HostServiceRequest request, void* in, int arg, void* out, int size, int sub = 0)
{
    return ServeSized(request, in, arg, out, size, sub);
}

template <class Record>
std::vector<Record> AskForArray(DataQuery query)
{
    std::vector<Record> records(query.count);
    query.buffer = records.data();
    const int count = std::clamp<int>(Ask(query), 0, query.count);
    return {records.begin(), records.begin() + count};
}

template <class Record>
std::optional<Record> AskForDetails(const Instrument& instrument, HostDataRequest request,
                                    Answered least = Answered::Known, DateRange range = {})
{
    Record record{};
    const CString code = instrument.code;
    const int answer = Ask(
        {.request = request, .code = code, .market = instrument.market, .buffer = &record, .count = 1, .range = range});
    if (answer < (least == Answered::Filled ? 1 : 0))
        return std::nullopt;
    return record;
}

template <class Table>
std::vector<typename Table::Entry> AskForTable(HostDataRequest request)
{
    using Entry = typename Table::Entry;
    // Beyond this the size is nonsense: the table cannot count a tenth as many entries.
    constexpr int kMaxBytes = 16 << 20;

    const int size = Ask({.request = request, .count = kQueryCount, .flag = 0});
    if (size < static_cast<int>(sizeof(Table)) || size > kMaxBytes)
        return {};
    std::vector<char> block(static_cast<std::size_t>(size));
    Ask({.request = request, .buffer = block.data(), .count = 1, .flag = 0});

    const auto* const table = reinterpret_cast<const Table*>(block.data());
    const auto* const entries = reinterpret_cast<const Entry*>(table + 1);
    const std::size_t room = (block.size() - sizeof(Table)) / sizeof(Entry);
    return {entries, entries + std::min<std::size_t>(+table->count, room)};
}

void AskOptionModel(const Instrument& option, OptionModelValue& record, std::uint16_t count)
{
    Ask({.request = HostDataRequest::OptionModelValue,
         .code = option.code,
         .market = option.market,
         .buffer = &record,
         .count = count,
         .flag = 0});
}

void OpenLink(std::int16_t sub, const char* code, const CString& url)
{
    Send({.command = HostCommand::OpenLink,
          .sub = sub,
          .code = code,
          .pointer = url.GetString(),
          .length = url.GetLength()});
}
} // namespace

void RegisterCallbacks(HostDataCallback data, HostCommandCallback command)
{
    g_hostData = data;
    g_hostCommand = command;
}

void RegisterServiceCallback(HostServiceCallback service)
{
    g_hostService = service;
}

bool HasData()
{
    return g_hostData != nullptr;
}

bool HasCommand()
{
    return g_hostCommand != nullptr;
}

bool HasService()
{
    return g_hostService != nullptr;
}

HostDataRequest BarRequestOfPeriod(int period)
{
    using enum HostDataRequest;
    constexpr HostDataRequest kRequests[] = {DayBars, WeekBars, MonthBars, QuarterBars, YearBars};
    return period >= 0 && period < std::ssize(kRequests) ? kRequests[period] : DayBars;
}

std::vector<BarRecord> FetchBars(const Instrument& instrument, HostDataRequest request, DateRange range)
{
    const CString code = instrument.code;
    std::vector<BarRecord> bars = AskForArray<BarRecord>(
        {.request = request, .code = code, .market = instrument.market, .count = kMaxBars, .range = range});
    DropUnusableBars(bars);
    return bars;
}

void DropUnusableBars(std::vector<BarRecord>& bars)
{
    std::erase_if(bars, [](const BarRecord& bar) {
        return !std::isfinite(double{bar.open} + double{bar.high} + double{bar.low} + double{bar.close});
    });
    for (BarRecord& bar : bars)
    {
        if (!std::isfinite(bar.volume))
            bar.volume = 0;
    }
}

std::optional<BaseInfo> FetchBaseInfo(const Instrument& instrument, Answered least)
{
    return AskForDetails<BaseInfo>(instrument, HostDataRequest::BaseInfo, least);
}

std::optional<InstrumentInfo> FetchInstrumentInfo(const Instrument& instrument, Answered least)
{
    return AskForDetails<InstrumentInfo>(instrument, HostDataRequest::InstrumentInfo, least);
}

std::optional<QuoteRecord> FetchQuote(const Instrument& instrument)
{
    return AskForDetails<QuoteRecord>(instrument, HostDataRequest::QuoteRecord);
}

std::optional<CString> FetchName(const Instrument& instrument, DateRange range)
{
    const auto nameOf = [](const auto& record) {
        return record ? std::optional(CString::FromField(record->name)) : std::nullopt;
    };
    using enum HostDataRequest;
    return instrument.market <= kMarketBeijing
               ? nameOf(AskForDetails<::BaseInfo>(instrument, BaseInfo, Answered::Known, range))
               : nameOf(AskForDetails<::InstrumentInfo>(instrument, InstrumentInfo, Answered::Known, range));
}

CString DisplayName(const Instrument& instrument, DateRange range)
{
    const CString name = FetchName(instrument, range).value_or("");
    return name.IsEmpty() ? instrument.code : name;
}

std::vector<FuturesVariety> FetchFuturesVarieties()
{
    return AskForArray<FuturesVariety>(
        {.request = HostDataRequest::FuturesVarieties, .code = nullptr, .count = kMaxFuturesVarieties});
}

std::vector<CodeTableEntry> FetchCodeTable()
{
    return AskForTable<HostCodeTable>(HostDataRequest::CodeTable);
}

std::vector<MarketCodeEntry> FetchMarketCodeTable()
{
    return AskForTable<MarketCodeTable>(HostDataRequest::MarketCodeTable);
}

std::optional<CurrentInstrument> FetchCurrentInstrument(std::uint8_t flag)
{
    CurrentInstrument record{};
    if (Ask({.request = HostDataRequest::CurrentInstrument, .buffer = &record, .count = 1, .flag = flag}) < 1)
        return std::nullopt;
    return record;
}

HostRequestChannel* FetchRequestChannel()
{
    CurrentInstrument record{};
    Ask({.request = HostDataRequest::CurrentInstrument, .buffer = &record, .count = 1, .flag = 0});
    return record.channel;
}

void EvaluateOptionModel(const Instrument& option, OptionModelValue& record)
{
    AskOptionModel(option, record, 1);
}

void FetchOptionParameters(const Instrument& option, OptionModelValue& record)
{
    AskOptionModel(option, record, kQueryCount);
}

int FetchLinkedOptionStamp()
{
    return Ask({.request = HostDataRequest::LinkedOptionStamp, .flag = 0});
}

void FetchLinkedOption(int stamp, LinkedOption& record)
{
    Ask({.request = HostDataRequest::LinkedOption,
         .buffer = &record,
         .count = sizeof record,
         .flag = 0,
         .extra = static_cast<std::uint32_t>(stamp)});
    CString::FromField(record.code).CopyToField(record.code);
    CString::FromField(record.name).CopyToField(record.name);
}

bool PrepareInstrument(const Instrument& instrument, std::int16_t sub)
{
    const CString code = instrument.code;
    return Send({.command = HostCommand::PrepareInstrument, .sub = sub, .code = code, .market = instrument.market}) > 0;
}

bool PrepareInstruments(std::span<const BlockCodeEntry> entries)
{
    return Send({.command = HostCommand::PrepareInstrument, .pointer = entries.data(), .length = ByteCount(entries)}) >
           0;
}

bool PrepareInstruments(std::span<const WideCodeEntry> entries)
{
    return Send({.command = HostCommand::PrepareInstrument,
                 .pointer = entries.data(),
                 .length = ByteCount(entries),
                 .flag = kPrepareWideCodes}) > 0;
}

BlockCodeEntry ToBlockEntry(const Instrument& instrument)
{
    BlockCodeEntry entry{.market = static_cast<std::uint8_t>(instrument.market)};
    instrument.code.View().copy(entry.code, sizeof entry.code);
    return entry;
}

void OpenInstrument(const CString& code, int market)
{
    // The host may answer by replacing the very window that the caller's text lives in.
    const CString ownCode = code;
    Send({.command = HostCommand::OpenInstrument, .code = ownCode, .market = market});
}

void AddToBlock(std::span<const BlockCodeEntry> entries)
{
    Send(
        {.command = HostCommand::AddToBlock, .code = nullptr, .pointer = entries.data(), .length = ByteCount(entries)});
}

void OpenHelpTopic(const char* topic, const char* title)
{
    OpenHelpPage(FormatText("%s%s|%s|%s", kCommandUrlPrefix, kHelpCommandPath, topic, title));
}

void OpenHelpPage(const CString& address)
{
    OpenLink(kLinkHelp, "", address);
}

void RunInternalCommand(const char* path)
{
    OpenLink(kLinkCommand, nullptr, CString(kCommandUrlPrefix) + path);
}

void NotifyInfClosed()
{
    Send({.command = HostCommand::InfClosed, .sub = kInfClosedByUser, .code = nullptr});
}

int AskScaleLevel()
{
    return Send({.command = HostCommand::Scale, .sub = kScaleLevel, .pointer = ""});
}

int AskWindowDpi(HWND window)
{
    return Send({.command = HostCommand::Scale, .sub = kScaleWindowDpi, .pointer = window});
}

int AskScaledValue(HWND window, int value)
{
    return Send({.command = HostCommand::Scale, .sub = kScaleValue, .pointer = window, .length = value});
}

std::vector<Instrument> PickInstruments(int maxCount)
{
    std::vector<PickedInstrument> buffer(static_cast<std::size_t>(maxCount));
    int bytes = ByteCount(std::span(buffer));
    const int answer = ServeSized(HostServiceRequest::PickInstruments, nullptr, 0, buffer.data(), bytes);
    // Neither more than the host says it picked nor more than it says it filled.
    const int filled = std::clamp(bytes, 0, ByteCount(std::span(buffer))) / static_cast<int>(sizeof(PickedInstrument));
    const int count = std::clamp(std::min(answer, filled), 0, maxCount);

    std::vector<Instrument> picked;
    for (const PickedInstrument& entry : std::span(buffer).first(static_cast<std::size_t>(count)))
        picked.push_back(
            {static_cast<std::uint16_t>(entry.market), CString::FromField(entry.code).Left(kMaxCodeLength)});
    return picked;
}

CodeInputBlock CodeInputAt(POINT topLeft)
{
    return {.left = topLeft.x, .top = topLeft.y, .flag16 = 1, .flag19 = 1, .flag20 = 1};
}

CodeInput AskForCode(CodeInputBlock request)
{
    CodeInputReply reply{};
    const int result = Serve(HostServiceRequest::CodeInput, &request, sizeof request, &reply, sizeof reply);
    return {result < 0, {reply.market, CString::FromField(reply.code)}};
}

void ShowQuote(const CString& code)
{
    ShowQuoteBlock block{};
    code.CopyToField(block.code);
    Serve(HostServiceRequest::ShowQuote, &block, 0, nullptr, 0);
}

int CallInstrumentStore(LocalInstrumentOp operation, void* in, int arg, void* out, int size)
{
    return Serve(HostServiceRequest::CustomInstruments, in, arg, out, size, static_cast<int>(operation));
}

CWnd* WindowOf(const HostWindowObject* object)
{
    return object && IsWindow(object->window) ? CWnd::FromHandle(object->window) : nullptr;
}
} // namespace host
