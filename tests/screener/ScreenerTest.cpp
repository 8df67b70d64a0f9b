#include "screener_ids.h"
#include "services/Answers.h"
#include "support/Support.h"

#include <commctrl.h>

#include <cmath>

using namespace test;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
constexpr int kAbove = 1;
constexpr int kBelow = 2;
constexpr int kBetween = 3;
constexpr int kPriceColumn = 3;
constexpr int kLinkColumn = 4;
constexpr int kTurnoverColumn = 11;

constexpr MarketCodeEntry kCodeTable[] = {{44, "830001", "甲公司"}, {44, "N30002", "no"},     {44, "8Q0003", "no"},
                                          {31, "830004", "no"},     {44, "8305", "乙\"公司"}, {44, "830006", "丙公司"}};

class ScreenerTest : public DllTest
{
protected:
    ScreenerTest()
    {
        WriteBytes(temp / "incon.dat",
                   "#SBHY_TZ\r\n101010|B业\r\n202020|A业\r\n#SBQS_TZ\r\nQS1|一证券\r\nQS2|二证券\r\n");
        qvnhost::Market& market = host.services.GetMarket();
        market.Add({.market = 44,
                    .code = "830001",
                    .price = 12.5f,
                    .volume = 3000,
                    .company = {2e7f, 9e7f, 5e7f, 7e7f, -1234500, 'M', "10101010", "QS1"}});
        market.Add({.market = 44,
                    .code = "8305",
                    .price = 9,
                    .volume = 10,
                    .company = {1e6f, 1e4f, 1e4f, 1e4f, -9e6f, 'B', "202020", "QS1"}});
        market.Add({.market = 44,
                    .code = "830006",
                    .price = 3,
                    .volume = 10,
                    .company = {1e6f, 1e4f, 1e4f, 1e4f, -9e6f, 'X', "909090", "QS2"}});
        host.On(HostDataRequest::MarketCodeTable,
                [](const DataCall& call) { return qvnhost::AnswerTable<MarketCodeTable>(call, kCodeTable); });
        host.On(HostDataRequest::BaseInfo, [this](const DataCall& call) {
            const int result = host.services.Answer(call);
            static_cast<BaseInfo*>(call.buffer)->listingDate = call.code == "830001" ? 20200615 : 20150101;
            return result;
        });
    }

    /// Runs the dialog, with the temporary folder as that of the host's program.
    void Use(const std::function<void()>& user)
    {
        const auto program =
            QVN_INTERCEPT(GetModuleFileNameA, [this](auto real, HMODULE module, LPSTR path, DWORD size) {
                return module ? real(module, path, size) : static_cast<DWORD>((temp / "host.exe").copy(path, size));
            });
        ExpectDialog("新三板公司选股", [&](HWND opened) {
            dialog = opened;
            results = FindById(dialog, IDC_SB_RESULTS);
            user();
            if (IsWindow(dialog))
                SendCommand(dialog, IDCANCEL);
        });
        EXPECT_EQ(ShowTool(ShowGNType::Screener), 1);
    }

    std::vector<std::string> Codes() const
    {
        std::vector<std::string> codes;
        for (const auto& row : RowsOf(results))
            codes.push_back(row.front());
        return codes;
    }

    std::vector<std::string> Screen() const
    {
        ClickButton(dialog, IDC_SB_RUN);
        return Codes();
    }

    static POINT PointIn(HWND list, int row, int column = 0)
    {
        RECT rect{};
        ListView_GetSubItemRect(list, row, column, LVIR_LABEL, &rect);
        if (IsRectEmpty(&rect))
            ListView_GetItemRect(list, row, &rect, LVIR_ICON);
        return CenterOf(rect);
    }

    void ChooseFromMenu(const char* item) const
    {
        ExpectMenu(item);
        RightClick(results, PointIn(results, 0, 1));
    }

    HWND dialog = nullptr;
    HWND results = nullptr;
};
} // namespace

TEST_F(ScreenerTest, RefreshesAndListsTheCompaniesWithTheirFigures)
{
    Use([&] {
        EXPECT_EQ(TextOf(FindById(dialog, IDC_SB_COUNT)), "结果:0/0");
        EXPECT_THAT(Screen(), ElementsAre("830001", "8305", "830006"));
        EXPECT_EQ(TextOf(FindById(dialog, IDC_SB_COUNT)), "结果:3/3");
        EXPECT_THAT(RowsOf(results).at(0),
                    ElementsAre("830001", "甲公司", "20200615", "12.50", "2.50", "2000.00", "9000.00", "5000.00",
                                "7000.00", "-123.45", "375.00", "1.50", "做市", "一证券", "B业"));
    });
    const auto links = host.Calls(HostCommand::OpenLink);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].bytes, kCommandUrlPrefix + "RefreshAllHq_SB"s);
}

