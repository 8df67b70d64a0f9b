#include "services/FuturesMarkets.h"

#include "qvnrun/DayFiles.h"
#include "services/Random.h"
#include "services/SampleBars.h"
#include "services/Text.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace qvnhost
{
namespace
{

namespace chrono = std::chrono;

/// Beside the contract table, it says that the table and the day files are samples.
constexpr char kSampleMarkFile[] = "hq_cache\\code2new.sample";

constexpr int kYearsBack = 6;
constexpr chrono::day kExpiryDay{15};
constexpr double kDaysPerYear = 365.25;

struct Exchange
{
    std::uint16_t market;
    const char* code;
    bool longLines; ///< Which of the table's two line forms its contracts have.
};

constexpr Exchange kFinancial{47, "CZ", true};
constexpr Exchange kZhengzhou{28, "QZ", false};
constexpr Exchange kDalian{29, "QD", false};
constexpr Exchange kShanghai{30, "QS", true};
constexpr Exchange kGuangzhou{66, "QG", true};

struct Variety
{
    Exchange exchange;
    const char* code;
    const char* name;
    float price; ///< Today's, for a variety whose continuous series is not in the catalogue.
    double tick;
    std::string_view months; ///< A mark for each month that has a contract.
};

constexpr std::string_view kEveryMonth = "xxxxxxxxxxxx";
constexpr std::string_view kOddMonths = "x.x.x.x.x.x.";
constexpr std::string_view kQuarters = "..x..x..x..x";

constexpr Variety kVarieties[] = {
    {kFinancial, "IF", "股指", 3961, 0.2, kQuarters},     {kFinancial, "T", "国债", 108, 0.005, kQuarters},
    {kZhengzhou, "AP", "苹果", 7850, 1, "x.xxx....xxx"},  {kZhengzhou, "CF", "棉花", 13985, 5, kOddMonths},
    {kZhengzhou, "SR", "白糖", 5920, 1, kOddMonths},      {kZhengzhou, "MA", "甲醇", 2480, 1, kEveryMonth},
    {kDalian, "M", "豆粕", 2964, 1, "x.x.x.xxx.xx"},      {kDalian, "C", "玉米", 2260, 1, kOddMonths},
    {kDalian, "I", "铁矿石", 785, 0.5, kEveryMonth},      {kShanghai, "CU", "铜", 76420, 10, kEveryMonth},
    {kShanghai, "AL", "铝", 20150, 5, kEveryMonth},       {kShanghai, "RB", "螺纹钢", 3312, 1, kEveryMonth},
    {kShanghai, "AU", "黄金", 618, 0.02, ".x.x.x.x.x.x"}, {kShanghai, "RU", "橡胶", 16840, 5, "x.xxxxxxxxx."},
    {kGuangzhou, "SI", "工业硅", 11240, 5, kEveryMonth},  {kGuangzhou, "LC", "碳酸锂", 78300, 20, kEveryMonth},
};

/// It trades for the year up to the middle of its month.
struct Contract
{
    std::string code;
    Day first;
    Day last;
};

std::vector<Contract> ContractsOf(const Variety& variety, Day today)
{
    std::vector<Contract> contracts;
    for (auto month = (chrono::year_month_day(today).year() - chrono::years{kYearsBack}) / chrono::January;;
         month += chrono::months{1})
    {
        const Day first = Day((month - chrono::years{1}) / kExpiryDay) + chrono::days{1};
        if (first > today)
            return contracts;
        const unsigned number{month.month()};
        if (variety.months[number - 1] != '.')
            contracts.push_back(
                {Format("%s%02d%02u", variety.code, int{month.year()} % 100, number), first, month / kExpiryDay});
    }
}

std::string TableLine(const Variety& variety, const Contract& contract)
{
    const char* exchange = variety.exchange.code;
    const char* code = contract.code.c_str();
    const int first = ToYmd(ToBarDate(contract.first));
    const int last = ToYmd(ToBarDate(contract.last));
    if (variety.exchange.longLines)
        return Format("1,%s,%s,%s,0,0,%s,%d,%d,%d\r\n", exchange, code, variety.code, variety.name, last, last, first);
    return Format("%s,%s,%s,%d,%d,%d\r\n", exchange, code, variety.name, last, last, first);
}

std::vector<BarRecord> ContinuousBars(const Market& market, const Variety& variety)
{
    const std::string code = std::string(variety.code) + "00";
    if (const Instrument* known = market.Find(code, variety.exchange.market))
        return market.DayBars(*known);
    const Instrument unlisted{.code = code, .price = variety.price, .traits = {.beta = 0.2, .seasonalSwing = 0.04}};
    return SampleDayBars(unlisted, market.LastDay());
}

/// A contract's price over that of the continuous series: a slope that swings between contango and backwardation,
/// and a premium for the season of delivery. Both fade as delivery comes near.
double Premium(const Variety& variety, const Contract& contract, Day day)
{
    const double phase = Random(variety.code).Uniform();
    const auto wave = [phase](Day at, double period) {
        return std::sin(2 * std::numbers::pi * (static_cast<double>(at.time_since_epoch().count()) / period + phase));
    };
    const double yearsLeft = static_cast<double>((contract.last - day).count()) / kDaysPerYear;
    const double noise = 0.001 * Random(contract.code, day.time_since_epoch().count()).Normal();
    return std::exp(yearsLeft * (0.02 + 0.06 * wave(day, 700) + 0.015 * wave(contract.last, kDaysPerYear)) + noise);
}

std::vector<DayFileRecord> DayRecords(const Variety& variety, const Contract& contract, std::span<const BarRecord> bars)
{
    std::vector<DayFileRecord> records;
    for (const BarRecord& bar : bars)
    {
        const Day day = ToDay(bar.date);
        if (day < contract.first || day > contract.last)
            continue;
        const auto price = [&, premium = Premium(variety, contract, day)](double continuous) {
            return static_cast<float>(std::round(continuous * premium / variety.tick) * variety.tick);
        };
        records.push_back({.date = static_cast<std::uint32_t>(ToYmd(bar.date)),
                           .high = price(bar.high),
                           .low = price(bar.low),
                           .close = price(bar.close),
                           .settlement = price((bar.high + bar.low + bar.close) / 3)});
    }
    return records;
}

/// They are made again by the next run, so they are not worth a flush each.
void WriteDayFiles(const Market& market, const std::string& home, const Variety& variety)
{
    const std::vector<BarRecord> bars = ContinuousBars(market, variety);
    for (const Contract& contract : ContractsOf(variety, market.LastDay()))
    {
        const std::string path = home + Format(kDayFilePathFormat, variety.exchange.market, contract.code.c_str());
        const std::vector<DayFileRecord> records = DayRecords(variety, contract, bars);
        CreateFolders(path);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(records.data()), std::ssize(records) * sizeof(DayFileRecord));
    }
}

int AnswerVarieties(const DataCall& call)
{
    const std::size_t count = call.buffer ? std::min<std::size_t>(call.count, std::size(kVarieties)) : 0;
    for (std::size_t i = 0; i < count; ++i)
    {
        FuturesVariety& record = static_cast<FuturesVariety*>(call.buffer)[i];
        record.market = kVarieties[i].exchange.market;
        SetField(record.code, kVarieties[i].code);
        SetField(record.name, kVarieties[i].name);
    }
    return static_cast<int>(count);
}

} // namespace

