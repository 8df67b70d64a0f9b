/// The records that the host's callbacks exchange.
///
/// All are packed, so read their fields by value: a reference or a pointer to a field may be misaligned. Texts end
/// with a NUL unless they fill their field. Reserved bytes are the host's own; the library leaves them alone.
#pragma once

#include <cstddef>
#include <cstdint>

class HostRequestChannel;

inline constexpr std::uint16_t kMarketShenzhen = 0;
inline constexpr std::uint16_t kMarketShanghai = 1;
inline constexpr std::uint16_t kMarketBeijing = 2;
inline constexpr std::uint16_t kMarketNeeq = 44;

/// "No market" or "any market" in a data request.
inline constexpr std::uint16_t kAnyMarket = 0xFFFF;

/// "No market" in a command.
inline constexpr int kNoMarket = -1;

#pragma pack(push, 1)

/// The date of a bar or one end of a range. All zero is an open end; the library never uses the time.
struct BarDate
{
    std::uint16_t year;
    std::uint8_t month; ///< 1 to 12
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
};

/// One bar as the host returns it; arrays run oldest first.
struct BarRecord
{
    BarDate date;
    float open;
    float high;
    float low;
    float close;
    std::uint8_t reserved23[4];
    float volume;
    std::uint8_t reserved31[4];
};

/// Name and company figures of an instrument. Money is in yuan, capital in shares.
struct BaseInfo
{
    char name[49];
    float shareCapital;        ///< The base of the turnover rate.
    std::uint32_t listingDate; ///< yyyymmdd
    std::uint8_t reserved57[4];
    float shareCapital2; ///< An instrument has no share capital when all three figures are below 0.0001.
    std::uint8_t reserved65[16];
    float shareCapital3;
    std::uint8_t reserved85[4];
    float totalAssets;
    std::uint8_t reserved93[28];
    float netAssets;
    float revenue;
    std::uint8_t reserved129[36];
    float netProfit;
    std::uint8_t reserved169[32];
};

/// The letters of InstrumentInfo::tradeMode: the mark, then one of the three modes. Any other pair is "other".
inline constexpr char kTradeModeMark = 'T';
inline constexpr char kTradeModeContinuous = 'B';
inline constexpr char kTradeModeMarketMaking = 'M';
inline constexpr char kTradeModeCallAuction = 'C';

/// Name and trading details of an instrument.
struct InstrumentInfo
{
    std::uint8_t reserved0[8];
    char name[23];
    std::int16_t priceDecimals;
    std::uint8_t reserved33[4];
    char tradeMode[2];
    std::uint8_t reserved39[9];
    char industryCode[10];
    std::uint8_t reserved58[10];
    float totalShares;
    std::uint8_t reserved72[71];
    float marketValue; ///< In yuan.
    std::uint8_t reserved147[38];
    char brokerCode[15]; ///< The sponsoring broker.
};

/// The day's quote of an instrument.
struct QuoteRecord
{
    std::uint8_t reserved0[2];
    float previousClose; ///< Stands in for `price` while that is not above 0.0001.
    std::uint8_t reserved6[12];
    float price;
    std::uint32_t volume; ///< In lots of 100 shares.
    std::uint8_t reserved26[4];
    float amount; ///< In yuan.
    std::uint8_t reserved34[69];
};

struct CodeTableEntry
{
    std::uint8_t market;
    char code[6]; ///< Not terminated.
    std::uint8_t reserved7[8];
};

/// The head of the code table; `count` entries follow it directly.
struct HostCodeTable
{
    using Entry = CodeTableEntry;
    std::uint16_t count;
};

struct MarketCodeEntry
{
    std::uint8_t market;
    char code[8];
    char name[16];
};

/// The head of the code table of the extended markets; `count` entries follow it directly.
struct MarketCodeTable
{
    using Entry = MarketCodeEntry;
    std::uint16_t count;
};

/// A commodity whose contracts differ only in their delivery month.
struct FuturesVariety
{
    std::uint16_t market;
    char code[11];
    char name[187];
};

