/// The three functions through which the library reaches its host, and the host's channel to its servers.
///
/// The library calls the three on the GUI thread, and only while they are registered: from the exports tagged
/// `calls back`, and from its own windows as the host's message loop hands them their messages. Every pointer it
/// passes stays its own and is valid for the call alone. QvnRun.h explains the tags.
#pragma once

#include "qvnrun/Records.h"

#include <cstdint>

/// The most bars that one request returns.
inline constexpr std::uint16_t kMaxBars = 30000;

/// The most varieties that one request returns.
inline constexpr std::uint16_t kMaxFuturesVarieties = 1000;

/// The `count` that asks for a table's size in bytes, or for an option's current parameters.
inline constexpr std::uint16_t kQueryCount = 0xFFFF;

/// What the data callback is asked for. `flag` is 1 and `extra` 0 where nothing else is said.
enum class HostDataRequest : int
{
    /// Up to `count` BarRecord of an instrument between `from` and `to`, both included; answers their number.
    /// HostCommand::PrepareInstrument comes first.
    DayBars = 4,
    WeekBars = 5,
    MonthBars = 6,
    QuarterBars = 10,
    YearBars = 11,

    /// Up to `count` FuturesVariety; answers their number.
    FuturesVarieties = 33,

    /// One OptionModelValue of an option, flag 0. With count 1 the host writes z; with kQueryCount, the current x and
    /// y.
    OptionModelValue = 46,

    /// One QuoteRecord.
    QuoteRecord = 104,

    /// One BaseInfo; negative for an unknown code. Names markets 0 to 2, but is asked for any market, kAnyMarket too.
    BaseInfo = 105,

    /// Two calls with flag 0. No buffer and kQueryCount: answers the size in bytes of the HostCodeTable with its
    /// entries. A buffer of that size and count 1: fills it.
    CodeTable = 106,

    /// As CodeTable, for the MarketCodeTable.
    MarketCodeTable = 118,

    /// One InstrumentInfo; negative for an unknown code. Names the markets above 2, but is asked for any market.
    InstrumentInfo = 120,

    /// No buffer, flag 0. Answers a stamp that changes with the linked option; negative when there is none.
    LinkedOptionStamp = 124,

    /// One LinkedOption; count is its size in bytes, flag 0, and `extra` the stamp just read.
    LinkedOption = 126,

    /// One CurrentInstrument, flag 0 or 1; below 1 when there is none.
    CurrentInstrument = 135,
};

/// [gui thread, may call the library, may destroy the caller] Fills `buffer`, which has room for `count` records,
/// and answers the number written; below 1 means nothing. It answers at once, without a modal loop. A request that
/// names no instrument has a null or empty code and kAnyMarket. `from` and `to` are never null.
using HostDataCallback = int (*)(const char* code, std::uint16_t market, HostDataRequest request, void* buffer,
                                 std::uint16_t count, BarDate* from, BarDate* to, std::uint8_t flag,
                                 std::uint32_t extra);

/// What the command callback is told to do. `sub` and `flag` are 0, and the result unused, where nothing else is said.
enum class HostCommand : std::int16_t
{
    /// Adds instruments to a block. `pointer`: an array of BlockCodeEntry, `length` bytes.
    AddToBlock = 9,

    /// Shows the instrument. The market is kNoMarket when only the code is known. The host may run a modal loop, or
    /// replace the pane that asks.
    OpenInstrument = 12,

    /// `pointer`: a URL of `length` bytes, not counting its NUL. Sub: kLinkCommand or kLinkHelp.
    OpenLink = 15,

    /// Gets data ready; answers below 1 when there is none. Either one instrument by code and market, or `length` bytes
    /// (perhaps none) at `pointer`: BlockCodeEntry, or WideCodeEntry with the flag kPrepareWideCodes.
    PrepareInstrument = 17,

    /// The user closed an information popup. Sub: kInfClosedByUser.
    InfClosed = 77,

    /// Asks about the display scale. Sub: kScaleWindowDpi, kScaleValue or kScaleLevel. It comes while windows are
    /// created, laid out and painted: the host answers at once, without a modal loop and without calling the library.
    Scale = 119,
};

inline constexpr std::int16_t kNoSubCommand = 0;

