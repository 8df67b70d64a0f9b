#include "support/Faults.h"
#include "support/Intercept.h"
#include "support/Modal.h"

#include <gmock/gmock.h>

#include <commctrl.h>
#include <objidl.h>

#include <gdiplus.h>

namespace
{

class ExpectationChecker : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override
    {
        test::VerifyModalExpectations();
        test::VerifyCaughtExceptions();
    }
};

/// Windows' own double-click time. A test that lengthens it for a while (test::real::LongDoubleClicks) may be killed
/// at its time limit before it puts it back, and the desktop keeps the setting: each program starts from this one.
constexpr UINT kSystemDoubleClickMs = 500;

/// What a host has running before it loads the library.
void StartHostLibraries()
{
    InitCommonControls();
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    test::InstallFaultHandler();
    SetDoubleClickTime(kSystemDoubleClickMs);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ExpectationChecker);
    StartHostLibraries();

    const auto loadAndRedirect = [](auto real, auto... arguments) {
        const HMODULE module = real(arguments...);
        const DWORD error = GetLastError();
        test::RedirectNewModules();
        SetLastError(error);
        return module;
    };
    const auto load = QVN_INTERCEPT(LoadLibraryA, loadAndRedirect);
    const auto loadEx = QVN_INTERCEPT(LoadLibraryExA, loadAndRedirect);
    const auto loadWide = QVN_INTERCEPT(LoadLibraryW, loadAndRedirect);
    const auto debugOutput = QVN_INTERCEPT(OutputDebugStringA, [](auto, LPCSTR text) { test::CheckDebugOutput(text); });
    test::InterceptModalFunctions();

    return RUN_ALL_TESTS();
}
