/*
 * Compares a run of the stock screener over 10,000 companies with filling a plain list with the
 * same rows. The market is topped up first, then the dialog is driven through its controls, and
 * the rows of a first run become the content of the comparison list.
 */
#include "list/ToolList.h"
#include "screener_ids.h"
#include "services/Catalogue.h"
#include "services/NeeqCompanies.h"
#include "support/Bench.h"

using namespace test;

namespace
{
constexpr int kCompanies = 10000;
// Fewer rounds than the default, as each one screens and refills 10,000 rows.
constexpr int kRounds = 3;

using Rows = std::vector<std::vector<std::string>>;

void Refill(CXListCtrl& list, const Rows& rows)
{
    // Redraw stays off until the rows are in, and the pump at the end lets the list paint within
    // the timed run.
    list.SetRedraw(false);
    list.DeleteAllItems();
    for (int row = 0; row < std::ssize(rows); ++row)
    {
        list.InsertItem(row, rows[row][0].c_str(), 0, kToolListBackground);
        for (int column = 1; column < std::ssize(rows[row]); ++column)
            list.SetItemTextColor(row, column, rows[row][column].c_str(), 0, kToolListBackground);
    }
    list.SetRedraw(true);
    Pump();
}

using ScreenerBench = DllTest;
} // namespace

TEST_F(ScreenerBench, Screen)
{
    host.services.Get<qvnhost::NeeqCompanies>().Start();
    qvnhost::Market& market = host.services.GetMarket();
    // Counting what is there brings the total to 10,000: with 40 present, the codes added run from
    // 870040 to 879999.
    const auto present = std::ranges::count(market.Instruments(), kMarketNeeq, &qvnhost::Instrument::market);
    for (auto i = present; i < kCompanies; ++i)
        market.Add(qvnhost::SampleShare(kMarketNeeq, std::to_string(870000 + i)));

    CWnd parent;
    parent.SubclassWindow(frame);
    CXListCtrl list;
    list.Create(WS_VISIBLE | LVS_REPORT, {0, 0, 1030, 290}, &parent, 1);
    PrepareToolList(list, frame);

    // The handler has to be in place before ShowTool opens the dialog at the end of the case.
    ExpectDialog("新三板公司选股", [&](HWND dialog) {
        // Every company passes, but only after its price has been tested.
        SelectItem(dialog, IDC_SB_PRICE_OP, 1);
        ClickButton(dialog, IDC_SB_RUN);
        const Rows rows = RowsOf(FindById(dialog, IDC_SB_RESULTS));
        EXPECT_EQ(std::ssize(rows), kCompanies);
        // The check above doesn't stop the case, so at(0) is what turns an empty result into an
        // exception.
        for (int column = 0; column < std::ssize(rows.at(0)); ++column)
            list.InsertColumn(column, "title", LVCFMT_CENTER, 50);
        Refill(list, rows);

        // The log is cleared before each screening, off the clock, so that entries from earlier
        // rounds don't pile up.
        bench::Compare(
            "screen 10,000 companies / fill the list", 2.0,
            {[&] { ClickButton(dialog, IDC_SB_RUN); }, [&] { host.ClearLog(); }}, [&] { Refill(list, rows); }, kRounds);
        SendCommand(dialog, IDCANCEL);
    });
    ShowTool(ShowGNType::Screener);
}