FuturesMarkets::FuturesMarkets(Services& services) : m_services(services)
{
    services.Handle(HostDataRequest::FuturesVarieties, AnswerVarieties);
}

void FuturesMarkets::Start()
{
    const std::string& user = m_services.Folder().user;
    m_ownsFiles = FileExists(user + kSampleMarkFile) || !FileExists(user + kContractTableFile);
    if (!m_ownsFiles)
        return;

    std::string table;
    for (const Variety& variety : kVarieties)
    {
        for (const Contract& contract : ContractsOf(variety, m_services.GetMarket().LastDay()))
            table += TableLine(variety, contract);
    }
    SeedFile(user + kSampleMarkFile,
             "Delete this file to keep QvnHost from replacing the table and the day files.\r\n");
    SaveFile(user + kContractTableFile, table);
}

void FuturesMarkets::Prepare(std::span<const WideCodeEntry> contracts)
{
    if (!m_ownsFiles)
        return;
    for (const WideCodeEntry& contract : contracts)
    {
        const std::string code = FieldText(contract.code);
        const std::string letters = code.substr(0, code.find_first_of("0123456789"));
        const auto variety = std::ranges::find(kVarieties, letters, &Variety::code);
        if (variety != std::end(kVarieties) && m_writtenVarieties.insert(letters).second)
            WriteDayFiles(m_services.GetMarket(), m_services.Folder().home, *variety);
    }
}

} // namespace qvnhost
