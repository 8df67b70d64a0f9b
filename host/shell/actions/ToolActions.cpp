#include "shell/actions/ToolActions.h"

#include "services/OptionModel.h"
#include "services/SampleAssistant.h"
#include "services/Text.h"

namespace qvnhost
{
namespace
{

constexpr char kSampleOptionCode[] = "10008001";
constexpr char kSampleQuestion[] = "连续三天上涨且成交量放大的股票";
constexpr int kAskAboutShares = 0;
constexpr int kFirstAnswerCapacity = 256;

} // namespace

void OpenTool(MainFrame& frame, ShowGNType type, void* data, int length)
{
    if (!frame.GetTerminal().library.QVN_ShowGN(type, data, length, nullptr, nullptr, 0))
        frame.ShowStatus("工具没有打开");
}

void OpenCustomInstruments(MainFrame& frame, InstrumentPage page)
{
    OpenTool(frame, ShowGNType::CustomInstruments, frame.WindowObject(), static_cast<int>(page));
}

void OpenOptionModel(MainFrame& frame)
{
    const Terminal& terminal = frame.GetTerminal();
    const Instrument* option = terminal.services.Current();
    if (!option || option->kind != InstrumentKind::Option)
        option = terminal.services.GetMarket().Find(kSampleOptionCode);
    terminal.services.Get<OptionModel>().Link(*option);

    OptionDlgRequest request{.parent = frame.WindowObject(), .market = option->market};
    SetField(request.code, option->code);
    terminal.library.QVN_ShowGN(ShowGNType::OptionModel, &request, sizeof request, nullptr, nullptr, 0);
}

void LinkNextOption(MainFrame& frame)
{
    frame.ShowStatus("关联期权：" + frame.GetTerminal().services.Get<OptionModel>().LinkNext().name);
}

void AppendToNotepad(MainFrame& frame)
{
    const Instrument* instrument = frame.GetTerminal().services.Current();
    if (!instrument)
        return;
    std::string line = Format("%s %s 收盘 %.*f", instrument->name.c_str(), instrument->code.c_str(),
                              instrument->decimals, instrument->price);
    OpenTool(frame, ShowGNType::NotepadAppend, line.data(), static_cast<int>(line.size()));
}

void AskAssistant(MainFrame& frame)
{
    std::string question = kSampleQuestion;
    std::string answer;
    int length = kFirstAnswerCapacity;
    const auto ask = [&](ShowGNType type) {
        answer.resize(length);
        return frame.GetTerminal().library.QVN_ShowGN(type, question.data(), static_cast<int>(question.size()),
                                                      answer.data(), &length, kAskAboutShares) != 0;
    };
    const bool answered =
        ask(ShowGNType::Assistant) || (length > kFirstAnswerCapacity && ask(ShowGNType::AssistantAnswer));
    frame.ShowStatus(answered ? "选股助手：" + SampleAssistant::Summary(answer.substr(0, length)) : "选股助手没有回答");
}

} // namespace qvnhost
