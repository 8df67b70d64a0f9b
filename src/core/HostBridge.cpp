/*
 * Turns typed calls into calls of the three callbacks that the host registers, for data, commands
 * and services. Ask, Send and ServeSized are where the callbacks are called, and each has a fixed
 * answer while its callback is missing. Counts that the host reports for the library's own buffers
 * are clamped before records are read. Calls that can bring up something in the host run
 * framework::PressOpens first. The nested store part sends all its operations through one service
 * request and shares the last index list with MarkIndexStale.
 */
#include "HostBridge.h"

#include "framework/Gdi.h"
#include "framework/Presses.h"
#include "framework/Wnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace host
{
namespace
{
HostDataCallback g_hostData = nullptr;
HostCommandCallback g_hostCommand = nullptr;
HostServiceCallback g_hostService = nullptr;

/// The host's array of the last index list, into which the library may write.
std::span<LocalIndexRecord> g_indexList;

// One call of the data callback. A query names its request and the fields it needs; the defaults
// stand for "not given". The pointers are borrowed, so text and buffer must live until Ask
// returns.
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

// One call of the command callback, with borrowed pointers as in DataQuery. `length` is a size in
// bytes for arrays, but some commands use it for a plain value.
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
    // The range goes by address. The query is a copy, so whatever the host writes there never
    // reaches the caller.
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

// For requests whose filled size does not matter: `size` is a copy, and what the host leaves in it
// is lost. PickInstruments needs it and calls ServeSized.
int Serve(HostServiceRequest request, void* in, int arg, void* out, int size, int sub = 0)
{
    return ServeSized(request, in, arg, out, size, sub);
}

template <class Record>
std::vector<Record> AskForArray(DataQuery query)
{
    std::vector<Record> records(query.count);
    query.buffer = records.data();
    // With a count of 100, an answer of 37 gives 37 records, 500 gives 100, and the -1 of a
    // missing callback gives none.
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
    // Known accepts an answer of 0, and the record may then still be all zeros; Filled wants at
    // least 1.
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

    // The table is fetched in two calls: this one has no buffer and asks for the size in bytes,
    // the next one fills a block of that size. A negative answer fails the size test below.
    const int size = Ask({.request = request, .count = kQueryCount, .flag = 0});
    if (size < static_cast<int>(sizeof(Table)) || size > kMaxBytes)
        return {};
    std::vector<char> block(static_cast<std::size_t>(size));
    Ask({.request = request, .buffer = block.data(), .count = 1, .flag = 0});

    const auto* const table = reinterpret_cast<const Table*>(block.data());
    const auto* const entries = reinterpret_cast<const Entry*>(table + 1);
    // The table's own count is not enough to go by: if it says 50 and the block has room for 10
    // entries, 10 are copied.
    const std::size_t room = (block.size() - sizeof(Table)) / sizeof(Entry);
    return {entries, entries + std::min<std::size_t>(+table->count, room)};
}

void AskOptionModel(const Instrument& option, OptionModelValue& record, std::uint16_t count)
{
    // The count tells the host what to do: 1 evaluates, kQueryCount fetches the parameters. The
    // caller's record goes in uncleared, so the host sees what it holds.
    Ask({.request = HostDataRequest::OptionModelValue,
         .code = option.code,
         .market = option.market,
         .buffer = &record,
         .count = count,
         .flag = 0});
}

void OpenLink(std::int16_t sub, const char* code, const CString& url)
{
    framework::PressOpens();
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
    // The span points into an array of the previous service; keeping it would let MarkIndexStale
    // write into memory that may be gone.
    g_indexList = {};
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
    // The position is the period number: 0 is days, 4 is years. Any number outside the table gives
    // days.
    constexpr HostDataRequest kRequests[] = {DayBars, WeekBars, MonthBars, QuarterBars, YearBars};
    return period >= 0 && period < std::ssize(kRequests) ? kRequests[period] : DayBars;
}

std::vector<BarRecord> FetchBars(const Instrument& instrument, HostDataRequest request, DateRange range)
{
    const CString code = instrument.code;
    std::vector<BarRecord> bars = AskForArray<BarRecord>(
        {.request = request, .code = code, .market = instrument.market, .count = kMaxBars, .range = range});
    // Callers can therefore count on finite prices, but may get fewer bars than the host
    // delivered, or none.
    DropUnusableBars(bars);
    return bars;
}

void DropUnusableBars(std::vector<BarRecord>& bars)
{
    std::erase_if(bars, [](const BarRecord& bar) {
        // One NaN or infinite price makes the whole sum not finite, so a single test covers all
        // four. Adding as double keeps large float prices from overflowing.
        return !std::isfinite(double{bar.open} + double{bar.high} + double{bar.low} + double{bar.close});
    });
    for (BarRecord& bar : bars)
    {
        // A bad volume costs only the volume; the bar keeps its prices.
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
    // The enumerators brought in above hide the record types of the same names, hence the leading
    // `::`. Markets up to kMarketBeijing have their name in the base info, the others in the
    // instrument info.
    return instrument.market <= kMarketBeijing
               ? nameOf(AskForDetails<::BaseInfo>(instrument, BaseInfo, Answered::Known, range))
               : nameOf(AskForDetails<::InstrumentInfo>(instrument, InstrumentInfo, Answered::Known, range));
}

CString DisplayName(const Instrument& instrument, DateRange range)
{
    const CString name = FetchName(instrument, range).value_or("");
    // Covers both an instrument that the host does not know and one whose name is empty. FetchName
    // keeps the two apart.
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
    // Unlike the lookups by instrument, an answer of 0 is not enough here.
    if (Ask({.request = HostDataRequest::CurrentInstrument, .buffer = &record, .count = 1, .flag = flag}) < 1)
        return std::nullopt;
    return record;
}

HostRequestChannel* FetchRequestChannel()
{
    CurrentInstrument record{};
    // The answer is not looked at: the record starts zeroed, so the channel stays null if the host
    // writes nothing.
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
    // Negative without a data callback. The stamp is what FetchLinkedOption hands back to the
    // host.
    return Ask({.request = HostDataRequest::LinkedOptionStamp, .flag = 0});
}

void FetchLinkedOption(int stamp, LinkedOption& record)
{
    // Here the count is the record's size in bytes, not a number of records. The stamp travels in
    // `extra`.
    Ask({.request = HostDataRequest::LinkedOption,
         .buffer = &record,
         .count = sizeof record,
         .flag = 0,
         .extra = static_cast<std::uint32_t>(stamp)});
    // Writing each field back over itself makes sure that it ends with a NUL, so callers can read
    // it as plain text.
    CString::FromField(record.code).CopyToField(record.code);
    CString::FromField(record.name).CopyToField(record.name);
}

bool PrepareInstrument(const Instrument& instrument, std::int16_t sub)
{
    const CString code = instrument.code;
    // Without a command callback Send answers 0, which counts as not prepared.
    return Send({.command = HostCommand::PrepareInstrument, .sub = sub, .code = code, .market = instrument.market}) > 0;
}

bool PrepareInstruments(std::span<const BlockCodeEntry> entries)
{
    return Send({.command = HostCommand::PrepareInstrument, .pointer = entries.data(), .length = ByteCount(entries)}) >
           0;
}

bool PrepareInstruments(std::span<const WideCodeEntry> entries)
{
    // The same command as for block entries. The flag tells the host that the array has the wide
    // layout; without it the entries would be taken for the other kind.
    return Send({.command = HostCommand::PrepareInstrument,
                 .pointer = entries.data(),
                 .length = ByteCount(entries),
                 .flag = kPrepareWideCodes}) > 0;
}

BlockCodeEntry ToBlockEntry(const Instrument& instrument)
{
    BlockCodeEntry entry{.market = static_cast<std::uint8_t>(instrument.market)};
    // Copies at most the field's size and adds no NUL. A shorter code is followed by the zeros of
    // the initialisation; one that fills the field has no terminator, so readers need the field's
    // length.
    instrument.code.View().copy(entry.code, sizeof entry.code);
    return entry;
}

void OpenInstrument(const CString& code, int market)
{
    framework::PressOpens();
    // The host may answer by replacing the very window that the caller's text lives in.
    const CString ownCode = code;
    Send({.command = HostCommand::OpenInstrument, .code = ownCode, .market = market});
}

void AddToBlock(std::span<const BlockCodeEntry> entries)
{
    framework::PressOpens();
    Send(
        {.command = HostCommand::AddToBlock, .code = nullptr, .pointer = entries.data(), .length = ByteCount(entries)});
}

void OpenHelpTopic(const char* topic, const char* title)
{
    OpenHelpPage(FormatText("%s%s|%s|%s", kCommandUrlPrefix, kHelpCommandPath, topic, title));
}

void OpenHelpPage(const CString& address)
{
    // Help links carry an empty code, internal commands a null one.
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
    // The three scale questions share one command and differ in the sub-command; the host's answer
    // is the return value. Without a callback it is 0.
    return Send({.command = HostCommand::Scale, .sub = kScaleLevel, .pointer = ""});
}

int AskWindowDpi(HWND window)
{
    return Send({.command = HostCommand::Scale, .sub = kScaleWindowDpi, .pointer = window});
}

int AskScaledValue(HWND window, int value)
{
    // The value to scale travels in `length`. The answer is passed on unchecked, so the caller has
    // to judge it, as ScaleForWindow does.
    return Send({.command = HostCommand::Scale, .sub = kScaleValue, .pointer = window, .length = value});
}

std::vector<Instrument> PickInstruments(int maxCount)
{
    framework::PressOpens();
    // maxCount must not be negative, since it becomes a size here.
    std::vector<PickedInstrument> buffer(static_cast<std::size_t>(maxCount));
    // Goes in as the buffer's size and comes back as the bytes filled. A host that leaves it alone
    // claims the full buffer, and then its answer alone decides.
    int bytes = ByteCount(std::span(buffer));
    const int answer = ServeSized(HostServiceRequest::PickInstruments, nullptr, 0, buffer.data(), bytes);
    // Neither more than the host says it picked nor more than it says it filled.
    const int filled = std::clamp(bytes, 0, ByteCount(std::span(buffer))) / static_cast<int>(sizeof(PickedInstrument));
    // If the host answers 4 but has filled only 3 records, 3 are taken. A negative answer gives
    // none.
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
    framework::PressOpens();
    CodeInputReply reply{};
    // The host gets a writable pointer to the request. It was passed by value, so the caller's
    // block stays as it is.
    const int result = Serve(HostServiceRequest::CodeInput, &request, sizeof request, &reply, sizeof reply);
    // A negative result sets the first member. Without a service callback the result is 0 and the
    // reply stays zeroed, so the code has to be looked at as well.
    return {result < 0, {reply.market, CString::FromField(reply.code)}};
}

void ShowQuote(const CString& code)
{
    framework::PressOpens();
    ShowQuoteBlock block{};
    // The block starts zeroed, and the code is cut to its field.
    code.CopyToField(block.code);
    Serve(HostServiceRequest::ShowQuote, &block, 0, nullptr, 0);
}

namespace store
{
namespace
{
using Op = LocalInstrumentOp;

/// An operation that takes a record or a code as input; the host does not write into it.
int Call(Op operation, const void* in = nullptr, int arg = 0, void* out = nullptr, int size = 0)
{
    // All store operations are one service request; the operation itself goes in the last
    // argument.
    return Serve(HostServiceRequest::CustomInstruments, const_cast<void*>(in), arg, out, size,
                 static_cast<int>(operation));
}

// For operations that need only a number. An int matches this overload exactly, so even a literal
// 0 is not taken for a null input.
int Call(Op operation, int arg)
{
    return Call(operation, nullptr, arg);
}

template <class Record>
std::span<Record> List(Op operation)
{
    Record* records = nullptr;
    // The host writes the address of its own array into `records`. The span is a view and not a
    // copy: nothing here frees it, and it is good only as long as the host keeps that array. A
    // count without an array gives an empty span.
    const int count = Call(operation, nullptr, 0, &records);
    return count > 0 && records ? std::span(records, static_cast<std::size_t>(count)) : std::span<Record>();
}

/// The constituents go in `out` and their number in `arg` or in `size`, as the operation takes it.
int CallWithConstituents(Op operation, const LocalIndexRecord& record, int arg,
                         std::span<const LocalIndexStock> constituents, int size = 0)
{
    return Call(operation, &record, arg, const_cast<LocalIndexStock*>(constituents.data()), size);
}
} // namespace

int ExternCount()
{
    return Call(Op::ExternCount);
}

void ExternAdd(const LocalExternRecord& record)
{
    Call(Op::ExternAdd, &record);
}

std::span<const LocalExternRecord> ExternList()
{
    return List<LocalExternRecord>(Op::ExternList);
}

void ExternModify(int index, const LocalExternRecord& record)
{
    Call(Op::ExternModify, &record, index);
}

void ExternDelete(int index)
{
    Call(Op::ExternDelete, index);
}

bool ExternCodeExists(const LocalExternRecord& record, int ownIndex)
{
    return Call(Op::ExternCodeExists, &record, ownIndex) != 0;
}

int IndexCount()
{
    return Call(Op::IndexCount);
}

bool IndexAdd(const LocalIndexRecord& record, std::span<const LocalIndexStock> constituents)
{
    // `arg` is free when adding, so it carries the number of constituents.
    return CallWithConstituents(Op::IndexAdd, record, static_cast<int>(constituents.size()), constituents) != 0;
}

std::span<const LocalIndexRecord> IndexList()
{
    // Remembered in writable form for MarkIndexStale; callers get a read-only view of the same
    // array.
    g_indexList = List<LocalIndexRecord>(Op::IndexList);
    return g_indexList;
}

void MarkIndexStale(int index)
{
    constexpr std::uint32_t kStale = 0;
    // Writes straight into the host's array, without a call. The index counts in the list that
    // IndexList fetched last; before any fetch the list is empty and nothing happens.
    if (index >= 0 && index < std::ssize(g_indexList))
        g_indexList[index].state = kStale;
}

void IndexModify(int index, const LocalIndexRecord& record, std::span<const LocalIndexStock> constituents)
{
    // Here `arg` is the index to change, so the number of constituents moves to `size`.
    CallWithConstituents(Op::IndexModify, record, index, constituents, static_cast<int>(constituents.size()));
}

void IndexDelete(int index)
{
    Call(Op::IndexDelete, index);
}

bool IndexCodeExists(const CString& code, int ownIndex)
{
    // The host expects a NUL-terminated text, which c_str() supplies; the copy lives until the
    // call is over.
    const std::string text(code.View());
    return Call(Op::IndexCodeExists, text.c_str(), ownIndex) != 0;
}

std::vector<LocalIndexStock> IndexConstituents(int index)
{
    LocalIndexStockList list{};
    Call(Op::IndexConstituents, nullptr, index, &list);
    // The host allocates this array and the library has to free it. The unique_ptr does so on
    // every way out, even if building the vector throws. The memory must come from the same C
    // runtime's malloc, or std::free cannot release it.
    const std::unique_ptr<LocalIndexStock, decltype(&std::free)> array(list.stocks, std::free);
    // A host that allocates no more than it fills may leave the capacity 0.
    const int room = list.capacity > 0 ? std::min(+list.capacity, kMaxConstituents) : kMaxConstituents;
    // A capacity of 50 with a count of 80 gives at most 50. With a capacity of 0 only
    // kMaxConstituents limits the count, and a negative count gives an empty list.
    const int count = std::clamp(+list.count, 0, room);
    return array ? std::vector(array.get(), array.get() + count) : std::vector<LocalIndexStock>();
}

int DelistedCount()
{
    return Call(Op::DelistedCount);
}

void DelistedAdd(const LocalPtStkRecord& record)
{
    Call(Op::DelistedAdd, &record);
}

std::span<const LocalPtStkRecord> DelistedList()
{
    return List<LocalPtStkRecord>(Op::DelistedList);
}

void DelistedModify(int index, const LocalPtStkRecord& record)
{
    Call(Op::DelistedModify, &record, index);
}

void DelistedDelete(int index)
{
    Call(Op::DelistedDelete, index);
}

bool DelistedCodeExists(const LocalPtStkRecord& record, int ownIndex)
{
    return Call(Op::DelistedCodeExists, &record, ownIndex) != 0;
}

bool ImportExternData(int index)
{
    return Call(Op::ImportExternData, index) != 0;
}

void AfterEdit()
{
    Call(Op::AfterEdit);
}

void AfterChange()
{
    Call(Op::AfterChange);
}

void Refresh()
{
    Call(Op::Refresh);
}

void RecomputeIndexes(bool all)
{
    Call(Op::RecomputeIndexes, all ? 1 : 0);
}

void GetFonts(std::span<CFont> fonts)
{
    // Only the address is passed on, not the number of fonts, so the caller's span must have as
    // many as the host fills.
    Call(Op::GetFonts, fonts.data());
}

bool GetAutoCalc()
{
    return Call(Op::GetAutoCalc) != 0;
}

void SetAutoCalc(bool on)
{
    Call(Op::SetAutoCalc, on ? 1 : 0);
}

bool GetIndexCloseLine()
{
    return Call(Op::GetIndexCloseLine) != 0;
}

void SetIndexCloseLine(bool on)
{
    Call(Op::SetIndexCloseLine, on ? 1 : 0);
}

ConstituentSort ChooseConstituentSort(HWND dialog)
{
    constexpr int kNoSort = 0;
    constexpr int kSortByName = 2;
    framework::PressOpens();
    // The host wants a window object and not a bare handle. This one lives only for the call.
    const HostWindowObject self{.window = dialog};
    const int choice = Call(Op::ChooseConstituentSort, &self);
    // Every answer but 0 and 2 means sorting by code. Without a service callback the answer is 0,
    // so nothing is sorted.
    return choice == kNoSort       ? ConstituentSort::None
           : choice == kSortByName ? ConstituentSort::ByName
                                   : ConstituentSort::ByCode;
}

bool GetExternCloseLine()
{
    return Call(Op::GetExternCloseLine) != 0;
}

void SetExternCloseLine(bool on)
{
    Call(Op::SetExternCloseLine, on ? 1 : 0);
}
} // namespace store

UnitData ReadUnitData(const UnitDataBlock& block)
{
    // Code, name and bars are all copied, so the result does not depend on the host's block
    // afterwards.
    UnitData data{{block.market, CString::FromField(block.code)}, CString::FromField(block.name)};
    if (!block.bars || block.barCount < 1)
        return data;
    try
    {
        // barCount must be the true length of the host's array, as it is the only bound on this
        // copy.
        data.bars.assign(block.bars, block.bars + block.barCount);
    }
    catch (const std::bad_alloc&)
    {
        // Too little memory is not fatal: the caller still gets the instrument and the name, with
        // no bars and this mark. A count beyond what a vector can hold ends the same way.
        data.tooManyBars = true;
    }
    catch (const std::length_error&)
    {
        data.tooManyBars = true;
    }
    return data;
}

CWnd* WindowOf(const HostWindowObject* object)
{
    // A null object, a null handle and the handle of a destroyed window all give null, so callers
    // need only one test.
    return object && IsWindow(object->window) ? CWnd::FromHandle(object->window) : nullptr;
}
} // namespace host
