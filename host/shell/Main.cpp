#include "services/CsvBars.h"
#include "services/SampleAssistant.h"
#include "services/Text.h"
#include "shell/Actions.h"
#include "shell/MainFrame.h"
#include "shell/Options.h"
#include "shell/Report.h"

#include <commctrl.h>
#include <objidl.h>

#include <gdiplus.h>

#include <cstdlib>

namespace qvnhost
{
namespace
{

/// The library draws with GDI+ and leaves starting it to its host.
class GdiPlusSession
{
public:
    GdiPlusSession()
    {
        const Gdiplus::GdiplusStartupInput input;
        if (Gdiplus::GdiplusStartup(&m_token, &input, nullptr) != Gdiplus::Ok)
            throw std::runtime_error("Cannot start GDI+");
    }
    ~GdiPlusSession() { Gdiplus::GdiplusShutdown(m_token); }
    GdiPlusSession(const GdiPlusSession&) = delete;
    GdiPlusSession& operator=(const GdiPlusSession&) = delete;

private:
    ULONG_PTR m_token = 0;
};

std::string ActionNames()
{
    std::string names;
    for (const Action& action : Actions())
    {
        if (action.name)
            names += action.name + std::string("\n");
    }
    return names;
}

/// Loads and reports the user's bars; returns a summary of their problems, or the empty text.
std::string LoadBars(Market& market, const std::string& folder)
{
    const std::vector<std::string> problems = LoadCsvFolder(market, folder);
    if (problems.empty())
        return {};
    std::string report = "Left out of --bars:";
    for (const std::string& problem : problems)
        report += "\n" + problem;
    ReportProblem(report);
    return Format("日线文件有 %zu 处问题：%s", problems.size(), problems.front().c_str());
}

void ChooseInstrument(Services& services, const std::string& code)
{
    const Instrument* instrument = services.GetMarket().Find(code);
    if (!instrument)
        throw std::runtime_error("There is no instrument " + code);
    services.SetCurrent(instrument);
}

void RunMessageLoop()
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void RunTerminal(const Options& options)
{
    InitCommonControls();
    const GdiPlusSession gdiPlus;
    const Library library(ProgramFolder() + "QvnRun.dll");

    Services services(DataFolder::At(options.home.empty() ? ProgramFolder() + "data" : options.home));
    const std::string barProblems = options.bars.empty() ? "" : LoadBars(services.GetMarket(), options.bars);
    if (!options.instrument.empty())
        ChooseInstrument(services, options.instrument);
    services.SetDpi(options.dpi);
    services.Start(); // Changes the current folder, so relative paths have been used by now.

    const DataFolder& folder = services.Folder();
    library.QVN_Init(folder.home.c_str(), folder.user.c_str(), folder.hostIni.c_str());
    services.Connect(library);

    Terminal terminal{library, services, options.dark};
    MainFrame frame(terminal);
    if (!barProblems.empty())
        frame.ShowStatus(barProblems);
    for (const std::string& name : options.open)
        frame.Post(*FindAction(name));
    if (options.reportReady)
        ReportWhenReady(frame.Handle());

    RunMessageLoop();
    // The assistant's replies still to come would reach the library's sinks.
    services.Get<SampleAssistant>().DropPending();
    library.QVN_Uninit();
}

} // namespace
} // namespace qvnhost

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int)
try
{
    using namespace qvnhost;
    const Options options = ParseOptions(std::span(__argv, __argc).subspan(1));
    if (options.help)
        Print(kUsage);
    else if (options.list)
        Print(ActionNames());
    else
        RunTerminal(options);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    qvnhost::ReportProblem(error.what());
    return EXIT_FAILURE;
}
