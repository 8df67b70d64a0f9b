/// Stands a lambda in for a Windows function, for the calls that the test program, QvnRun.dll and Nexil64.dll make:
///
///     const auto diskFull = QVN_INTERCEPT(MoveFileExA, [&](auto real, LPCSTR from, LPCSTR to, DWORD flags) {
///         return ++calls == failingCall ? FALSE : real(from, to, flags);
///     });
///
/// It holds while the object lives, on every thread, also for a DLL that is loaded later. Name the function as it is
/// imported, with its A or W. Of several on one function the newest is called, and its `real` is the one before.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

#define QVN_INTERCEPT(function, ...) test::Interception<#function, decltype(function)>(__VA_ARGS__)

namespace test
{

/// For the rest of the process, points our modules' imports of `name` at `thunk`. `real` gets the true function.
void RedirectImport(const char* name, void* thunk, void** real);

/// Applies all redirections to the modules that have been loaded since.
void RedirectNewModules();

template <size_t Size>
struct FunctionName
{
    constexpr FunctionName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    char text[Size];
};

template <FunctionName Name, typename Signature>
class Interception;

template <FunctionName Name, typename Result, typename... Args>
class Interception<Name, Result(Args...)>
{
public:
    using Real = std::function<Result(Args...)>;
    using Handler = std::function<Result(const Real&, Args...)>;

    explicit Interception(Handler handler) : m_handler(std::move(handler))
    {
        RedirectImport(Name.text, reinterpret_cast<void*>(&Thunk), &s_real);
        Active().push_back(this);
    }
    ~Interception() { std::erase(Active(), this); }

    Interception(const Interception&) = delete;
    Interception& operator=(const Interception&) = delete;

private:
    /// Never destroyed: the thunk is still called while the process ends.
    static std::vector<Interception*>& Active()
    {
        static auto* const active = new std::vector<Interception*>;
        return *active;
    }

    static Result Thunk(Args... args) { return Call(Active().size(), args...); }

    static Result Call(size_t depth, Args... args)
    {
        if (depth == 0)
            return reinterpret_cast<Result (*)(Args...)>(s_real)(args...);
        return Active()[depth - 1]->m_handler([depth](Args... next) { return Call(depth - 1, next...); }, args...);
    }

    static inline void* s_real = nullptr;
    Handler m_handler;
};

} // namespace test