enum class OptionModelParam : std::uint32_t
{
    Volatility = 10,
    TimeToExpiry = 11,
    RiskFreeRate = 12,
    Strike = 13,
    UnderlyingPrice = 14,
};

enum class OptionModelOutput : std::uint32_t
{
    Delta = 0,
    Theta = 1,
    Rho = 2,
    Gamma = 3,
    Vega = 4,
    Price = 5,
};

/// One point z(x, y) of the host's option model; the three other parameters keep their current values.
struct OptionModelValue
{
    OptionModelParam xParam;
    float x;
    OptionModelParam yParam;
    float y;
    OptionModelOutput output;
    float z; ///< FLT_MAX where the model has no value.
};

/// The option that the host wants the option-model dialog to follow.
struct LinkedOption
{
    char code[20];
    char name[40];
    std::uint16_t market;
    std::uint8_t reserved62[16];
};

/// The instrument that the terminal is showing.
struct CurrentInstrument
{
    std::uint8_t reserved0[93];
    std::uint16_t market;
    char code[21];
    char name[84];
    /// Owned by the host; null when it has none. The library keeps the first one it gets until it is unloaded.
    HostRequestChannel* channel;
};

struct BlockCodeEntry
{
    std::uint8_t market;
    char code[6]; ///< Not terminated.
};

struct WideCodeEntry
{
    std::uint8_t market;
    char code[23];
};

struct PickedInstrument
{
    std::int16_t market;
    char code[23];
};

/// Where the code-input box opens, in screen coordinates. The caller sets one corner and leaves the other zero; with
/// both zero the host chooses.
struct CodeInputBlock
{
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    std::uint8_t flag16; ///< Always 1.
    std::uint8_t reserved17[2];
    std::uint8_t flag19; ///< Always 1.
    std::uint8_t flag20; ///< 1, but 0 when the code is to replace an entry of a list.
    std::uint8_t reserved21[39];
};

/// Zeroed by the caller. An empty code means that the user cancelled.
struct CodeInputReply
{
    char code[21];
    std::uint16_t market;
    std::uint8_t reserved23[41];
};

struct ShowQuoteBlock
{
    std::uint8_t reserved0[2];
    char code[27];
};

#pragma pack(pop)

static_assert(sizeof(void*) == 8, "the records hold 64-bit pointers");

/// Pins a field of a record to its byte offset.
#define QVN_ASSERT_OFFSET(Record, field, offset) static_assert(offsetof(Record, field) == (offset))

static_assert(sizeof(BarDate) == 7);
QVN_ASSERT_OFFSET(BarDate, month, 2);
QVN_ASSERT_OFFSET(BarDate, day, 3);
QVN_ASSERT_OFFSET(BarDate, hour, 4);
QVN_ASSERT_OFFSET(BarDate, minute, 5);
QVN_ASSERT_OFFSET(BarDate, second, 6);

static_assert(sizeof(BarRecord) == 35);
QVN_ASSERT_OFFSET(BarRecord, open, 7);
QVN_ASSERT_OFFSET(BarRecord, high, 11);
QVN_ASSERT_OFFSET(BarRecord, low, 15);
QVN_ASSERT_OFFSET(BarRecord, close, 19);
QVN_ASSERT_OFFSET(BarRecord, volume, 27);

static_assert(sizeof(BaseInfo) == 201);
QVN_ASSERT_OFFSET(BaseInfo, shareCapital, 49);
QVN_ASSERT_OFFSET(BaseInfo, listingDate, 53);
QVN_ASSERT_OFFSET(BaseInfo, shareCapital2, 61);
QVN_ASSERT_OFFSET(BaseInfo, shareCapital3, 81);
QVN_ASSERT_OFFSET(BaseInfo, totalAssets, 89);
QVN_ASSERT_OFFSET(BaseInfo, netAssets, 121);
QVN_ASSERT_OFFSET(BaseInfo, revenue, 125);
QVN_ASSERT_OFFSET(BaseInfo, netProfit, 165);

