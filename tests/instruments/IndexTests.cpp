/*
 * Drives the dialogs for an index and its basket of constituents: the form, the picker, the text
 * editor, the weight box and sorting. A test prepares the stored records and the host's answers,
 * works the nested dialogs, and then reads the record and basket back from the store. Expected
 * dialogs and message boxes are announced before the click that opens them. Edits to the basket
 * live in the index dialog until OK hands them over, so tests that only look at the list leave by
 * Cancel.
 */
#include "ManagerFixture.h"

#include "services/Text.h"

#include <cstring>
#include <span>

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
constexpr float kCapital = 5e8f;

class IndexTest : public ManagerTest
{
protected:
    // Makes the host answer the picker with these instruments and presses Add. The handler holds
    // its own copy of them because it stays installed after this method returns.
    void Pick(HWND dialog, std::vector<PickedInstrument> picks)
    {
        host.On(HostServiceRequest::PickInstruments, [picks](const ServiceCall& call) {
            std::ranges::copy(picks, static_cast<PickedInstrument*>(call.out));
            *call.size = static_cast<int>(std::span(picks).size_bytes());
            return static_cast<int>(picks.size());
        });
        ClickButton(dialog, IDC_BASKET_ADD);
    }

    std::vector<float> StoredWeights()
    {
        std::vector<float> weights;
        for (const LocalIndexStock& stock : Stored().baskets[0])
            weights.push_back(float{stock.weight});
        return weights;
    }
};

// The third number of a SYSTEMTIME is the day of the week, the fourth the day of the month. The
// check makes sure that the picker took the day, so a refusal that follows comes from the dialog.
void SetDate(HWND dialog, SYSTEMTIME day)
{
    EXPECT_TRUE(DateTime_SetSystemtime(GetDlgItem(dialog, IDC_INDEX_BASE_DATE), GDT_VALID, &day));
}

// Replaces the whole basket by the text, one instrument to a line as market, code and an optional
// weight.
void EditAsText(HWND dialog, const std::string& text)
{
    ExpectDialog("组合成份编辑", [&](HWND editor) {
        SetText(editor, IDC_CONSTITUENT_TEXT, text);
        ClickButton(editor, IDOK);
    });
    ClickButton(dialog, IDC_BASKET_EDIT);
}

std::string Repeated(std::string_view text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}
} // namespace

TEST_F(IndexTest, ANewIndexReachesTheHostInItsLayoutCutBetweenCharacters)
{
    // 1 + 42 + 1 = 44 bytes, the longest name accepted.
    const std::string name = "A" + Repeated("名", 21) + "Z";
    m_answers[Op::RecomputeIndexes] = 0;
    InManager(kIndexPage, [&](HWND page) {
        ExpectDialog("组合品种设置", [&](HWND dialog) {
            SetText(dialog, IDC_SET_SUFFIX, "500");
            SetText(dialog, IDC_SET_NAME, name);
            SetText(dialog, IDC_INDEX_AUTHOR, Repeated("者", 16));
            SetText(dialog, IDC_INDEX_DESCRIPTION, "x" + Repeated("述", 100));
            // This value, the 100 days and the date below are the outermost that the dialog
            // accepts.
            SetText(dialog, IDC_INDEX_BASE_VALUE, "100000");
            SetText(dialog, IDC_INDEX_NEW_STOCK_DAYS, "100");
            SetDate(dialog, {1980, 12, 0, 19});
            SelectItem(dialog, IDC_INDEX_WEIGHT_TYPE, 8);
            ClickButton(dialog, IDC_INDEX_BASE_AT_LATEST);
            EditAsText(dialog, "1,600519,2.5\r\n31,08801");
            TakeCalls();
            ClickButton(dialog, IDOK);
        });
        ClickButton(page, IDC_INDEX_ADD);
        EXPECT_EQ(TakeCalls(), "16:-1 12:2 13 104 105 101 102 13");
        EXPECT_THAT(RowsOf(GetDlgItem(page, IDC_INDEX_LIST)).back(),
                    ElementsAre("393500", name, "2", Repeated("者", 15)));
    });

    Bytes expected(320);
    // A text is cut before the character that would not fit with its closing zero. The short name
    // has 9 bytes: A and three characters take 7, and a fourth would need 9 before the zero. The
    // author's 32 bytes hold 15 characters, and the description's 201 hold the x and 99. The full
    // name has its own 45 bytes at the end.
    expected.Text(4, "393500").Text(11, "A名名名").Text(20, Repeated("者", 15)).Put<short>(52, 2).Put<short>(54, 8);
    expected.Put(56, 19801219).Put(60, 100000.0f).Put(64, 100).Text(68, "x" + Repeated("述", 99)).Put<char>(269, 1);
    EXPECT_EQ(Bytes::Of(Stored().indexes.back()), expected.Text(275, name).Get());
    const auto& basket = Stored().baskets.back();
    EXPECT_EQ(Bytes::Of(basket.at(0)), Bytes(16).Put<short>(0, 1).Text(2, "600519").Put(12, 2.5f).Get());
    // The line gave no weight, so it gets 1.
    EXPECT_EQ(Bytes::Of(basket.at(1)), Bytes(16).Put<short>(0, 31).Text(2, "08801").Put(12, 1.0f).Get());
}

