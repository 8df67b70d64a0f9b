/*
 * One table, kRows, describes the rows of controls, and the functions walk or search it, so a row
 * is added or moved there alone. BuildFilters has to run first: it gives the operator lists their
 * entries and a selection, which the other two functions read back. LayoutFilterRow then adapts a
 * single row to its selected operator, and ReadFilterRows turns the rows into filters. Nothing is
 * remembered here between calls; the dialog's controls hold the state.
 */
#include "screener/FilterRows.h"

#include "framework/Number.h"
#include "screener_ids.h"

#include <commctrl.h>

namespace
{
struct FilterRow
{
    int operatorId;
    int lowId;
    int toLabelId;
    int highId;
    int unitLabelId;
    // It also decides how the bounds are read: as text when there is a figure, from a date picker
    // when there is none.
    std::optional<Figure> figure; ///< empty in the row whose bounds are date pickers
};

constexpr FilterRow kRows[] = {
    {IDC_SB_SHARES_OP, IDC_SB_SHARES_LOW, IDC_SB_SHARES_TO, IDC_SB_SHARES_HIGH, IDC_SB_SHARES_UNIT,
     figures::kTotalShares},
    {IDC_SB_ASSETS_OP, IDC_SB_ASSETS_LOW, IDC_SB_ASSETS_TO, IDC_SB_ASSETS_HIGH, IDC_SB_ASSETS_UNIT,
     figures::kTotalAssets},
    {IDC_SB_EQUITY_OP, IDC_SB_EQUITY_LOW, IDC_SB_EQUITY_TO, IDC_SB_EQUITY_HIGH, IDC_SB_EQUITY_UNIT,
     figures::kNetAssets},
    {IDC_SB_PROFIT_OP, IDC_SB_PROFIT_LOW, IDC_SB_PROFIT_TO, IDC_SB_PROFIT_HIGH, IDC_SB_PROFIT_UNIT,
     figures::kNetProfit},
    {IDC_SB_REVENUE_OP, IDC_SB_REVENUE_LOW, IDC_SB_REVENUE_TO, IDC_SB_REVENUE_HIGH, IDC_SB_REVENUE_UNIT,
     figures::kRevenue},
    {IDC_SB_LISTED_OP, IDC_SB_LISTED_LOW, IDC_SB_LISTED_TO, IDC_SB_LISTED_HIGH, IDC_SB_LISTED_UNIT, std::nullopt},
    {IDC_SB_PRICE_OP, IDC_SB_PRICE_LOW, IDC_SB_PRICE_TO, IDC_SB_PRICE_HIGH, IDC_SB_PRICE_UNIT, figures::kPrice},
    {IDC_SB_AMOUNT_OP, IDC_SB_AMOUNT_LOW, IDC_SB_AMOUNT_TO, IDC_SB_AMOUNT_HIGH, IDC_SB_AMOUNT_UNIT, figures::kAmount},
    {IDC_SB_TURNOVER_OP, IDC_SB_TURNOVER_LOW, IDC_SB_TURNOVER_TO, IDC_SB_TURNOVER_HIGH, IDC_SB_TURNOVER_UNIT,
     figures::kTurnoverRate},
    {IDC_SB_VALUE_OP, IDC_SB_VALUE_LOW, IDC_SB_VALUE_TO, IDC_SB_VALUE_HIGH, IDC_SB_VALUE_UNIT, figures::kMarketValue},
};

// The order must match the values of RangeOperator, because OperatorOf casts the index of the
// selected entry straight to that type. For the same reason the lists must keep the order in which
// the names are added.
constexpr const char* kOperatorNames[] = {"无", "大于", "小于", "介于"};
// The quotes make the picker show the hyphens as literal text.
constexpr const char* kDateFormat = "yyyy'-'MM'-'dd";
constexpr WORD kFirstListingMonth = 5;
constexpr int kUnitGap = 10;

RangeOperator OperatorOf(const CWnd& dialog, const FilterRow& row)
{
    // A list without a selection would answer CB_ERR, which is -1 and no operator, so BuildFilters
    // selects an entry in each list before this is called.
    return static_cast<RangeOperator>(dialog.GetDlgItem(row.operatorId)->SendMessage(CB_GETCURSEL));
}

void SetDate(const CWnd& picker, const SYSTEMTIME& date)
{
    picker.SendPointer(DTM_SETFORMATA, 0, kDateFormat);
    picker.SendPointer(DTM_SETSYSTEMTIME, GDT_VALID, &date);
}

/// 0 for no date, and for a text that does not start with a decimal number.
double ReadBound(const CWnd& dialog, const FilterRow& row, int id)
{
    // The bound stays in the unit that the user typed. It is not multiplied by the divisor here;
    // the figure travels with it in the filter.
    if (row.figure)
        return LeadingDecimal(dialog.GetDlgItemText(id));
    SYSTEMTIME date{};
    if (dialog.GetDlgItem(id)->SendPointer(DTM_GETSYSTEMTIME, 0, &date) != GDT_VALID)
        return 0;
    // The date becomes a single number, so that it fits the same double as a typed bound.
    return ToYmd(ToBarDate(date.wYear, date.wMonth, date.wDay));
}

// An empty edit is read as 0 in any case; this makes the bound that will apply visible to the
// user.
void ZeroIfEmpty(CWnd& edit)
{
    if (edit.GetWindowText().IsEmpty())
        edit.SetWindowText("0");
}
} // namespace