static_assert(sizeof(InstrumentInfo) == 200);
QVN_ASSERT_OFFSET(InstrumentInfo, name, 8);
QVN_ASSERT_OFFSET(InstrumentInfo, priceDecimals, 31);
QVN_ASSERT_OFFSET(InstrumentInfo, tradeMode, 37);
QVN_ASSERT_OFFSET(InstrumentInfo, industryCode, 48);
QVN_ASSERT_OFFSET(InstrumentInfo, totalShares, 68);
QVN_ASSERT_OFFSET(InstrumentInfo, marketValue, 143);
QVN_ASSERT_OFFSET(InstrumentInfo, brokerCode, 185);

static_assert(sizeof(QuoteRecord) == 103);
QVN_ASSERT_OFFSET(QuoteRecord, previousClose, 2);
QVN_ASSERT_OFFSET(QuoteRecord, price, 18);
QVN_ASSERT_OFFSET(QuoteRecord, volume, 22);
QVN_ASSERT_OFFSET(QuoteRecord, amount, 30);

static_assert(sizeof(HostCodeTable) == 2);

static_assert(sizeof(CodeTableEntry) == 15);
QVN_ASSERT_OFFSET(CodeTableEntry, code, 1);

static_assert(sizeof(MarketCodeTable) == 2);

static_assert(sizeof(MarketCodeEntry) == 25);
QVN_ASSERT_OFFSET(MarketCodeEntry, code, 1);
QVN_ASSERT_OFFSET(MarketCodeEntry, name, 9);

static_assert(sizeof(FuturesVariety) == 200);
QVN_ASSERT_OFFSET(FuturesVariety, code, 2);
QVN_ASSERT_OFFSET(FuturesVariety, name, 13);

static_assert(sizeof(OptionModelValue) == 24);
QVN_ASSERT_OFFSET(OptionModelValue, x, 4);
QVN_ASSERT_OFFSET(OptionModelValue, yParam, 8);
QVN_ASSERT_OFFSET(OptionModelValue, y, 12);
QVN_ASSERT_OFFSET(OptionModelValue, output, 16);
QVN_ASSERT_OFFSET(OptionModelValue, z, 20);

static_assert(sizeof(LinkedOption) == 78);
QVN_ASSERT_OFFSET(LinkedOption, name, 20);
QVN_ASSERT_OFFSET(LinkedOption, market, 60);

static_assert(sizeof(CurrentInstrument) == 208);
QVN_ASSERT_OFFSET(CurrentInstrument, market, 93);
QVN_ASSERT_OFFSET(CurrentInstrument, code, 95);
QVN_ASSERT_OFFSET(CurrentInstrument, name, 116);
QVN_ASSERT_OFFSET(CurrentInstrument, channel, 200);

static_assert(sizeof(BlockCodeEntry) == 7);
QVN_ASSERT_OFFSET(BlockCodeEntry, code, 1);

static_assert(sizeof(WideCodeEntry) == 24);
QVN_ASSERT_OFFSET(WideCodeEntry, code, 1);

static_assert(sizeof(PickedInstrument) == 25);
QVN_ASSERT_OFFSET(PickedInstrument, code, 2);

static_assert(sizeof(CodeInputBlock) == 60);
QVN_ASSERT_OFFSET(CodeInputBlock, top, 4);
QVN_ASSERT_OFFSET(CodeInputBlock, right, 8);
QVN_ASSERT_OFFSET(CodeInputBlock, bottom, 12);
QVN_ASSERT_OFFSET(CodeInputBlock, flag16, 16);
QVN_ASSERT_OFFSET(CodeInputBlock, flag19, 19);
QVN_ASSERT_OFFSET(CodeInputBlock, flag20, 20);

static_assert(sizeof(CodeInputReply) == 64);
QVN_ASSERT_OFFSET(CodeInputReply, market, 21);

static_assert(sizeof(ShowQuoteBlock) == 29);
QVN_ASSERT_OFFSET(ShowQuoteBlock, code, 2);