TEST_F(IndexTest, EachValueOutOfRangeIsRefused)
{
    const struct
    {
        int id;
        std::string text;
        const char* message;
    } cases[] = {{IDC_SET_NAME, std::string(45, 'n'), "请填写品种简称,要求不多于44个字符"},
                 {IDC_INDEX_BASE_VALUE, "0.9", "基准数值至少应为1,请作调节."},
                 {IDC_INDEX_BASE_VALUE, "100000.01", "基准数值不得大于100000,请作调节."},
                 {IDC_INDEX_NEW_STOCK_DAYS, "-1", "新股剔除交易日数不得为负,请作调节."},
                 {IDC_INDEX_NEW_STOCK_DAYS, "101", "新股剔除交易日数不得大于100,请作调节."},
                 {IDC_SET_SUFFIX, "002", "已经有相同代码的品种,请作修改."}};
    InFirstIndex([&](HWND dialog) {
        for (const auto& [id, text, message] : cases)
        {
            // The good text is put back after each case, so that one field at a time is wrong and
            // the message belongs to it.
            const std::string good = TextOfItem(dialog, id);
            SetText(dialog, id, text);
            EXPECT_EQ(RefusalOf(dialog), message);
            SetText(dialog, id, good);
        }
        SYSTEMTIME today;
        GetLocalTime(&today);
        // One day before the earliest date accepted.
        SetDate(dialog, {1980, 12, 0, 18});
        EXPECT_EQ(RefusalOf(dialog), "基准时间太早,请作调节.");
        // New Year's Day of next year lies ahead on whatever day the test runs.
        SetDate(dialog, {static_cast<WORD>(today.wYear + 1), 1, 0, 1});
        EXPECT_EQ(RefusalOf(dialog), "基准时间不得为未来时间,请作调节.");
        // Today is still accepted: the next refusal is about the empty basket and no longer about
        // the date.
        SetDate(dialog, today);
        ExpectMessageBox("您确定清空成份股吗?", IDYES);
        ClickButton(dialog, IDC_BASKET_CLEAR);
        EXPECT_EQ(RefusalOf(dialog), "无成份股,请作调节.");
        ClickButton(dialog, IDCANCEL);
    });
}

TEST_F(IndexTest, AnEditKeepsWhatItCannotShowAndMarksTheIndexStale)
{
    // The weight type and base mode set here have no entry in the dialog and must come back
    // unchanged, as must the reserved bytes. The date is 31 February, which no date picker can
    // hold.
    LocalIndexRecord record = Stored().indexes[0];
    std::ranges::fill(record.reserved270, 0xEF);
    record.weightType = 12;
    record.baseMode = 3;
    record.baseDate = 20230231;
    record.baseValue = 1234.5678f;
    Stored().indexes[0] = record;
    m_answers[Op::RecomputeIndexes] = 0;
    InFirstIndex([](HWND dialog) {
        EXPECT_EQ(TextOfItem(dialog, IDC_INDEX_BASE_VALUE), "1234.568");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_INDEX_AUTHOR)));
        ClickButton(dialog, IDOK);
    });
    // Accepting resets the state even though nothing was typed. The impossible date becomes
    // 20080808, and the base value is stored as the three decimals that were shown.
    record.state = 0;
    record.baseDate = 20080808;
    record.baseValue = 1234.568f;
    EXPECT_EQ(Bytes::Of(Stored().indexes[0]), Bytes::Of(record));
}

