/*
 * Lists in one constant table what the user can start, in menu order. Actions() hands out the
 * whole table, and FindAction looks up a single row by its name. Each row carries a plain function
 * that receives the frame and passes the work on, either directly or through one of the small
 * templates, which bind a value to a general function such as OpenUnit.
 */
#include "shell/Actions.h"

#include "shell/MainFrame.h"
#include "shell/actions/PopupActions.h"
#include "shell/actions/TerminalActions.h"
#include "shell/actions/ToolActions.h"
#include "shell/actions/UnitActions.h"

namespace qvnhost
{
namespace
{

// The type is a template argument because a row stores a plain function pointer, which cannot
// carry a value: Unit<UnitType::Regression> is a function of its own.
template <UnitType Type>
void Unit(MainFrame& frame)
{
    OpenUnit(frame, Type);
}

template <UnitType Type>
void PairUnit(MainFrame& frame)
{
    OpenPairUnit(frame, Type);
}

template <ShowGNType Type>
void Tool(MainFrame& frame)
{
    OpenTool(frame, Type);
}

template <InstrumentPage Page>
void Instruments(MainFrame& frame)
{
    OpenCustomInstruments(frame, Page);
}

// The lambdas capture nothing, since Dark is a template argument, and so convert to the function
// pointers of Action. Of the two rows, exactly one is checked at a time.
template <bool Dark>
constexpr Action SchemeChoice(const char* text)
{
    return {Menu::View, nullptr, text, [](MainFrame& frame) { frame.SetDark(Dark); },
            [](const Terminal& terminal) { return terminal.dark == Dark; }};
}

// Checked only at exactly this DPI, so at 168, for instance, no scale row is checked. The label
// must agree with the number: 120 / 96 is 125%.
template <int Dpi>
constexpr Action ScaleChoice(const char* text)
{
    return {Menu::View, nullptr, text, [](MainFrame& frame) { frame.SetDpi(Dpi); },
            [](const Terminal& terminal) { return terminal.services.Dpi() == Dpi; }};
}

// A row with nothing but its menu is a separator, because its function stays null. Names must be
// unique, as FindAction stops at the first match.
constexpr Action kActions[] = {
    {Menu::Terminal, "terminal", "日线图", ShowPriceChart},
    {Menu::Terminal, "picker", "选择当前品种...", PickCurrentInstrument},
    {Menu::Terminal, "code-input", "输入品种代码...", TypeCurrentInstrument},
    {Menu::Terminal},
    {Menu::Terminal, nullptr, "退出", Quit},

    {Menu::Units, "correlation", "相关性分析", Unit<UnitType::Correlation>},
    {Menu::Units, "regression", "回归分析", Unit<UnitType::Regression>},
    {Menu::Units, "volatility", "历史波动率", Unit<UnitType::Volatility>},
    {Menu::Units},
    {Menu::Units, "correlation-pair", "当前品种与大盘的相关性", PairUnit<UnitType::Correlation>},
    {Menu::Units, "regression-pair", "当前品种对大盘的回归", PairUnit<UnitType::Regression>},
    {Menu::Units},
    {Menu::Units, "term-curve", "商品曲线", Unit<UnitType::TermCurve>},
    {Menu::Units, "seasonal", "季节曲线", Unit<UnitType::Seasonal>},
    {Menu::Units},
    {Menu::Units, "counter-clockwise", "逆时钟曲线", OpenCounterClockwise},
    {Menu::Units},
    {Menu::Units, "option-volatility", "期权波动率", Unit<UnitType::OptionVolatility>},

    {Menu::Tools, "point-figure", "点数图", Tool<ShowGNType::PointFigure>},
    {Menu::Tools},
    {Menu::Tools, "option-model", "期权模型分析", OpenOptionModel},
    {Menu::Tools, nullptr, "切换关联期权", LinkNextOption},
    {Menu::Tools},
    {Menu::Tools, "notepad", "金融记事本", Tool<ShowGNType::Notepad>},
    {Menu::Tools, "notepad-append", "把当前品种记入记事本", AppendToNotepad},
    {Menu::Tools},
    {Menu::Tools, "instruments", "定制品种：本地指数...", Instruments<InstrumentPage::Indexes>},
    {Menu::Tools, "instruments-external", "定制品种：外部品种...", Instruments<InstrumentPage::External>},
    {Menu::Tools, "instruments-delisted", "定制品种：退市品种...", Instruments<InstrumentPage::Delisted>},
    {Menu::Tools},
    {Menu::Tools, "assistant", "选股助手...", AskAssistant},
    {Menu::Tools, "screener", "新三板公司选股...", Tool<ShowGNType::Screener>},
    {Menu::Tools, "file-check", "系统文件检测...", Tool<ShowGNType::FileCheck>},

    {Menu::Popups, "popup", "显示信息浮窗", ShowPopup},
    {Menu::Popups, nullptr, "隐藏信息浮窗", HidePopup},
    {Menu::Popups, nullptr, "删除信息浮窗", DeletePopup},
    {Menu::Popups, nullptr, "读取浮窗的数值和设置", ReadPopup},
    {Menu::Popups},
    {Menu::Popups, "tips", "显示提示气泡", ShowTips},
    {Menu::Popups, nullptr, "删除提示气泡", DeleteTips},

    SchemeChoice<true>("深色"),
    SchemeChoice<false>("浅色"),
    {Menu::View},
    ScaleChoice<96>("100%"),
    ScaleChoice<120>("125%"),
    ScaleChoice<144>("150%"),
    ScaleChoice<192>("200%"),
};

} // namespace

std::span<const Action> Actions()
{
    // The table is static, so the span and the pointers from FindAction stay valid for the whole
    // run.
    return kActions;
}

const Action* FindAction(std::string_view name)
{
    for (const Action& action : kActions)
    {
        // The null test must come first: comparing a null name with a string_view would read
        // through the null pointer. It also passes over separators and unnamed rows.
        if (action.name && action.name == name)
            return &action;
    }
    return nullptr;
}

} // namespace qvnhost