/// OpenLink: run an internal command URL.
inline constexpr std::int16_t kLinkCommand = 0;
/// OpenLink: show help, named by a web address or by the internal URL "pophelp|TOPIC|TITLE".
inline constexpr std::int16_t kLinkHelp = 2;

/// PrepareInstrument: the library is about to read the instrument's day file itself.
inline constexpr std::int16_t kPrepareDayFile = 99;
/// PrepareInstrument's flag: the entries are WideCodeEntry.
inline constexpr int kPrepareWideCodes = 1;

inline constexpr std::int16_t kInfClosedByUser = 1;

/// Scale: answers the DPI of the window whose handle is `pointer`.
inline constexpr std::int16_t kScaleWindowDpi = 2;
/// Scale: answers `length`, a size at 96 DPI, scaled for the window whose handle is `pointer`.
inline constexpr std::int16_t kScaleValue = 3;
/// Scale: answers kScaleLevelBase plus the host's scale level; level 0 or less turns scaling off. Asked only once.
inline constexpr std::int16_t kScaleLevel = 4;
inline constexpr int kScaleLevelBase = 10;

/// Starts every URL that the host handles itself. The name is reserved and can never resolve.
inline constexpr char kCommandUrlPrefix[] = "http://command.qvn.invalid/";
inline constexpr char kHelpCommandPath[] = "pophelp";
inline constexpr char kRefreshNeeqQuotesPath[] = "RefreshAllHq_SB";

/// [gui thread, may run a modal loop, may call the library, may destroy the caller] All but Scale, which answers at
/// once. A command that names no instrument has a null or empty code and kNoMarket.
using HostCommandCallback = int (*)(const char* code, int market, void* pointer, int length, HostCommand command,
                                    std::int16_t sub, int flag);

/// What the service callback is asked for. PickInstruments and CodeInput show a window of the host, and return when
/// the user closes it.
enum class HostServiceRequest : int
{
    /// Shows the instrument picker. `out`: an array of PickedInstrument; `*size`: its capacity in bytes on entry, the
    /// bytes filled on return. Answers the number picked.
    PickInstruments = 10,

    /// Shows the code-input box. `in`: a CodeInputBlock of `arg` bytes; `out`: a CodeInputReply of `*size` bytes.
    /// Answers below 0 for a code that the host rejects.
    CodeInput = 11,

    /// Shows an instrument's quote. `in`: a ShowQuoteBlock.
    ShowQuote = 22,

    /// The store of custom instruments; `sub` is a LocalInstrumentOp (CustomInstruments.h). Asked only while
    /// QVN_ShowGN runs ShowGNType::CustomInstruments.
    CustomInstruments = 215,
};

/// [gui thread, may run a modal loop, may call the library, may destroy the caller] `size` is never null: it points to
/// 0 where a request gives it no meaning. `sub` is 0 but for CustomInstruments.
using HostServiceCallback = int (*)(HostServiceRequest request, void* in, int arg, void* out, int* size, int sub);

/// The `kind` of IDataNotify::OnData that carries a reply.
inline constexpr int kDataKindReply = 3;

/// Receives the replies to HostRequestChannel::Send. OnData is virtual slot 0, so the destructor is not virtual. The
/// library's sink lives as long as the library: the host may answer a request whose dialog has closed, which is
/// dropped, but not once the library is unloaded.
class IDataNotify
{
public:
    /// [any thread, until the library is unloaded, calls back] `error` is 0 for a valid reply; `function` and `data`
    /// last for the call alone, and `data` is not terminated. The library may hold the calling thread for half a second
    /// and then call Send again from it, before OnData returns.
    virtual void OnData(int kind, const char* function, int error, const char* data, int length) = 0;

protected:
    ~IDataNotify() = default;
};

/// The host's connection to its servers. Send is virtual slot 5, so the destructor is not virtual. The library takes
/// the channel from the first CurrentInstrument that carries one, and keeps using it until it is unloaded.
class HostRequestChannel
{
public:
    /// The host's own operations, which the library never calls.
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}

    /// [gui thread, or the thread of a reply from within OnData] Starts a request with `length` bytes of JSON, which
    /// are terminated and last for the call alone; `function` lasts as long as the library. The reply reaches `sink`,
    /// perhaps before Send returns, on this thread or another. A request cannot be withdrawn.
    virtual void Send(const char* function, const char* json, int length, IDataNotify* sink) = 0;

protected:
    ~HostRequestChannel() = default;
};