TEST_F(IndexTest, PicksAreAddedOnceAndDoubtfulOnesWarnOnce)
{
    Stored().baskets[0].clear();
    InFirstIndex([&](HWND dialog) {
        // An instrument is known by market and code together: the second 600519 of market 1 is
        // dropped, while the one of market 31 gets a row, under its code for want of a name.
        Pick(dialog, {{1, "600519"}, {1, "600519"}, {31, "600519"}});
        ExpectMessageBox("成份股中包含指数或没有股本的品种");
        // 393002 is not added. The other two are indexes and are added, with one message for both.
        Pick(dialog, {{0, "393002"}, {0, "399001"}, {0, "399006"}});
        ExpectMessageBox("成份股中包含指数或没有股本的品种");
        Pick(dialog, {{1, "510050"}});
        EXPECT_THAT(ColumnOf(dialog, IDC_BASKET_LIST, 1),
                    ElementsAre("云岭酒业", "600519", "深市成指", "成长板指", "蓝筹50ETF"));

        // The row below moves up and is selected, so Delete can be pressed again. A deleted
        // instrument may be picked anew and goes to the end.
        SelectRow(dialog, IDC_BASKET_LIST, 0);
        ClickButton(dialog, IDC_BASKET_DELETE);
        EXPECT_EQ(SelectedRow(dialog, IDC_BASKET_LIST), 0);
        Pick(dialog, {{1, "600519"}});
        EXPECT_EQ(ColumnOf(dialog, IDC_BASKET_LIST, 1).back(), "云岭酒业");
        ClickButton(dialog, IDCANCEL);
    });
}

TEST_F(IndexTest, ShareCapitalIsJudgedByTheAnswerAndItsFiguresAndNotByAName)
{
    // An answer with no figure at either offset warns; a figure at 61 or at 81 is enough to
    // prevent it. An answer of 0 says nothing about the capital, so it does not warn either.
    const struct
    {
        const char* code;
        int answer;
        std::size_t capitalOffset; ///< 0 for none
        bool warns;
    } cases[] = {{"700001", 1, 0, true}, {"700002", 1, 61, false}, {"700003", 1, 81, false}, {"700004", 0, 0, false}};
    // The figure is copied as bytes because neither offset is a multiple of four, as a float in
    // place would need. Codes outside the table go on to the host's own answer.
    host.On(HostDataRequest::BaseInfo, [&](const DataCall& call) {
        for (const auto& each : cases)
        {
            if (call.code != each.code)
                continue;
            // The host knows each of them, but gives no name.
            if (each.capitalOffset)
                std::memcpy(static_cast<char*>(call.buffer) + each.capitalOffset, &kCapital, sizeof kCapital);
            return each.answer;
        }
        return host.services.Answer(call);
    });
    InFirstIndex([&](HWND dialog) {
        for (const auto& each : cases)
        {
            SCOPED_TRACE(each.code);
            if (each.warns)
                ExpectMessageBox("成份股中包含指数或没有股本的品种");
            PickedInstrument pick{.market = 1};
            qvnhost::SetField(pick.code, each.code);
            Pick(dialog, {pick});
            EXPECT_EQ(ColumnOf(dialog, IDC_BASKET_LIST, 0).back(), each.code);
        }
        ClickButton(dialog, IDCANCEL);
    });
}

TEST_F(IndexTest, SortingPutsUnknownInstrumentsLast)
{
    // Nothing is known of the two instruments of market 9. Their codes stand in descending order,
    // so a sort that also compared them with each other would show.
    Stored().baskets[0] = {{9, "1"}, {1, "600519"}, {0, "000001"}, {9, "0"}, {2, "920185"}};
    InFirstIndex([&](HWND dialog) {
        const auto sorted = [&](int choice) {
            // The answer takes the place of the user's choice; 0 leaves the order as it is. The
            // next sort starts from the order that the last one left.
            m_answers[Op::ChooseConstituentSort] = choice;
            ClickButton(dialog, IDC_BASKET_SORT);
            return ColumnOf(dialog, IDC_BASKET_LIST, 1);
        };
        EXPECT_THAT(sorted(0), ElementsAre("1", "云岭酒业", "南屿银行", "0", "北辰新材"));
        // The unknown ones go to the end and keep their order, 1 before 0.
        EXPECT_THAT(sorted(2), ElementsAre("北辰新材", "南屿银行", "云岭酒业", "1", "0"));
        EXPECT_THAT(sorted(5), ElementsAre("南屿银行", "云岭酒业", "北辰新材", "1", "0"));
        ClickButton(dialog, IDCANCEL);
    });
}

