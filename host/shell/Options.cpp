#include "shell/Options.h"

#include "shell/Actions.h"

#include <cstdlib>
#include <stdexcept>

namespace qvnhost
{

const char kUsage[] = R"(QvnHost: a small terminal that loads QvnRun.dll

  --open NAME          opens a unit or a tool; may be repeated
  --list               prints the names that --open takes
  --scheme dark|light  chooses the colours
  --dpi 96..384        chooses the display scale
  --instrument CODE    chooses the current instrument
  --home DIR           keeps settings and sample files in DIR, not in "data" beside the program
  --bars DIR           takes day bars from DIR's files CODE.csv or MARKET#CODE.csv,
                       whose lines are date,open,high,low,close,volume
  --report-ready       prints "ready LEFT TOP RIGHT BOTTOM", the place of the opened windows, once they are idle
)";

namespace
{

constexpr int kLeastDpi = 96;
constexpr int kMostDpi = 384;

std::string ParseActionName(const std::string& name)
{
    if (!FindAction(name))
        throw std::runtime_error("There is no \"" + name + "\" to open; see --list");
    return name;
}

bool ParseIsDark(const std::string& scheme)
{
    if (scheme != "dark" && scheme != "light")
        throw std::runtime_error("--scheme is dark or light");
    return scheme == "dark";
}

int ParseDpi(const std::string& text)
{
    char* end = nullptr;
    const long dpi = std::strtol(text.c_str(), &end, 10);
    if (*end || dpi < kLeastDpi || dpi > kMostDpi)
        throw std::runtime_error("--dpi is a number from 96 to 384");
    return dpi;
}

} // namespace

Options ParseOptions(std::span<char* const> arguments)
{
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const std::string option = *next++;
        const auto value = [&]() -> std::string {
            if (next == arguments.end())
                throw std::runtime_error(option + " needs a value");
            return *next++;
        };

        if (option == "--open")
            options.open.push_back(ParseActionName(value()));
        else if (option == "--scheme")
            options.dark = ParseIsDark(value());
        else if (option == "--dpi")
            options.dpi = ParseDpi(value());
        else if (option == "--instrument")
            options.instrument = value();
        else if (option == "--home")
            options.home = value();
        else if (option == "--bars")
            options.bars = value();
        else if (option == "--report-ready")
            options.reportReady = true;
        else if (option == "--list")
            options.list = true;
        else if (option == "--help")
            options.help = true;
        else
            throw std::runtime_error("Unknown option " + option + "; see --help");
    }
    return options;
}

} // namespace qvnhost
