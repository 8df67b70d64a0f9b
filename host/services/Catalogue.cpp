/*
 * Builds the sample market from a hand-written table and from runs of consecutive codes. What a
 * generated share looks like is drawn from a random generator seeded with its code, so the same
 * code gives the same share each time. Chosen instruments are added first, and their codes are
 * then left out of the runs. Shares from either source get their company figures from
 * SampleFigures, which needs the price and volume to be set.
 */
#include "services/Catalogue.h"

#include "services/Random.h"
#include "services/Text.h"

#include <cmath>
#include <set>

namespace qvnhost
{
namespace
{

using enum InstrumentKind;

constexpr int kSectorCount = 8;
constexpr int kShareLot = 100;

// Holds plain pointers instead of strings so that the table can be constexpr; ToInstrument makes
// the real instrument from it.
struct ChosenInstrument
{
    std::uint16_t market;
    const char* code;
    const char* name;
    InstrumentKind kind;
    float price;
    float volume;
    int decimals;
    SampleTraits traits;
};

// Traits: beta, sector, own deviation, seasonal swing, days since listing, suspensions.
constexpr ChosenInstrument kChosen[] = {
    {1, "999999", "沪市综指", Index, 3386.52f, 4.2e8f, 2, {1.00, 0, 0.002, 0.01}},
    {0, "399001", "深市成指", Index, 10742.18f, 5.6e8f, 2, {1.15, 0, 0.005, 0.01}},
    {0, "399006", "成长板指", Index, 2208.64f, 1.9e8f, 2, {1.20, 2, 0.005}},
    {1, "000300", "大盘300", Index, 3968.07f, 1.7e8f, 2, {1.02, 0, 0.003, 0.01}},
    {1, "000688", "科技50", Index, 1012.35f, 1.1e7f, 2, {1.15, 3, 0.007, 0, 2300}},
    {2, "899050", "京市50", Index, 1164.90f, 9.0e6f, 2, {0.90, 4, 0.013, 0, 1400}},
    {1, "880008", "全市等权", Index, 1725.41f, 9.8e8f, 2, {1.08, 0, 0.005, 0.015}},
    {1, "612345", "示例股份", Share, 23.68f, 186000, 2, {1.10, 1, 0.011, 0.05}},
    {1, "600519", "云岭酒业", Share, 152.40f, 42000, 2, {0.85, 1, 0.010, 0.04}},
    {0, "002594", "远驰汽车", Share, 86.15f, 155000, 2, {1.10, 2, 0.015}},
    {0, "300750", "晴川电池", Share, 118.72f, 238000, 2, {1.25, 2, 0.015, 0, 3000}},
    {1, "688041", "星澜芯片", Share, 64.33f, 204000, 2, {1.30, 3, 0.021, 0, 1500}},
    {2, "920185", "北辰新材", Share, 21.06f, 58000, 2, {0.90, 4, 0.019, 0, 1800, true}},
    {1, "600000", "临江银行", Share, 10.42f, 520000, 2, {0.65, 5, 0.006}},
    {0, "000001", "南屿银行", Share, 11.87f, 910000, 2, {0.75, 5, 0.007}},
    {0, "000002", "栖湖置业", Share, 7.54f, 1240000, 2, {1.05, 6, 0.014, 0, 0, true}},
    {1, "601899", "苍岭黄金", Share, 16.29f, 1380000, 2, {-0.25, 7, 0.013}},
    {0, "301999", "初阳智能", Share, 45.80f, 96000, 2, {1.20, 3, 0.024, 0, 120}},
    {1, "510050", "蓝筹50ETF", Fund, 2.735f, 8.6e6f, 3, {0.92, 0, 0.004}},
    {0, "159915", "成长ETF", Fund, 2.164f, 1.2e7f, 3, {1.20, 2, 0.005}},
    {28, "AP00", "苹果连续", Futures, 7850, 96000, 0, {0.05, 0, 0.013, 0.09}},
    {28, "CF00", "棉花连续", Futures, 13985, 285000, 0, {0.20, 0, 0.009, 0.04}},
    {29, "M00", "豆粕连续", Futures, 2964, 1150000, 0, {0.10, 0, 0.011, 0.07}},
    {30, "CU00", "铜连续", Futures, 76420, 88000, 0, {0.35, 7, 0.006, 0.02}},
    {30, "RB00", "螺纹钢连续", Futures, 3312, 1620000, 0, {0.35, 6, 0.010, 0.05}},
    {30, "AU00", "黄金连续", Futures, 618.46f, 214000, 2, {-0.15, 7, 0.004}},
    {47, "IF00", "股指连续", Futures, 3961.2f, 72000, 1, {1.05, 0, 0.003, 0.01}},
    {66, "SI00", "工业硅连续", Futures, 11240, 176000, 0, {0.25, 2, 0.012, 0.03, 1400}},
    {8, "10008001", "50ETF购2750", Option, 0.0862f, 64000, 4, {3.00, 0, 0.020, 0, 150}},
    {8, "10008002", "50ETF沽2750", Option, 0.0915f, 51000, 4, {-3.00, 0, 0.020, 0, 150}},
    {31, "08801", "港湾控股", Share, 38.65f, 174000, 2, {0.60, 8, 0.015}},
    {74, "SMPL", "远洋软件", Share, 142.37f, 310000, 2, {0.15, 8, 0.016}},
};

// Codes are kept as numbers and padded to six digits later: first code 1 with a count of 600
// stands for 000001 to 000600.
struct CodeRun
{
    std::uint16_t market;
    int firstCode;
    int count;
};

// The runs must not overlap, since generated codes are checked against the chosen ones but not
// against each other. Of these 3,000 codes six are taken by chosen instruments, among them 000300,
// which is an index of another market: the comparison ignores the market.
constexpr CodeRun kGeneratedShares[] = {
    {kMarketShanghai, 600000, 1000}, {kMarketShanghai, 688001, 300}, {kMarketShenzhen, 1, 600},
    {kMarketShenzhen, 2001, 500},    {kMarketShenzhen, 300001, 500}, {kMarketBeijing, 920001, 100},
};

constexpr const char* kNameHeads[] = {"青", "云", "星", "岚", "澄", "朗", "沐", "景", "曜", "栖", "望", "映",
                                      "霁", "砚", "松", "竹", "枫", "屿", "晴", "霄", "汀", "禾", "锦", "翎"};
constexpr const char* kNameTails[] = {"川", "岭", "湾", "原", "泽", "溪", "洲", "帆", "谷", "舟",
                                      "垣", "澜", "桥", "野", "辰", "浦", "峰", "源", "庭", "港"};
// The order matters: SampleShare derives the sector from the position modulo 8. With eight trades
// to a line, those in one column share a sector, such as 食品, 乳业 and 医药 in sector 1. An insertion
// in the middle would shift all that follow.
constexpr const char* kTrades[] = {"食品", "汽车", "电子", "新材", "证券", "建设", "矿业", "软件",
                                   "乳业", "电气", "通信", "化工", "保险", "水泥", "有色", "传媒",
                                   "医药", "能源", "光电", "机械", "物流", "家居", "钢铁", "数据"};

/// The position of one of `choices`.
int Choose(Random& random, std::span<const char* const> choices)
{
    return random.Below(static_cast<int>(choices.size()));
}

// Works backwards from the traded volume, which must be above 0 to give a company any shares. The
// extra 1 in the seed sets this generator apart from the one in SampleShare, so the figures don't
// depend on how many numbers were drawn there.
CompanyFigures SampleFigures(const Instrument& share)
{
    Random random(share.code, 1);
    // The volume is in lots of 100, and a day's trade is taken as 0.5 to 4 % of all shares. For
    // 186,000 lots and a draw of 0.02 that makes 930 million shares.
    const double shares = std::round(share.volume * kShareLot / random.Uniform(0.005, 0.04));
    // The divisor is the ratio of market value to net assets: 930 million shares at 23.68 are
    // worth about 22 billion, and a draw of 2 leaves 11 billion of net assets.
    const double netAssets = shares * share.price / random.Uniform(1, 5);
    const double revenue = netAssets * random.Uniform(0.3, 2);
    // Initialisers in braces are evaluated from left to right, so the order of the draws is fixed.
    // Total assets are at least 1.2 times the net assets, and the profit may be a loss of up to 5
    // % of the revenue.
    return {.shares = static_cast<float>(shares),
            .totalAssets = static_cast<float>(netAssets * random.Uniform(1.2, 3)),
            .netAssets = static_cast<float>(netAssets),
            .revenue = static_cast<float>(revenue),
            .netProfit = static_cast<float>(revenue * random.Uniform(-0.05, 0.2)),
            .tradeMode = kTradeModeContinuous};
}

Instrument ToInstrument(const ChosenInstrument& chosen)
{
    Instrument instrument{chosen.market, chosen.code,   chosen.name,     chosen.kind,
                          chosen.price,  chosen.volume, chosen.decimals, chosen.traits};
    // Indices, funds, futures and options keep the default company record.
    if (instrument.kind == Share)
        instrument.company = SampleFigures(instrument);
    return instrument;
}

} // namespace

// Every draw takes the next number of one sequence. Adding, removing or moving a draw therefore
// changes whatever is drawn after it, for all generated shares.
Instrument SampleShare(std::uint16_t market, const std::string& code)
{
    Random random(code);
    const int trade = Choose(random, kTrades);

    Instrument share{.market = market, .code = code};
    share.name = kNameHeads[Choose(random, kNameHeads)];
    share.name += kNameTails[Choose(random, kNameTails)];
    share.name += kTrades[trade];
    // Drawn on a logarithmic scale, so low prices are more common than high ones, and rounded to
    // cents: from 4.00 up to about 80.34.
    share.price = static_cast<float>(std::round(400 * std::exp(random.Uniform(0, 3))) / 100);
    // In lots, on a logarithmic scale too: from 10,000 up to about 546,000.
    share.volume = static_cast<float>(std::round(10000 * std::exp(random.Uniform(0, 4))));
    // Sectors run from 1 to 8; trade 9, for instance, gives 2. About one share in five gets a
    // listing age, of 60 to 3,059 days, and the others get 0. The age takes a second draw just for
    // those shares, which shifts the draw for suspensions after it.
    share.traits = {.beta = random.Uniform(0.6, 1.4),
                    .sector = 1 + trade % kSectorCount,
                    .ownDeviation = random.Uniform(0.008, 0.02),
                    .seasonalSwing = random.Uniform(0, 0.04),
                    .listedDaysAgo = random.Below(5) == 0 ? 60 + random.Below(3000) : 0,
                    .hasSuspensions = random.Below(6) == 0};
    // Comes last because the figures are computed from the code, price and volume set above.
    share.company = SampleFigures(share);
    return share;
}

std::vector<Instrument> SampleCatalogue()
{
    std::vector<Instrument> instruments;
    std::set<std::string> chosenCodes;
    for (const ChosenInstrument& chosen : kChosen)
    {
        instruments.push_back(ToInstrument(chosen));
        chosenCodes.insert(chosen.code);
    }
    for (const CodeRun& run : kGeneratedShares)
    {
        for (int i = 0; i < run.count; ++i)
        {
            // Padding makes the code comparable with the table: 1 becomes "000001", which is
            // already there as a chosen share and is skipped.
            const std::string code = Format("%06d", run.firstCode + i);
            if (!chosenCodes.contains(code))
                instruments.push_back(SampleShare(run.market, code));
        }
    }
    return instruments;
}

} // namespace qvnhost