TEST_F(IndexTest, AWeightWhoseTextIsUnchangedKeepsItsDigits)
{
    Stored().baskets[0] = {{1, "600519", 0, 0.004f}, {0, "300750", 0, 1.2345f}, {0, "002594", 0, 1.2345f}};
    InFirstIndex([](HWND dialog) {
        ExpectDialog("组合成份编辑", [](HWND editor) {
            EXPECT_EQ(TextOfItem(editor, IDC_CONSTITUENT_TEXT), "1,600519,0.00\r\n0,300750,1.23\r\n0,002594,1.23\r\n");
            // A 1 with 39 zeros is beyond the largest float, about 3.4e38. The refusal leaves the
            // editor open for the second text.
            SetText(editor, IDC_CONSTITUENT_TEXT, "1,600519,1" + std::string(39, '0'));
            ExpectMessageBox("权重值太大");
            ClickButton(editor, IDOK);
            // A weight is a plain decimal number: the exponent is not read.
            SetText(editor, IDC_CONSTITUENT_TEXT, "0,300750,1.23\r\n1,600519,0.00\r\n0,002594,1.230e3");
            ClickButton(editor, IDOK);
        });
        ClickButton(dialog, IDC_BASKET_EDIT);
        // Row 1 is 600519 since the lines were reordered. OK on the untouched text keeps 0.004,
        // although the 0.00 shown would not count as a positive weight.
        ExpectDialog("权重设置", [](HWND weight) {
            EXPECT_EQ(TextOfItem(weight, IDC_CONSTITUENT_CAPTION), "云岭酒业(600519)当前权重为0.00");
            ClickButton(weight, IDOK);
        });
        DoubleClickRow(dialog, IDC_BASKET_LIST, 1);
        ClickButton(dialog, IDOK);
    });
    // Old weights are found by instrument, not by line. 300750 still reads 1.23 and keeps 1.2345,
    // and 600519 keeps 0.004. The text for 002594 differs from the 1.23 shown, so it is read
    // afresh, up to the exponent, as 1.23.
    EXPECT_THAT(StoredWeights(), ElementsAre(1.2345f, 0.004f, 1.23f));
}

TEST_F(IndexTest, TheWeightDialogTakesOnlyPositiveNumbersAndOnlyForCustomWeights)
{
    InFirstIndex([](HWND dialog) {
        ExpectDialog("权重设置", [](HWND weight) {
            // 0.00001 counts as zero, while 0.0001 is accepted below. The box stays open after a
            // refusal, so the cases can follow one another.
            const std::pair<std::string, const char*> refused[] = {{"", "请输入新的权重数据"},
                                                                   {"-1", "除数字以外"},
                                                                   {"0.00001", "必须要大于0"},
                                                                   {std::string(40, '9'), "权重值太大"}};
            for (const auto& [text, message] : refused)
            {
                SetText(weight, IDC_CONSTITUENT_TEXT, text);
                ExpectMessageBox(message);
                ClickButton(weight, IDOK);
            }
            SetText(weight, IDC_CONSTITUENT_TEXT, "0.0001");
            ClickButton(weight, IDOK);
        });
        DoubleClickRow(dialog, IDC_BASKET_LIST, 0);

        // This type does not use custom weights: the weight column shrinks to nothing, and the
        // double-click that follows opens no weight box.
        SelectItem(dialog, IDC_INDEX_WEIGHT_TYPE, 6);
        EXPECT_EQ(ListView_GetColumnWidth(GetDlgItem(dialog, IDC_BASKET_LIST), 2), 0);
        DoubleClickRow(dialog, IDC_BASKET_LIST, 1);
        ClickButton(dialog, IDOK);
    });
    EXPECT_THAT(StoredWeights(), ElementsAre(0.0001f, 2.5f, 2.0f, 1.25f));
}

