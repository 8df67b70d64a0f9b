#pragma once

#include <windows.h>

#include <stdexcept>

/// A failure that abandons the running message handler or export.
class CException : public std::runtime_error
{
public:
    CException(HRESULT code, const char* what) : std::runtime_error(what), m_code(code) {}

    HRESULT GetCode() const { return m_code; }

private:
    HRESULT m_code;
};

namespace framework
{
/// Tells the debugger about the exception being handled. Call it only from a catch block.
void ReportCurrentException() noexcept;

/// Runs `body` where no exception may pass: an export, a window procedure, a hook, a COM method or a thread.
template <class Result, class Body>
Result Guarded(Result onException, Body&& body) noexcept
{
    try
    {
        return body();
    }
    catch (...)
    {
        ReportCurrentException();
        return onException;
    }
}

template <class Body>
void Guarded(Body&& body) noexcept
{
    Guarded(false, [&] {
        body();
        return true;
    });
}
} // namespace framework
