#include "services/InfoFiles.h"

#include "services/Services.h"
#include "services/Text.h"

#include <algorithm>

namespace qvnhost
{
namespace
{

constexpr std::size_t kDaysAYear = 244;

// clang-format off
enum RowType { kOneLine = 1, kTwoLines, kFourLines, kLeftHalf, kRightHalf, kRightValue };
enum Color { kPlain = 1, kRed, kGreen, kPurple, kBlue };
// clang-format on

struct Row
{
    const char* label;
    std::string value;
    RowType type;
    Color color = kPlain;
};

/// `bars` is not empty.
std::vector<Row> QuoteRows(std::span<const BarRecord> bars, int decimals)
{
    const BarRecord& last = bars.back();
    const float before = bars.size() > 1 ? bars[bars.size() - 2].close : last.open;
    const auto price = [=](float value) { return Format("%.*f", decimals, value); };
    const auto color = [=](float value) { return value >= before ? kRed : kGreen; };
    const auto change = [&](float from) { return Format("%+.2f%%", from > 0 ? (last.close / from - 1) * 100 : 0); };

    const auto year = bars.last(std::min(bars.size(), kDaysAYear));
    const auto [lowest, highest] = std::ranges::minmax(year, {}, [](const BarRecord& bar) { return bar.close; });
    return {
        {kInfoPriceLabel, price(last.close), kLeftHalf, color(last.close)},
        {"涨幅", change(before), kRightValue, color(last.close)},
        {"今开", price(last.open), kLeftHalf, color(last.open)},
        {"昨收", price(before), kRightHalf},
        {"最高", price(last.high), kLeftHalf, color(last.high)},
        {"最低", price(last.low), kRightHalf, color(last.low)},
        {"成交量", Format("%.0f 手", last.volume), kOneLine, kBlue},
        {"近一年",
         "收盘价最高 " + price(highest.close) + "，最低 " + price(lowest.close) + "，区间涨幅 " +
             change(year.front().close),
         kTwoLines, kPurple},
    };
}

/// No text here needs escaping.
std::string ToJson(std::span<const Row> rows)
{
    std::string json;
    int id = 0;
    for (const Row& row : rows)
    {
        json += json.empty() ? "" : ",\r\n";
        json += Format(R"(  ["%d", "%s", "%s", "%d", "%d"])", ++id, row.label, row.value.c_str(), row.type, row.color);
    }
    return "[{\"data\": [\r\n" + json + "\r\n]}]\r\n";
}

} // namespace

std::string WriteInfoFile(Services& services, const Instrument& instrument)
{
    const std::vector<BarRecord> bars = services.GetMarket().DayBars(instrument);
    std::vector<Row> rows = bars.empty() ? std::vector<Row>() : QuoteRows(bars, instrument.decimals);
    rows.push_back(
        {"说明",
         "以上数字取自演示终端的日线，不构成投资建议。按住浮窗可以拖动，鼠标移入后右侧出现关闭、锁定和设置图标。",
         kFourLines});
    const std::string path = services.Folder().home + "info\\popup.json";
    SaveFile(path, ToJson(rows));
    return path;
}

} // namespace qvnhost