TEST_F(IndexTest, TheEditorAsksForEachLineByItsMarket)
{
    // For BaseInfo, the host knows only codes that begin with 6.
    host.On(HostDataRequest::BaseInfo, [](const DataCall& call) { return call.code.starts_with("6") ? 1 : -1; });
    InFirstIndex([](HWND dialog) {
        // The blank line and the one without a market are skipped, and 000001 and NONE are dropped
        // as unknown. The second 600001 does not replace the first, whose weight stays 1, and a
        // weight of 0 becomes 1. SMPL is kept although BaseInfo answers -1 for it, so its market
        // is asked about in another way.
        EditAsText(dialog, "1,600001\r\n\r\n600002\r\n1,600001,7\r\n0,000001\r\n1,600003,0\n74,SMPL,3\r\n74,NONE");
        EXPECT_THAT(ColumnOf(dialog, IDC_BASKET_LIST, 0), ElementsAre("600001", "600003", "SMPL"));
        ClickButton(dialog, IDOK);
    });
    EXPECT_THAT(StoredWeights(), ElementsAre(1.0f, 1.0f, 3.0f));
}

TEST_F(IndexTest, WithoutDataTheEditorKeepsEveryLineUpToTheLargestBasket)
{
    // Without the data service no line can be looked up, so none may be dropped as unknown.
    host.Connect(*dll, {.data = false});
    std::string lines;
    // 132767 - 100001 + 1 = 32767 lines, the most that the 16-bit count of a record can hold.
    for (int code = 100001; code <= 132767; ++code)
        lines += "0," + std::to_string(code) + "\r\n";
    InFirstIndex([&](HWND dialog) {
        ExpectDialog("组合成份编辑", [&](HWND editor) {
            SetText(editor, IDC_CONSTITUENT_TEXT, lines);
            // Adds one line too many. The editor still accepts it; the refusal comes from the
            // index dialog, and a second edit puts it right.
            SendDlgItemMessageA(editor, IDC_CONSTITUENT_TEXT, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("1,1\r\n"));
            ClickButton(editor, IDOK);
        });
        ClickButton(dialog, IDC_BASKET_EDIT);
        EXPECT_THAT(RefusalOf(dialog), HasSubstr("32767"));
        EditAsText(dialog, lines);
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(Stored().baskets[0].size(), 32767u);
    EXPECT_EQ(+Stored().indexes[0].constituentCount, 32767);
}

TEST_F(IndexTest, TheConstituentsHandedOverAreBoundedByTheirCapacityAndByWhatARecordCounts)
{
    constexpr int kMostCounted = 32767;
    // The code of an element is its index, so the last code kept tells where the list was cut.
    const auto CodeOf = [](std::size_t index) { return qvnhost::Format("%06zu", index); };
    host.Connect(*dll, {.data = false});
    LocalIndexStockList claimed{};
    host.On(HostServiceRequest::CustomInstruments, [&](const ServiceCall& call) {
        // Other calls go to the store as usual, so the edited index can be read and written.
        if (call.sub != static_cast<int>(Op::IndexConstituents))
            return m_store.Answer(call);
        // The library frees the array, as one that it was given.
        auto* const stocks = static_cast<LocalIndexStock*>(std::calloc(kMostCounted, sizeof(LocalIndexStock)));
        // The array has kMostCounted elements whatever the claimed numbers say, so reading past
        // that would leave the allocation.
        for (std::size_t i = 0; i < kMostCounted; ++i)
            qvnhost::SetField(stocks[i].code, CodeOf(i));
        claimed.stocks = stocks;
        *static_cast<LocalIndexStockList*>(call.out) = claimed;
        return 1;
    });
    // A positive capacity limits the count: 5 in 3 gives 3. A capacity of zero or less sets no
    // limit, and then, as with 40,000 in 50,000, the most that a record counts does. A negative
    // count gives an empty basket.
    const struct
    {
        std::int32_t count;
        std::int32_t capacity;
        std::size_t kept;
    } cases[] = {{3'000'000, 0, kMostCounted},
                 {70'000, -1, kMostCounted},
                 {40'000, 50'000, kMostCounted},
                 {5, 3, 3},
                 {-4, 0, 0}};
    for (const auto& each : cases)
    {
        claimed.count = each.count;
        claimed.capacity = each.capacity;
        InFirstIndex([&](HWND dialog) {
            // An empty basket cannot be accepted, so this case ends with Cancel and has nothing
            // stored to compare.
            if (each.kept == 0)
            {
                EXPECT_EQ(RefusalOf(dialog), "无成份股,请作调节.");
            }
            ClickButton(dialog, each.kept ? IDOK : IDCANCEL);
        });
        if (each.kept)
        {
            EXPECT_EQ(Stored().baskets[0].size(), each.kept) << each.count << " in " << each.capacity;
            EXPECT_EQ(qvnhost::FieldText(Stored().baskets[0].back().code), CodeOf(each.kept - 1));
        }
    }
}