TEST_F(ScreenerTest, MissingFiguresFallBackAndNonsenseIsNotShown)
{
    Use([&] {
        Screen();
        host.On(HostDataRequest::BaseInfo, [](const DataCall&) { return 0; });
        host.On(HostDataRequest::QuoteRecord, [](const DataCall& call) {
            const float close = call.code == "8305" ? 3.5f : 0;
            return qvnhost::AnswerRecord(call, QuoteRecord{.previousClose = close, .price = NAN, .amount = INFINITY});
        });
        Screen();
        const auto rows = RowsOf(results);
        EXPECT_EQ(rows.at(0)[kPriceColumn], "12.50");
        EXPECT_EQ(rows.at(0)[kTurnoverColumn], "1.50");
        EXPECT_EQ(rows.at(0)[kTurnoverColumn - 1], "0.00");
        EXPECT_EQ(rows.at(1)[kPriceColumn], "3.50");
    });
}

TEST_F(ScreenerTest, EachRowFiltersItsOwnFigure)
{
    const struct
    {
        int op, low, high;
        double figure;
    } rows[] = {
        {IDC_SB_SHARES_OP, IDC_SB_SHARES_LOW, IDC_SB_SHARES_HIGH, 2000},
        {IDC_SB_ASSETS_OP, IDC_SB_ASSETS_LOW, IDC_SB_ASSETS_HIGH, 9000},
        {IDC_SB_EQUITY_OP, IDC_SB_EQUITY_LOW, IDC_SB_EQUITY_HIGH, 5000},
        {IDC_SB_PROFIT_OP, IDC_SB_PROFIT_LOW, IDC_SB_PROFIT_HIGH, -123.45},
        {IDC_SB_REVENUE_OP, IDC_SB_REVENUE_LOW, IDC_SB_REVENUE_HIGH, 7000},
        {IDC_SB_PRICE_OP, IDC_SB_PRICE_LOW, IDC_SB_PRICE_HIGH, 12.5},
        {IDC_SB_AMOUNT_OP, IDC_SB_AMOUNT_LOW, IDC_SB_AMOUNT_HIGH, 375},
        {IDC_SB_TURNOVER_OP, IDC_SB_TURNOVER_LOW, IDC_SB_TURNOVER_HIGH, 1.5},
        {IDC_SB_VALUE_OP, IDC_SB_VALUE_LOW, IDC_SB_VALUE_HIGH, 2.5},
    };
    Use([&] {
        for (const auto& row : rows)
        {
            SelectItem(dialog, row.op, kBetween);
            SetText(dialog, row.low, std::to_string(row.figure - 0.01));
            SetText(dialog, row.high, std::to_string(row.figure + 0.01));
            EXPECT_THAT(Screen(), ElementsAre("830001")) << row.op;
            SelectItem(dialog, row.op, 0);
        }

        const SYSTEMTIME day{.wYear = 2015, .wMonth = 1, .wDay = 1};
        DateTime_SetSystemtime(FindById(dialog, IDC_SB_LISTED_LOW), GDT_VALID, &day);
        SelectItem(dialog, IDC_SB_LISTED_OP, kBelow);
        EXPECT_THAT(Screen(), ElementsAre("8305", "830006"));
        SelectItem(dialog, IDC_SB_LISTED_OP, kBetween);
        EXPECT_THAT(Screen(), ElementsAre("830001"));
    });
}

TEST_F(ScreenerTest, IndustriesBrokersAndModesNarrowTheResult)
{
    Use([&] {
        const HWND brokers = FindById(dialog, IDC_SB_BROKERS);
        const HWND industries = FindById(dialog, IDC_SB_INDUSTRIES);
        const LVFINDINFOA first{.flags = LVFI_STRING, .psz = "一证券"};
        Click(brokers, PointIn(brokers, ListView_FindItem(brokers, -1, &first)));
        EXPECT_THAT(Screen(), ElementsAre("830001", "8305"));

        // Sorted by name, the second entry is the first of the file.
        Click(industries, PointIn(industries, 1));
        EXPECT_THAT(Screen(), ElementsAre("830001"));
        PressKey(industries, VK_SPACE);
        PressKey(brokers, VK_SPACE);

        for (const int box : {IDC_SB_MARKET_MAKING, IDC_SB_CONTINUOUS, IDC_SB_CALL_AUCTION})
            ClickButton(dialog, box);
        EXPECT_THAT(Screen(), ElementsAre("830006"));
        ClickButton(dialog, IDC_SB_OTHER_MODE);
        EXPECT_EQ(Screen().size(), 3u);
    });
}

TEST_F(ScreenerTest, ARowShowsTheBoundsItNeedsAndTakesOnlyNumbers)
{
    Use([&] {
        const HWND low = FindById(dialog, IDC_SB_PRICE_LOW);
        const HWND high = FindById(dialog, IDC_SB_PRICE_HIGH);
        const HWND unit = FindById(dialog, IDC_SB_PRICE_UNIT);
        EXPECT_FALSE(IsWindowEnabled(low));

        SelectItem(dialog, IDC_SB_PRICE_OP, kBetween);
        EXPECT_EQ(TextOf(high), "0");
        EXPECT_EQ(RectIn(unit, dialog).left, RectIn(high, dialog).right + 10);
        SelectItem(dialog, IDC_SB_PRICE_OP, kAbove);
        EXPECT_FALSE(IsWindowVisible(high));
        EXPECT_EQ(RectIn(unit, dialog).left, RectIn(low, dialog).right + 10);

        SetText(dialog, IDC_SB_PRICE_LOW, "");
        TypeText(low, "-1a2..57\b");
        EXPECT_EQ(TextOf(low), "12.5");
        ExpectMessageBox("没有符合条件的记录.\r\n\r\n");
        EXPECT_THAT(Screen(), IsEmpty());
    });
}

