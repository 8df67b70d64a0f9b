/*
 * Registers callbacks that overstate, leave text unterminated or are absent, and checks what the
 * bridge lets through to its callers. The registrations are shared by the whole process, so a test
 * that depends on them sets its own first. The callbacks are plain functions or lambdas without
 * captures, which is why the values they answer with live in static variables that the test
 * changes between calls.
 */
#include "HostBridge.h"
#include "DisplayScale.h"

#include "support/Leaks.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace
{
/// Claims far more than it was asked for, and terminates no text.
int BoastingData(const char*, std::uint16_t, HostDataRequest request, void* buffer, std::uint16_t count, BarDate*,
                 BarDate*, std::uint8_t, std::uint32_t)
{
    // Room for the header, two entries and 3 stray bytes: the remainder is too short for a third
    // entry and must not count as one.
    constexpr int kTableBytes = sizeof(HostCodeTable) + 2 * sizeof(CodeTableEntry) + 3;
    switch (request)
    {
    case HostDataRequest::DayBars:
        // The bar without a usable close is dropped, so the second bar becomes bars[0] and its
        // infinite volume reads as 0. That is why one bar fewer than kMaxBars is expected,
        // although 5000 more than requested are claimed.
        static_cast<BarRecord*>(buffer)[0].close = NAN;
        static_cast<BarRecord*>(buffer)[1].volume = INFINITY;
        return count + 5000;
    case HostDataRequest::CodeTable:
        // Without a buffer only the needed size is answered.
        if (buffer)
            std::memset(buffer, 0xFF, kTableBytes);
        return kTableBytes;
    case HostDataRequest::BaseInfo:
        std::memset(buffer, 'x', sizeof(BaseInfo));
        return 1;
    default:
        return -1;
    }
}

int BoastingPicker(HostServiceRequest, void*, int, void* out, int* size, int)
{
    std::memset(out, 'x', static_cast<std::size_t>(*size));
    // Claims 99 picks whatever room was given; the caller below asked for 3 and must get 3.
    return 99;
}

TEST(HostBridge, BoundsWhatTheHostAnswers)
{
    host::RegisterCallbacks(BoastingData, nullptr);
    host::RegisterServiceCallback(BoastingPicker);

    const std::vector<BarRecord> bars = host::FetchBars({1, "600000"}, HostDataRequest::DayBars);
    ASSERT_EQ(bars.size(), kMaxBars - 1u);
    EXPECT_EQ(float{bars[0].volume}, 0);
    EXPECT_EQ(host::FetchCodeTable().size(), 2u);
    // The name field is filled to its last byte without a terminator, so the length has to come
    // from the field's size.
    EXPECT_EQ(host::DisplayName({2, "A"}).View().size(), sizeof BaseInfo::name);
    // For market 3 no name is obtained from this host, and the code itself serves as the display
    // name.
    EXPECT_EQ(host::DisplayName({3, "A"}), "A");

    const std::vector<Instrument> picked = host::PickInstruments(3);
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[2].code.GetLength(), kMaxCodeLength);
}

TEST(HostBridge, ReadsEveryBarOfABlockOrNoneThatCannotBeHeld)
{
    std::vector<BarRecord> bars(kMaxBars + 7);
    // Each close equals its index, so the last bar kept reveals how many were read: a count of 5
    // must end in a close of 4.
    for (std::size_t i = 0; i < bars.size(); ++i)
        bars[i].close = static_cast<float>(i);
    // INT_MAX bars would take 75 GB: where that cannot be committed, the array behind them is never read.
    const struct
    {
        std::int32_t count;
        bool array;
        std::size_t kept;
        // Set only for a count that cannot be held. A negative count or a missing array yields no
        // bars without raising it, and kMaxBars is no limit here, since kMaxBars + 7 bars are all
        // kept.
        bool tooMany;
    } cases[] = {{5, true, 5, false},  {kMaxBars + 7, true, kMaxBars + 7, false},
                 {0, true, 0, false},  {INT_MIN, true, 0, false},
                 {5, false, 0, false}, {INT_MAX, true, 0, true}};
    for (const auto& each : cases)
    {
        if (each.tooMany && test::CouldCommit(1ull * INT_MAX * sizeof(BarRecord)))
            continue; // this machine might copy past the array
        UnitDataBlock block{.market = 47, .barCount = each.count, .bars = each.array ? bars.data() : nullptr};
        // No terminator again: the whole width of the field is the code.
        std::memset(block.code, 'c', sizeof block.code);
        const host::UnitData data = host::ReadUnitData(block);
        EXPECT_EQ(data.bars.size(), each.kept) << each.count;
        EXPECT_EQ(data.tooManyBars, each.tooMany) << each.count;
        if (!data.bars.empty())
        {
            EXPECT_EQ(float{data.bars.back().close}, static_cast<float>(each.count - 1));
        }
        EXPECT_EQ(data.instrument, (Instrument{47, CString(std::string(sizeof block.code, 'c').c_str())}));
        EXPECT_TRUE(data.name.IsEmpty());
    }
}

