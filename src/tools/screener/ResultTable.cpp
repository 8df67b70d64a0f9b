/*
 * Defines the columns once for both the list and the export, so that the two show the same cells
 * in the same order. A column either names a figure, which CellOf scales and formats, or has a
 * function that makes its text from the company and the name tables. FormatExport joins the titles
 * and then the cells of each company into lines.
 */
#include "screener/ResultTable.h"

#include "list/ListTable.h"

namespace
{
using Company = const SbCompanyRecord&;
using Names = const NameTables&;

// Indexed by the value of TradeMode, so the order must follow that enumeration; the empty first
// name is for Unknown.
constexpr const char* kTradeModeNames[] = {"", "连竞", "做市", "集竞", "其它"};
constexpr const char* kLineEnd = "\r\n";

CString FormatExportCell(bool forSpreadsheet, const CString& text)
{
    const CString plain = WithoutSeparators(text);
    // The tab is added last, and also after the final cell, so each line ends with a tab before
    // its line end.
    return (forSpreadsheet ? AsTextFormula(plain) : plain) + '\t';
}
} // namespace

// A null text function is what marks a column as numeric. The empty figure of the other columns
// points to no member and must not be read.
constinit const std::array<ResultColumn, 15> kResultColumns = {{
    {"代码", {}, [](Company company, Names) { return company.instrument.code; }},
    {"简称", {}, [](Company company, Names) { return company.name; }},
    {"挂牌日期", {}, [](Company company, Names) { return CString(std::to_string(company.listingDate)); }},
    {"价格", figures::kPrice},
    {"总市值(亿)", figures::kMarketValue},
    {"总股本(万)", figures::kTotalShares},
    {"总资产(万)", figures::kTotalAssets},
    {"净资产(万)", figures::kNetAssets},
    {"营业收入(万)", figures::kRevenue},
    {"净利润(万)", figures::kNetProfit},
    {"总金额(万)", figures::kAmount},
    {"换手率(%)", figures::kTurnoverRate},
    {"交易方式", {}, [](Company company, Names) { return CString(kTradeModeNames[int(company.tradeMode)]); }},
    {"主办券商", {}, [](Company company, Names names) { return LookupName(names.brokers, company.brokerCode); }},
    {"所属行业", {}, [](Company company, Names names) { return LookupName(names.industries, company.industryCode); }},
}};

CString ResultColumn::CellOf(const SbCompanyRecord& company, const NameTables& names) const
{
    // 25,000,000 shares with a divisor of 10,000 are shown as "2500.00".
    return IsNumeric() ? WithTwoDecimals(company.*figure.member / figure.divisor) : text(company, names);
}

CString FormatExport(std::span<const SbCompanyRecord> companies, const NameTables& names, bool forSpreadsheet)
{
    CString text;
    for (const ResultColumn& column : kResultColumns)
        text += FormatExportCell(false, column.title);
    text += kLineEnd;
    for (const SbCompanyRecord& company : companies)
    {
        for (const ResultColumn& column : kResultColumns)
            text += FormatExportCell(forSpreadsheet, column.CellOf(company, names));
        text += kLineEnd;
    }
    return text;
}
