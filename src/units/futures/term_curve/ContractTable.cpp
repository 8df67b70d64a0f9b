/*
 * Turns a text of comma-separated lines into lists of contracts by variety. LoadContractTable
 * supplies the text, ParseContractTable cuts it into lines, and AddLine picks the fields of each
 * line by one of two layouts.
 */
#include "term_curve/ContractTable.h"

#include "Globals.h"
#include "Instrument.h"
#include "Utilities.h"
#include "WholeFile.h"
#include "framework/Number.h"
#include "qvnrun/DayFiles.h"

namespace
{
constexpr std::size_t kMaxTableBytes = std::size_t{64} << 20;
constexpr std::size_t kMaxLineBytes = 999;

/// Where a line has its fields. Empty fields are not counted.
struct LineForm
{
    std::size_t exchange, code, variety, lastDate, firstDate;
};

constexpr std::size_t kLongFormFields = 10;
constexpr LineForm kLongForm{1, 2, 6, 7, 9};
constexpr LineForm kShortForm{0, 1, 2, 3, 5};

constexpr std::pair<const char*, int> kExchangeMarkets[] = {{"QD", 29}, {"QS", 30}, {"QZ", 28}, {"CZ", 47}, {"QG", 66}};

// A contract of an unknown exchange is still kept, with `kNoMarket` as its market.
int MarketOf(const CString& exchange)
{
    for (const auto& [code, market] : kExchangeMarkets)
    {
        if (exchange == code)
            return market;
    }
    return kNoMarket;
}

void AddLine(ContractTable& table, std::string_view line)
{
    CStringArray fields;
    // Only the first 999 bytes of a line are split; the caller still steps over the whole line.
    SplitString(CString::FromField(line.data(), std::min(line.size(), kMaxLineBytes)), fields, ",", true);
    const LineForm& form = fields.size() == kLongFormFields ? kLongForm : kShortForm;
    // `firstDate` is the highest index in both forms, so this one test covers the other fields
    // too. A new form must keep that order or change the test.
    if (fields.size() <= form.firstDate || fields[form.code].GetLength() > kMaxCodeLength)
        return;
    table[fields[form.variety]].push_back({MarketOf(fields[form.exchange]), fields[form.code],
                                           LeadingInt(fields[form.firstDate]), LeadingInt(fields[form.lastDate])});
}
} // namespace

ContractTable ParseContractTable(std::string_view text)
{
    ContractTable table;
    while (!text.empty())
    {
        // The line break stays on the line: after a closing comma, it is a field of its own.
        const std::string_view line = FirstLine(text);
        AddLine(table, line);
        // Since the line includes its break, even a blank one shortens the text, and the loop
        // ends.
        text.remove_prefix(line.size());
    }
    return table;
}

ContractTable LoadContractTable()
{
    return ParseContractTable(ReadWholeFile(g_userPath + kContractTableFile, kMaxTableBytes).value_or(""));
}
