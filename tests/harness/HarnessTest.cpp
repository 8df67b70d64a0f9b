/// The test support itself: each watch must be able to fail, and each helper must reach a real window.
#include "support/Support.h"

#include <gtest/gtest-spi.h>

#include <commdlg.h>

#include <climits>
#include <ctime>

namespace
{

using namespace test;
using testing::ElementsAre;

constexpr COLORREF kRed = RGB(255, 0, 0);

void CrashInsideCreation()
{
    const WNDCLASSA windowClass{.lpfnWndProc =
                                    [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                                        if (message == WM_CREATE)
                                            *reinterpret_cast<volatile int*>(wParam + 8) = 1;
                                        return DefWindowProcA(window, message, wParam, lParam);
                                    },
                                .lpszClassName = "Crashing"};
    RegisterClassA(&windowClass);
    CreateWindowA("Crashing", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

/// Like a fault in one of Wine's Unix libraries, which lie in none of the program's modules.
void RunDataAsCode()
{
    constexpr SIZE_T kPage = 4096;
    void* const page = VirtualAlloc(nullptr, kPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    reinterpret_cast<void (*)()>(page)();
}

/// An empty modal dialog that ends with the id of the first command it gets.
INT_PTR RunDialog(HWND owner, const char* title)
{
    alignas(DWORD) const struct
    {
        DLGTEMPLATE header{.style = WS_POPUP | WS_CAPTION, .cx = 100, .cy = 50};
        WORD noMenuClassOrTitle[3]{};
    } layout;
    const DLGPROC procedure = [](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
        if (message == WM_INITDIALOG)
            SetWindowTextA(dialog, reinterpret_cast<const char*>(lParam));
        if (message == WM_COMMAND)
            EndDialog(dialog, LOWORD(wParam));
        return FALSE;
    };
    return DialogBoxIndirectParamA(nullptr, &layout.header, owner, procedure, reinterpret_cast<LPARAM>(title));
}

TEST(Faults, ACrashInsideAWindowMessageEndsTheProcess)
{
    EXPECT_EXIT(CrashInsideCreation(), testing::ExitedWithCode(kFaultExitCode), "access violation\\s+at harness_tests");
    EXPECT_EXIT(std::vector<int>()[0] = 1, testing::ExitedWithCode(kFaultExitCode), "FAULT");
    EXPECT_EXIT(
        {
            SetFaultReport([] { std::fprintf(stderr, "what the test did last\n"); });
            std::vector<int>()[0] = 1;
        },
        testing::ExitedWithCode(kFaultExitCode), "what the test did last");
    // The report finds the caller on the stack.
    EXPECT_EXIT(RunDataAsCode(), testing::ExitedWithCode(kFaultExitCode), "outside every module.*\\s+at harness_tests");
    volatile int most = INT_MAX;
    EXPECT_EXIT(most = most + 1, testing::ExitedWithCode(kFaultExitCode), "undefined behaviour");
}

TEST(Faults, ACaughtExceptionFailsTheTestUnlessExpected)
{
    EXPECT_NONFATAL_FAILURE(OutputDebugStringA("QvnRun: exception in a handler"), "in a handler");
    ExpectCaughtException();
    OutputDebugStringA("QvnRun: exception in a handler");
}

TEST(Leaks, CountsSeeWhatIsNotGivenBack)
{
    const TestWindow frame;
    const HDC screen = GetDC(frame);
    const struct
    {
        const char* kind;
        HGDIOBJ (*make)(HDC);
    } kinds[] = {
        {"pen", [](HDC) -> HGDIOBJ { return CreatePen(PS_SOLID, 1, kRed); }},
        {"brush", [](HDC) -> HGDIOBJ { return CreateSolidBrush(kRed); }},
        {"font", [](HDC) -> HGDIOBJ { return CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"); }},
        {"bitmap", [](HDC dc) -> HGDIOBJ { return CreateCompatibleBitmap(dc, 4, 4); }},
        {"region", [](HDC) -> HGDIOBJ { return CreateRectRgn(0, 0, 4, 4); }},
        {"memory DC", [](HDC dc) -> HGDIOBJ { return CreateCompatibleDC(dc); }},
    };
    for (const auto& [kind, make] : kinds)
    {
        const int objects = GdiObjectCount();
        const HGDIOBJ object = make(screen);
        EXPECT_EQ(GdiObjectCount(), objects + 1) << kind;
        if (GetObjectType(object) == OBJ_MEMDC)
            DeleteDC(static_cast<HDC>(object));
        else
            DeleteObject(object);
        EXPECT_EQ(GdiObjectCount(), objects) << kind;
    }
    ReleaseDC(frame, screen);

    const int windows = WindowCount();
    const TestWindow child(frame, {0, 0, 10, 10});
    EXPECT_EQ(WindowCount(), windows + 1);

    for (const size_t size : {size_t{10'000}, size_t{20'000'000}})
    {
        const size_t before = HeapBytesInUse();
        const std::string block(size, 'x');
        EXPECT_NEAR(HeapBytesInUse() - before, block.size(), 1000);
    }
}

TEST(Modal, AnswersWhatIsExpectedAndFailsOnTheRest)
{
    ExpectMessageBox("删除", IDYES);
    EXPECT_EQ(MessageBoxA(nullptr, "确定删除?", "提示", MB_YESNO), IDYES);
    EXPECT_NONFATAL_FAILURE(MessageBoxA(nullptr, "surprise", "", MB_OK), "surprise");

    TestWindow frame;
    const HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 7, "添加品种");
    AppendMenuA(menu, MF_STRING, 8, "添加");
    ExpectMenu("添加");
    TrackPopupMenu(menu, 0, 0, 0, 0, frame, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return !frame.received.empty() && frame.received.back().wParam == 8; }));

    char path[MAX_PATH] = "";
    OPENFILENAMEA dialog{.lpstrFile = path, .nMaxFile = MAX_PATH, .Flags = OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT};
    ExpectFileDialog("C:\\表.csv");
    EXPECT_TRUE(GetSaveFileNameA(&dialog));
    EXPECT_STREQ(path + dialog.nFileOffset, "表.csv");

    ExpectMessageBox("never");
    EXPECT_NONFATAL_FAILURE(VerifyModalExpectations(), "did not come");
}

TEST(Modal, DrivesNestedDialogs)
{
    const TestWindow frame;
    ExpectDialog("外", [](HWND outer) {
        ExpectDialog("", [](HWND inner) { PressKey(inner, VK_ESCAPE); });
        EXPECT_EQ(RunDialog(outer, "内层"), IDCANCEL);
        SendCommand(outer, IDOK);
    });
    EXPECT_EQ(RunDialog(frame, "外层"), IDOK);
}

TEST(Painting, TextsAndPixelsAreRead)
{
    const TestWindow frame;
    TestWindow view(frame, {10, 10, 210, 110});
    view.onMessage = [&](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(view, &paint);
        RECT box = ClientRectOf(view);
        SetTextColor(dc, kRed);
        DrawTextA(dc, "日线", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        TextOutA(dc, 0, 0, "12.5", 4);
        SetPixel(dc, 190, 90, kRed);
        EndPaint(view, &paint);
        return 0;
    };

    const Painted painted = PaintedTexts(frame);
    ASSERT_THAT(painted.Strings(), ElementsAre("日线", "12.5"));
    EXPECT_EQ(painted.items[0].color, kRed);
    EXPECT_NEAR(painted.PointOf("日线").x, 100, 1);
    EXPECT_NEAR(painted.PointOf("日线").y, 50, 1);
    EXPECT_EQ(Capture(frame).At(200, 100), kRed);
    EXPECT_TRUE(PumpUntil([&] { return CaptureScreen(view) == Capture(view); }));
}

TEST(Input, ReachesAControlByMessagesAndForReal)
{
    const TestWindow frame;
    const HWND edit =
        CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE, 20, 20, 200, 24, frame, nullptr, nullptr, nullptr);
    TypeText(edit, "沪深");
    PressKey(edit, '3');
    EXPECT_EQ(TextOf(edit), "沪深3");

    real::Click(edit);
    EXPECT_EQ(GetFocus(), edit);
    real::PressKey(VK_HOME, {VK_SHIFT});
    real::PressKey('7');
    EXPECT_EQ(TextOf(edit), "7");
}

TEST(Files, ATempFolderHoldsFilesAndVanishes)
{
    std::string path;
    {
        const TempFolder folder;
        path = folder.Path();
        WriteBytes(folder / "笔记\\a.ini", "[节]\r\nkey=值\r\n");
        EXPECT_EQ(ReadIni(folder / "笔记\\a.ini", "节", "key"), "值");
        EXPECT_THAT(ListFolder(path), ElementsAre("笔记"));
    }
    EXPECT_FALSE(Exists(path));
}

using Terminal = DllTest;

TEST_F(Terminal, HostsAUnitAndReallyUnloads)
{
    const HWND unit = CreateUnit(UnitType::Regression);
    EXPECT_TRUE(IsWindowVisible(unit));

    Unload();
    EXPECT_FALSE(IsWindow(unit));
    EXPECT_EQ(GetModuleHandleA("QvnRun.dll"), nullptr);
}

TEST(Desktop, HasTheChineseCodePageAndTimeZone)
{
    TIME_ZONE_INFORMATION zone;
    GetTimeZoneInformation(&zone);
    EXPECT_EQ(zone.Bias, -8 * 60);
    const std::time_t midnightUtc = 0;
    EXPECT_EQ(std::localtime(&midnightUtc)->tm_hour, 8);
    EXPECT_EQ(GetACP(), 936u);
}

} // namespace