void BuildFilters(CWnd& dialog)
{
    const SYSTEMTIME now = CTime::Now().GetAsSystemTime();
    SetDate(*dialog.GetDlgItem(IDC_SB_LISTED_LOW), {.wYear = now.wYear, .wMonth = kFirstListingMonth, .wDay = 1});
    SetDate(*dialog.GetDlgItem(IDC_SB_LISTED_HIGH), now);

    for (const FilterRow& row : kRows)
    {
        const CWnd& list = *dialog.GetDlgItem(row.operatorId);
        for (const char* name : kOperatorNames)
            list.SendPointer(CB_ADDSTRING, 0, name);
        list.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(RangeOperator::None));
        // Selecting by message sends the dialog no CBN_SELCHANGE, so the first layout has to be
        // asked for.
        LayoutFilterRow(dialog, row.operatorId);
    }
}

void LayoutFilterRow(CWnd& dialog, int operatorId)
{
    const FilterRow* const row = std::ranges::find(kRows, operatorId, &FilterRow::operatorId);
    if (row == std::end(kRows))
        return;
    const RangeOperator op = OperatorOf(dialog, *row);
    const bool between = op == RangeOperator::Between;
    CWnd& low = *dialog.GetDlgItem(row->lowId);
    CWnd& high = *dialog.GetDlgItem(row->highId);
    CWnd& unit = *dialog.GetDlgItem(row->unitLabelId);

    const CRect lowRect = low.GetRectInParent();
    // The unit follows the last visible bound. If the low bound ends at 200 and the high one at
    // 300, the unit starts at 310 for "between" and at 210 for any other operator.
    const int lastEdge = between ? high.GetRectInParent().right : lowRect.right;
    unit.MoveWindow(CRect(CPoint(lastEdge + kUnitGap, lowRect.top), {unit.GetWindowRect().Width(), lowRect.Height()}));
    dialog.GetDlgItem(row->toLabelId)->ShowWindow(between ? SW_SHOW : SW_HIDE);
    high.ShowWindow(between ? SW_SHOW : SW_HIDE);
    // Without an operator the low bound stays visible but disabled, whereas the high bound is
    // hidden unless it is needed.
    low.EnableWindow(op != RangeOperator::None);

    // The row of date pickers is left out, as it has no edit to fill.
    if (row->figure && op != RangeOperator::None)
        ZeroIfEmpty(low);
    if (row->figure && between)
        ZeroIfEmpty(high);
}

std::vector<RangeFilter> ReadFilterRows(const CWnd& dialog)
{
    std::vector<RangeFilter> filters;
    for (const FilterRow& row : kRows)
    {
        // Every row yields a filter, even one without an operator, and the high bound is read even
        // while hidden. The reader of the filters must therefore go by the operator before it uses
        // a bound.
        filters.push_back({row.figure, OperatorOf(dialog, row), ReadBound(dialog, row, row.lowId),
                           ReadBound(dialog, row, row.highId)});
    }
    return filters;
}
