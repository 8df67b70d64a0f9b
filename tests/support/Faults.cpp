#include "support/Faults.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace test
{
namespace
{

constexpr int kMaxFrames = 24;
constexpr ULONG kStackForReport = 64 * 1024;
/// Where the program's modules can lie.
constexpr DWORD64 kLowestCode = 0x10000;
constexpr DWORD64 kHighestCode = 0x7FFFFFFF0000;
/// How far up the stack a fault outside every module is looked for callers.
constexpr int kStackWordsSearched = 8192;
constexpr char kExceptionReport[] = "QvnRun: exception";

struct FaultKind
{
    DWORD code;
    const char* name;
};

constexpr FaultKind kFaultKinds[] = {
    {EXCEPTION_ACCESS_VIOLATION, "access violation"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, "undefined behaviour (trap)"},
    {EXCEPTION_PRIV_INSTRUCTION, "privileged instruction"},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "division by zero"},
    {EXCEPTION_INT_OVERFLOW, "integer overflow"},
    {EXCEPTION_STACK_OVERFLOW, "stack overflow"},
    {STATUS_STACK_BUFFER_OVERRUN, "stack buffer overrun"},
};

std::atomic<int> g_expectedExceptions = 0;
std::atomic<void (*)()> g_report = nullptr;

HMODULE ModuleAt(DWORD64 address)
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const char*>(address), &module);
    return module;
}

/// scripts/lib/run-test turns these lines into functions and line numbers.
void PrintFrame(DWORD64 address)
{
    char path[MAX_PATH] = "\\?";
    const HMODULE module = ModuleAt(address);
    if (module)
        GetModuleFileNameA(module, path, MAX_PATH);
    std::fprintf(stderr, "  at %s+0x%llx\n", std::strrchr(path, '\\') + 1, address - reinterpret_cast<DWORD64>(module));
}

/// Addresses into the program's modules between `from` and `to`, nearest first: probably return addresses.
void PrintModulesBetween(const DWORD64* from, const DWORD64* to)
{
    int printed = 0;
    for (const DWORD64* word = from; word < to && word < from + kStackWordsSearched && printed < kMaxFrames; ++word)
    {
        if (*word > kLowestCode && *word < kHighestCode && ModuleAt(*word))
        {
            PrintFrame(*word - 1);
            ++printed;
        }
    }
}

/// The committed part of the stack that holds `word`, from it to the stack's top.
const DWORD64* StackTopAbove(const void* word, const void** allocation)
{
    MEMORY_BASIC_INFORMATION region{};
    if (!VirtualQuery(word, &region, sizeof region))
        return static_cast<const DWORD64*>(word);
    *allocation = region.AllocationBase;
    return reinterpret_cast<const DWORD64*>(static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize);
}

/// Wine runs its Unix libraries on a stack of their own; the program's callers are then further up the thread's own
/// stack, above the frames that brought the fault here.
void PrintModulesOnStacks(DWORD64 faultStack)
{
    std::fprintf(stderr, "  (outside every module; the stacks hold these addresses of modules)\n");
    const DWORD64 here = 0;
    const void* ownStack = nullptr;
    const DWORD64* const ownTop = StackTopAbove(&here, &ownStack);
    const auto* words = reinterpret_cast<const DWORD64*>(faultStack);
    const void* faultedStack = nullptr;
    PrintModulesBetween(words, StackTopAbove(words, &faultedStack));
    if (faultedStack != ownStack)
    {
        std::fprintf(stderr, "  (the thread's stack)\n");
        PrintModulesBetween(&here, ownTop);
    }
}

bool UnwindToCaller(CONTEXT& context)
{
    DWORD64 base = 0;
    if (RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr))
    {
        void* handlerData = nullptr;
        DWORD64 frame = 0;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &frame, nullptr);
    }
    else
    {
        context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
        context.Rsp += sizeof(DWORD64);
    }
    return context.Rip != 0 && ModuleAt(context.Rip) != nullptr;
}

void ReportAndExit(const char* what, CONTEXT context)
{
    static std::atomic_flag reporting;
    if (!reporting.test_and_set())
    {
        std::fflush(stdout);
        std::fprintf(stderr, "FAULT: %s\n", what);
        PrintFrame(context.Rip);
        if (!ModuleAt(context.Rip))
        {
            PrintModulesOnStacks(context.Rsp);
        }
        else
        {
            for (int frame = 1; frame < kMaxFrames && UnwindToCaller(context); ++frame)
                PrintFrame(context.Rip - 1); // Inside the call, not after it.
        }
        if (const auto report = g_report.load())
            report();
        std::fflush(stderr);
    }
    TerminateProcess(GetCurrentProcess(), kFaultExitCode);
}

/// Functions such as lstrlen and IsBadReadPtr probe memory on purpose, and handle the fault themselves.
bool IsSystemProbe(DWORD64 address)
{
    const HMODULE module = ModuleAt(address);
    return module && (module == GetModuleHandleA("kernel32.dll") || module == GetModuleHandleA("kernelbase.dll"));
}

LONG WINAPI OnException(EXCEPTION_POINTERS* exception)
{
    const auto* kind = std::ranges::find(kFaultKinds, exception->ExceptionRecord->ExceptionCode, &FaultKind::code);
    if (kind != std::end(kFaultKinds) && !IsSystemProbe(exception->ContextRecord->Rip))
        ReportAndExit(kind->name, *exception->ContextRecord);
    return EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int)
{
    CONTEXT context;
    RtlCaptureContext(&context);
    ReportAndExit("abort", context);
}

} // namespace

void InstallFaultHandler()
{
    ULONG reserve = kStackForReport;
    SetThreadStackGuarantee(&reserve);
    AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, OnAbort);
}

void SetFaultReport(void (*report)())
{
    g_report = report;
}

void ExpectCaughtException()
{
    ++g_expectedExceptions;
}

void CheckDebugOutput(const std::string& text)
{
    if (!text.starts_with(kExceptionReport))
        return;
    if (g_expectedExceptions > 0)
        --g_expectedExceptions;
    else
        ADD_FAILURE() << text;
}

void VerifyCaughtExceptions()
{
    if (g_expectedExceptions.exchange(0) > 0)
        ADD_FAILURE() << "An expected exception was not reported";
}

} // namespace test
