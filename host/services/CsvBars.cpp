#include "services/CsvBars.h"

#include "services/Files.h"
#include "services/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace qvnhost
{
namespace
{

constexpr std::string_view kExtension = ".csv";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kColumnCount = 6;
constexpr int kFirstYear = 1900;

struct BadLine : std::runtime_error
{
    using runtime_error::runtime_error;
};

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kPadding = " \t\r\"";
    text.remove_prefix(std::min(text.find_first_not_of(kPadding), text.size()));
    return text.substr(0, text.find_last_not_of(kPadding) + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();)
    {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        pieces.push_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

BarDate ParseDate(std::string_view text)
{
    std::vector<std::string_view> parts = Split(text, "-/");
    if (parts.size() == 1 && text.size() == 8)
        parts = {text.substr(0, 4), text.substr(4, 2), text.substr(6)};
    if (parts.size() == 3 && parts[0].size() == 4)
    {
        const int year = ParseNumber<int>(parts[0]).value_or(0);
        const auto date = std::chrono::year{year} / ParseNumber<std::uint8_t>(parts[1]).value_or(0) /
                          ParseNumber<std::uint8_t>(parts[2]).value_or(0);
        if (year >= kFirstYear && date.ok())
            return ToBarDate(date);
    }
    throw BadLine("\"" + std::string(text) + "\" is not a date");
}

float ParseValue(std::string_view text)
{
    const std::optional<float> value = ParseNumber<float>(text);
    if (!value || !std::isfinite(*value))
        throw BadLine("\"" + std::string(text) + "\" is not a number");
    return *value;
}

BarRecord ParseBar(std::string_view line)
{
    const std::vector<std::string_view> columns = Split(line, ",");
    if (columns.size() < kColumnCount)
        throw BadLine("expected date,open,high,low,close,volume");

    BarRecord bar{};
    bar.date = ParseDate(columns[0]);
    bar.open = ParseValue(columns[1]);
    bar.high = ParseValue(columns[2]);
    bar.low = ParseValue(columns[3]);
    bar.close = ParseValue(columns[4]);
    bar.volume = ParseValue(columns[5]);
    if (bar.high < bar.low)
        throw BadLine("the high is below the low");
    if (bar.volume < 0)
        throw BadLine("the volume is negative");
    return bar;
}

bool IsHeading(std::string_view line)
{
    return Split(line, ",").front().find_first_of("0123456789") == std::string_view::npos;
}

/// The instrument that a file's name without its extension stands for; none when no record could hold its code.
std::optional<Instrument> InstrumentOfFile(const Market& market, std::string_view stem)
{
    std::optional<std::uint16_t> number = kAnyMarket;
    if (const std::size_t mark = stem.find('#'); mark != std::string_view::npos)
    {
        number = ParseNumber<std::uint8_t>(stem.substr(0, mark));
        stem.remove_prefix(mark + 1);
    }
    if (!number || stem.empty() || stem.size() >= sizeof(CodeInputReply::code))
        return std::nullopt;

    // Sample names and figures would be misleading beside real bars.
    Instrument instrument{.market = *number, .code = std::string(stem), .name = std::string(stem)};
    if (const Instrument* known = market.Find(stem, *number))
    {
        instrument.market = known->market;
        instrument.kind = known->kind;
        instrument.decimals = known->decimals;
    }
    else if (*number == kAnyMarket)
    {
        instrument.market = stem.starts_with('6') ? kMarketShanghai : kMarketShenzhen;
    }
    return instrument;
}

std::vector<std::string> LoadCsvFile(Market& market, const std::string& folder, const std::string& name)
{
    std::optional<Instrument> instrument = InstrumentOfFile(market, name.substr(0, name.size() - kExtension.size()));
    if (!instrument)
        return {name + ": the name is neither CODE.csv nor MARKET#CODE.csv"};
    std::ifstream file(folder + name, std::ios::binary);
    if (!file)
        return {name + ": cannot be opened"};

    CsvBars csv = ReadCsvBars(file, name);
    if (csv.bars.empty())
        csv.problems.push_back(name + ": has no bars");
    market.Add(std::move(*instrument), std::move(csv.bars));
    return csv.problems;
}

} // namespace

CsvBars ReadCsvBars(std::istream& input, const std::string& fileName)
{
    CsvBars csv;
    std::map<int, BarRecord> barsByDate;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number)
    {
        if (number == 1 && line.starts_with(kByteOrderMark))
            line.erase(0, kByteOrderMark.size());
        if (Trim(line).empty() || (number == 1 && IsHeading(line)))
            continue;
        try
        {
            const BarRecord bar = ParseBar(line);
            if (!barsByDate.emplace(ToYmd(bar.date), bar).second)
                throw BadLine("an earlier line has the same date");
        }
        catch (const BadLine& problem)
        {
            csv.problems.push_back(Format("%s:%d: %s", fileName.c_str(), number, problem.what()));
        }
    }
    for (const auto& [date, bar] : barsByDate)
        csv.bars.push_back(bar);
    return csv;
}

std::vector<std::string> LoadCsvFolder(Market& market, const std::string& folder)
{
    const std::string prefix = FullFolderPath(folder);
    const std::vector<std::string> names = ListFiles(prefix, "*" + std::string(kExtension));
    if (names.empty())
        return {folder + ": no .csv files"};

    std::vector<std::string> problems;
    for (const std::string& name : names)
        std::ranges::move(LoadCsvFile(market, prefix, name), std::back_inserter(problems));
    return problems;
}

} // namespace qvnhost
