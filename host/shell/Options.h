#pragma once

#include <span>
#include <string>
#include <vector>

namespace qvnhost
{

/// The command line; kUsage describes it.
struct Options
{
    std::vector<std::string> open;
    std::string instrument;
    std::string home;
    std::string bars;
    bool dark = true;
    int dpi = 96;
    bool reportReady = false;
    bool list = false;
    bool help = false;
};

extern const char kUsage[];

/// Takes the arguments after the program's name. Throws std::runtime_error for one it does not understand.
Options ParseOptions(std::span<char* const> arguments);

} // namespace qvnhost
