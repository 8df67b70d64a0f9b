/*
 * Fills the market with 3000 small made-up companies and publishes them with their industries and
 * brokers. The constructor adds the companies and registers the code table of the markets above
 * Beijing; Start writes the text file that turns industry and broker codes into names. Companies
 * and file build their codes with the same two functions from positions in the same arrays, so the
 * codes agree only as long as both sides keep using them.
 */
#include "services/NeeqCompanies.h"

#include "services/Answers.h"
#include "services/Catalogue.h"
#include "services/Random.h"
#include "services/Text.h"

namespace qvnhost
{
namespace
{

constexpr int kFirstCode = 830001;
constexpr int kCompanyCount = 3000;

/// Each starts with one of the trades that the names of sample shares end in.
constexpr std::string_view kIndustries[] = {"食品制造", "汽车零部件", "电子元件", "新材料",   "证券服务", "建设工程",
                                            "矿业开采", "软件开发",   "乳业",     "电气设备", "通信设备", "化工",
                                            "保险经纪", "水泥建材",   "有色金属", "传媒",     "医药制造", "能源设备",
                                            "光电器件", "机械",       "物流仓储", "家居用品", "钢铁",     "数据服务"};
constexpr const char* kBrokerNames[] = {"青川", "云岭", "星湾", "岚原", "澄泽", "朗溪", "沐洲", "景帆", "曜谷", "栖舟",
                                        "望垣", "映澜", "霁桥", "砚野", "松辰", "竹浦", "枫峰", "屿源", "晴庭", "霄港"};
// Repeats act as weights: three entries of six give call auction, and one in six gives no trade
// mode at all.
constexpr char kTradeModes[] = {kTradeModeCallAuction,  kTradeModeCallAuction, kTradeModeCallAuction,
                                kTradeModeMarketMaking, kTradeModeContinuous,  '\0'};

// Index 0 gives 101010, index 1 gives 102020 and the last, 23, gives 124240.
std::string IndustryCode(std::ptrdiff_t index)
{
    return Format("%06d", 101010 + 1010 * static_cast<int>(index));
}

std::string BrokerCode(int index)
{
    return Format("QS%03d", index + 1);
}

/// A sample share, shrunk to the size of a small company.
Instrument SampleCompany(const std::string& code)
{
    // Seeded by code and market, so a company comes out the same in each run. The draws below are
    // taken in sequence; adding or moving one changes the values after it.
    Random random(code, kMarketNeeq);
    Instrument share = SampleShare(kMarketNeeq, code);
    CompanyFigures& company = share.company;
    // One factor scales the figures, so their ratios survive apart from rounding. With 1e9 shares
    // and a draw of 5e7 it is 0.05, and net assets of 4e9 become 2e8.
    const auto shrink = static_cast<float>(random.Uniform(2e7, 2e8) / company.shares);
    for (float* figure : {&company.shares, &company.totalAssets, &company.netAssets, &company.revenue,
                          &company.netProfit, &share.volume})
        *figure = std::round(*figure * shrink);
    // From 10 to 3909 days; staying above zero matters, because ListingDay takes zero to mean the
    // full history.
    share.traits.listedDaysAgo = 10 + random.Below(3900);

    // The second half of the name is its trade. A trade without an entry in kIndustries would give
    // a code one past the last in the file.
    const std::string trade = share.name.substr(share.name.size() / 2);
    const auto industry = std::ranges::find_if(kIndustries, [&](auto name) { return name.starts_with(trade); });
    // A company's code is the industry's six digits plus "10", as in 10101010 for the first
    // industry.
    company.industryCode = IndustryCode(industry - kIndustries) + "10";
    company.brokerCode = BrokerCode(random.Below(std::ssize(kBrokerNames)));
    company.tradeMode = kTradeModes[random.Below(std::ssize(kTradeModes))];
    return share;
}

int AnswerMarketCodeTable(const Market& market, const DataCall& call)
{
    std::vector<MarketCodeEntry> entries;
    for (const Instrument& instrument : market.Instruments())
    {
        // Unlike the plain code table, this one accepts codes shorter than the field.
        if (instrument.market <= kMarketBeijing || instrument.code.size() > sizeof(MarketCodeEntry::code))
            continue;
        MarketCodeEntry& entry = entries.emplace_back();
        entry.market = static_cast<std::uint8_t>(instrument.market);
        instrument.code.copy(entry.code, sizeof entry.code);
        SetField(entry.name, instrument.name);
    }
    return AnswerTable<MarketCodeTable>(call, entries);
}

} // namespace

NeeqCompanies::NeeqCompanies(Services& services)
{
    Market& market = services.GetMarket();
    for (int i = 0; i < kCompanyCount; ++i)
        market.Add(SampleCompany(std::to_string(kFirstCode + i)));
    services.Handle(HostDataRequest::MarketCodeTable, std::bind_front(AnswerMarketCodeTable, std::cref(market)));
}

void NeeqCompanies::Start()
{
    std::string text = "#SBHY_TZ\r\n";
    // A section is a header, lines of code and name, and a closing row of hashes. The first broker
    // line is QS001|青川证券.
    for (int i = 0; i < std::ssize(kIndustries); ++i)
        text += IndustryCode(i) + '|' + std::string(kIndustries[i]) + "\r\n";
    text += "######\r\n#SBQS_TZ\r\n";
    for (int i = 0; i < std::ssize(kBrokerNames); ++i)
        text += BrokerCode(i) + '|' + kBrokerNames[i] + "证券\r\n";
    SeedFile(ProgramFolder() + "incon.dat", text + "######\r\n");
}

} // namespace qvnhost
