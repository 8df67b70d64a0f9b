#include "framework/Exception.h"

#include <cstdio>

void framework::ReportCurrentException() noexcept
{
    const auto report = [](const char* what) {
        char line[256];
        std::snprintf(line, sizeof line, "QvnRun: exception caught: %s\n", what);
        OutputDebugStringA(line);
    };
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        report(error.what());
    }
    catch (...)
    {
        report("unknown kind");
    }
}
