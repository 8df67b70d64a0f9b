#include "services/CustomInstrumentSamples.h"

#include "services/Catalogue.h"
#include "services/Text.h"

namespace qvnhost
{
namespace
{

constexpr int kDelistedShareCount = 60;

Instrument DelistedShare(int number)
{
    const bool shanghai = number >= kDelistedShareCount / 2;
    const int code = (shanghai ? 600600 : 500) + 7 * number;
    return SampleShare(shanghai ? kMarketShanghai : kMarketShenzhen, Format("%06d", code));
}

void AddExternal(CustomInstruments& all, const char* name, const std::string& path)
{
    LocalExternRecord record{.dateFormat = 5, .skipLines = 1, .fieldKind = {1, 2, 3, 4, 5, 6}, .decimals = 3};
    SetField(record.code, Format("397%03zu", all.externals.size() + 1));
    SetField(record.name, name);
    SetField(record.path, path);
    all.externals.push_back(record);
}

void AddDelisted(CustomInstruments& all, const Instrument& share)
{
    LocalPtStkRecord record{.originalMarket = static_cast<std::int16_t>(share.market)};
    SetField(record.code, Format("394%03zu", all.delisted.size() + 1));
    SetField(record.name, share.name);
    SetField(record.originalCode, share.code);
    all.delisted.push_back(record);
}

void AddIndex(CustomInstruments& all, const char* name, const char* description, std::uint16_t weightType,
              std::vector<LocalIndexStock> basket)
{
    LocalIndexRecord record{.state = 1,
                            .constituentCount = static_cast<std::int16_t>(basket.size()),
                            .weightType = weightType,
                            .baseDate = 20200102,
                            .baseValue = 1000,
                            .newStockDays = 5};
    SetField(record.code, Format("393%03zu", all.indexes.size() + 1));
    SetField(record.shortName, name);
    SetField(record.longName, name);
    SetField(record.author, "示例");
    SetField(record.description, description);
    all.indexes.push_back(record);
    all.baskets.push_back(std::move(basket));
}

} // namespace

CustomInstruments SampleCustomInstruments(const std::string& folder)
{
    CustomInstruments all{.flags{.autoCalc = 1}};
    AddIndex(all, "核心资产自选组合", "消费、新能源与港股龙头，按自定义权重计算。", 8,
             {{1, "600519", 0, 3}, {0, "300750", 0, 2.5f}, {0, "002594", 0, 2}, {31, "08801", 0, 1.25f}});
    AddIndex(all, "银行地产", "沪深两市的银行与地产，按流通股本加权。", 0,
             {{1, "600000", 0, 1}, {0, "000001", 0, 1}, {0, "000002", 0, 1}});
    AddIndex(all, "科技等权", "芯片与智能制造，每只成份股的权重相同。", 6, {{1, "688041", 0, 1}, {0, "301999", 0, 1}});
    AddExternal(all, "现货黄金", folder + "gold.txt");
    AddExternal(all, "运价指数", folder + "freight.txt");
    AddExternal(all, "组合净值", folder + "fund.txt");
    for (const int number : {3, 17, 42})
        AddDelisted(all, DelistedShare(number));
    return all;
}

std::string SampleDelistedShares()
{
    std::string text;
    for (int number = 0; number < kDelistedShareCount; ++number)
    {
        const Instrument share = DelistedShare(number);
        text += Format("%d,%s,%s\r\n", share.market, share.code.c_str(), share.name.c_str());
    }
    return text;
}

} // namespace qvnhost