TEST(HostBridge, AMissingCallbackMeansNothing)
{
    host::RegisterCallbacks(nullptr, nullptr);
    host::RegisterServiceCallback(nullptr);
    EXPECT_TRUE(host::FetchBars({1, "600000"}, HostDataRequest::DayBars).empty());
    EXPECT_FALSE(host::PrepareInstrument({1, "600000"}));
    EXPECT_FALSE(host::FetchCurrentInstrument(1));
    EXPECT_EQ(host::FetchRequestChannel(), nullptr);
    const host::CodeInput input = host::AskForCode({});
    // Without a host the answer is an empty code that does not count as rejected, so a caller has
    // to check both.
    EXPECT_FALSE(input.rejected);
    EXPECT_TRUE(input.instrument.code.IsEmpty());
}

TEST(HostBridge, WritesIntoTheHostsIndexListOnlyWhileItIsTheLast)
{
    static LocalIndexRecord records[2];
    static int listed = 2;
    host::RegisterServiceCallback([](HostServiceRequest, void*, int, void* out, int*, int sub) {
        // The operation wanted arrives in the last argument; other requests get 0.
        if (sub != static_cast<int>(LocalInstrumentOp::IndexList))
            return 0;
        *static_cast<LocalIndexRecord**>(out) = records;
        return listed;
    });
    const auto states = [] { return std::pair(+records[0].state, +records[1].state); };

    records[0].state = records[1].state = 7;
    EXPECT_EQ(host::store::IndexList().size(), 2u);
    // One below the list, one past its end and a huge index: none of them may touch a record.
    for (const int index : {-1, 2, INT_MAX})
        host::store::MarkIndexStale(index);
    EXPECT_EQ(states(), std::pair(7u, 7u));
    host::store::MarkIndexStale(1);
    EXPECT_EQ(states(), std::pair(7u, 0u));

    listed = 0;
    // An empty answer also ends access to the earlier list. Index 0 was valid a moment ago, but
    // the record must now keep its 7.
    EXPECT_TRUE(host::store::IndexList().empty());
    host::store::MarkIndexStale(0);
    EXPECT_EQ(states(), std::pair(7u, 0u));
    host::RegisterServiceCallback(nullptr);
}

TEST(HostBridge, TheScaleLevelIsAskedOnceAHostIsThere)
{
    static int levelQuestions = 0;
    host::RegisterCallbacks(nullptr, nullptr);
    // The -1 given without a host must not be remembered, or the level could not become 2 once a
    // host answers below. Sizes pass unscaled until then.
    EXPECT_EQ(GetDpiAwareLevel(), -1);
    EXPECT_EQ(ScaleForWindow(nullptr, 10), 10);

    host::RegisterCallbacks(nullptr, [](const char*, int, void*, int length, HostCommand, std::int16_t sub, int) {
        levelQuestions += sub == kScaleLevel;
        // The level answer 12 is expected back as 2. Other sub-commands get the length times 3 /
        // 2, so -10 becomes -15.
        return sub == kScaleLevel ? 12 : sub == kScaleWindowDpi ? 144 : length * 3 / 2;
    });
    EXPECT_EQ(GetWindowDpi(nullptr), 144);
    EXPECT_EQ(ScaleForWindow(nullptr, -10), -15);
    EXPECT_EQ(GetDpiAwareLevel(), 2);
    // Several calls have run by now, yet the level was asked for once: the answer is kept.
    EXPECT_EQ(levelQuestions, 1);
}
TEST(HostBridge, AScaledSizeThatTheHostGetsWrongIsScaledByTheDpi)
{
    static int answer = 0;
    host::RegisterCallbacks(nullptr, [](const char*, int, void*, int, HostCommand, std::int16_t sub, int) {
        return sub == kScaleLevel ? 12 : sub == kScaleWindowDpi ? 144 : answer;
    });
    GetDpiAwareLevel();
    // An answer is rejected if it has the wrong sign, is smaller in size than the value or is
    // absurdly large; 144 / 96 then applies, so 10 answered with 9 becomes 15. A plausible answer
    // is taken even if it differs from that ratio: 16 stays 16, and -14 stays -14. Zero remains
    // zero.
    const struct
    {
        int value;
        int answer;
        int expected;
    } cases[] = {
        {10, 0, 15},         {10, -15, 15}, {10, 9, 15},     {10, INT_MAX, 15}, {-10, 15, -15},
        {-10, INT_MIN, -15}, {10, 16, 16},  {-10, -14, -14}, {0, 5, 0},         {0, 0, 0},
    };
    for (const auto& each : cases)
    {
        answer = each.answer;
        EXPECT_EQ(ScaleForWindow(nullptr, each.value), each.expected) << each.value << " " << each.answer;
    }
    host::RegisterCallbacks(nullptr, nullptr);
}
} // namespace