TEST_F(ScreenerTest, APastedBoundCountsOnlyItsLeadingPlainDecimal)
{
    const std::vector<std::string> all = {"830001", "8305", "830006"};
    const struct
    {
        const char* low;
        std::vector<std::string> above;
    } cases[] = {
        {"0x10", all}, {"1e1", all}, {"inf", all}, {"nan", all}, {" 9.5元", {"830001"}}, {"-.5", all}, {"12.50", {}},
    };
    Use([&] {
        SelectItem(dialog, IDC_SB_PRICE_OP, kAbove);
        for (const auto& [low, above] : cases)
        {
            SetText(dialog, IDC_SB_PRICE_LOW, low);
            if (above.empty())
                ExpectMessageBox("没有符合条件的记录");
            EXPECT_EQ(Screen(), above) << low;
        }
    });
}

TEST_F(ScreenerTest, OpenAndAddToBlockFollowTheSortedRows)
{
    Use([&] {
        Screen();
        const HWND header = ListView_GetHeader(results);
        Click(header, {PointIn(results, 0, kPriceColumn).x, 5});
        EXPECT_THAT(Codes(), ElementsAre("830006", "8305", "830001"));

        Click(results, PointIn(results, 0, 1));
        DoubleClick(results, PointIn(results, 2, kLinkColumn));
        DoubleClick(results, {20, ClientRectOf(results).bottom - 10});
        ChooseFromMenu("选股结果加入到板块");
    });
    const auto opened = host.Calls(HostCommand::OpenInstrument);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].code, "830001");
    EXPECT_EQ(opened[0].market, 44);
    EXPECT_EQ(host.Calls(HostCommand::AddToBlock).at(0).bytes, ",830006,8305\0\0,830001"s); // 44 is ','
}

TEST_F(ScreenerTest, ExportsAsFormulasOrPlainTextAndReportsAFailure)
{
    const auto exportTo = [&](const std::string& path) {
        ExpectFileDialog(path);
        ExpectShellOpen(path);
        ChooseFromMenu("导出选股结果");
        return ReadBytes(path);
    };
    Use([&] {
        Screen();
        EXPECT_THAT(
            exportTo(temp / "a.txt"),
            testing::StartsWith("代码\t简称\t挂牌日期\t价格\t总市值(亿)\t总股本(万)\t总资产(万)\t净资产(万)\t"
                                "营业收入(万)\t净利润(万)\t总金额(万)\t换手率(%)\t交易方式\t主办券商\t所属行业\t\r\n"
                                "830001\t甲公司\t20200615\t12.50\t2.50\t"));
        const std::string sheet = exportTo(temp / "a.xls");
        EXPECT_THAT(sheet, testing::HasSubstr("\t\r\n=\"8305\"\t=\"乙\"\"公司\"\t"));
        EXPECT_THAT(sheet, testing::EndsWith("=\"其它\"\t=\"二证券\"\t\t\r\n"));

        ExpectFileDialog(temp / "no such folder\\a.xls");
        ExpectMessageBox("导出失败");
        ChooseFromMenu("导出选股结果");
    });
}

TEST_F(ScreenerTest, ACountBeyondTheTableIsClamped)
{
    host.On(HostDataRequest::MarketCodeTable, [](const DataCall& call) {
        const int size = qvnhost::AnswerTable<MarketCodeTable>(call, std::span(kCodeTable, 1));
        if (call.buffer)
            static_cast<MarketCodeTable*>(call.buffer)->count = 0xFFFF;
        return size;
    });
    Use([&] { EXPECT_THAT(Screen(), ElementsAre("830001")); });
}

TEST_F(ScreenerTest, WorksWithoutAHost)
{
    Restart(kNoCallbacks);
    Use([&] {
        ExpectMessageBox("没有符合条件的记录");
        EXPECT_THAT(Screen(), IsEmpty());
    });
}

TEST_F(ScreenerTest, SurvivesItsDestructionDuringTheRefreshAndLeaksNothing)
{
    const auto screenAndPaint = [&] {
        Screen();
        Repaint(dialog);
    };
    Use(screenAndPaint);
    const int objects = GdiObjectCount();
    Use([&] {
        screenAndPaint();
        host.On(HostCommand::OpenLink, [&](const CommandCall&) { return DestroyWindow(dialog); });
        Screen();
    });
    EXPECT_EQ(GdiObjectCount(), objects);
}
