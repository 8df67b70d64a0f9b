#include "shell/actions/PopupActions.h"

#include "services/InfoFiles.h"
#include "services/Text.h"

#include <utility>

namespace qvnhost
{
namespace
{

constexpr int kSlot = 0;
constexpr std::uint64_t kOwnerKey = 1;

struct SampleTip
{
    POINT place; ///< In the main window's client area.
    TipSide side;
    bool hasButton;
    const char* text;
};

constexpr int kPointerOffset = 20;
constexpr SampleTip kSampleTips[] = {
    {{60, 90}, TipSide::Top, false, "这里显示当前品种的名称和代码"},
    {{340, 90}, TipSide::Right, true, "<0>自选股有 </0><1>3 条</1><0>新公告</0>"},
    {{60, 170}, TipSide::Bottom, false, "<0>今日市场\n</0><1>上涨 2816 家</1><0>，</0><2>下跌 1937 家</2>"},
    {{340, 170}, TipSide::Left, false, "<0>隔夜 S&P 500 </0><1>+0.62%</1>"},
};

std::vector<int> g_tipIds;

} // namespace

void ShowPopup(MainFrame& frame)
{
    const Terminal& terminal = frame.GetTerminal();
    const Instrument* instrument = terminal.services.Current();
    if (!instrument)
        return;
    const std::string title = instrument->code + " " + instrument->name;
    const std::string path = WriteInfoFile(terminal.services, *instrument);
    if (!terminal.library.QVN_INFPutFile(kSlot, kOwnerKey, title.c_str(), path.c_str(), terminal.dark ? 0 : 1, 1))
        frame.ShowStatus("信息浮窗没有打开");
}

void HidePopup(MainFrame& frame)
{
    frame.GetTerminal().library.QVN_INFShowHide(kSlot, 0, 0);
}

void DeletePopup(MainFrame& frame)
{
    frame.GetTerminal().library.QVN_INFDelete(kSlot);
}

void ReadPopup(MainFrame& frame)
{
    const Terminal& terminal = frame.GetTerminal();
    const Instrument* instrument = terminal.services.Current();
    char price[kSubJsonStrSize] = "";
    if (instrument)
        terminal.library.QVN_GetSubJsonStr(kInfoPriceLabel, WriteInfoFile(terminal.services, *instrument).c_str(),
                                           price);
    const auto setting = [&](InfCfgItem item) { return terminal.library.QVN_INFGetCfg(kSlot, item); };
    frame.ShowStatus(Format("%s %s，不透明度 %d，缓慢淡去 %d，全局显示 %d", kInfoPriceLabel, price,
                            setting(InfCfgItem::Trans), setting(InfCfgItem::Slow), setting(InfCfgItem::Show)));
}

void ShowTips(MainFrame& frame)
{
    DeleteTips(frame);
    const Library& library = frame.GetTerminal().library;
    for (const SampleTip& sample : kSampleTips)
    {
        POINT corner = sample.place;
        ClientToScreen(frame.Handle(), &corner);
        TipBlock block{0, corner.x, corner.y, sample.side, kPointerOffset, sample.hasButton};
        SetField(block.text, sample.text);
        g_tipIds.push_back(library.QVN_TipCreate(&block));
        library.QVN_TipShow(g_tipIds.back(), 1);
    }
}

void DeleteTips(MainFrame& frame)
{
    for (const int id : std::exchange(g_tipIds, {}))
        frame.GetTerminal().library.QVN_TipDelete(id);
}

} // namespace qvnhost
