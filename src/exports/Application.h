#pragma once

#include "framework/Module.h"

class CQvnRunApp : public CWinApp
{
protected:
    bool InitInstance() override;
    int ExitInstance() override;
};

extern CQvnRunApp g_app;

/// The frame of every export: starts the library on first use, and answers 0 rather than let an exception out.
template <class Body>
auto RunExport(Body body) noexcept
{
    const auto started = [&] {
        g_app.EnsureStarted();
        return body();
    };
    if constexpr (std::is_void_v<decltype(body())>)
        framework::Guarded(started);
    else
        return framework::Guarded(0, started);
}
