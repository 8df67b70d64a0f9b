/// The library under a seeded monkey, and loaded and unloaded again and again in one process.
///
/// The short run here takes some seconds. A long one is run by hand, on a desktop of its own:
///
///     QVN_MONKEY_ACTIONS=100000 QVN_MONKEY_SEED=13 scripts/desktop scripts/lib/run-test 7200
///     build/checked/bin/monkey_tests.exe --gtest_filter='*RandomRun*'
///
/// QVN_MONKEY_SEED chooses the seed (the default is fixed), QVN_MONKEY_ACTIONS the number of actions,
/// QVN_MONKEY_TRACE=1 prints each action as it is done, after the seconds since the monkey began, to find the last one
/// before a crash or the slow ones, and
/// QVN_MONKEY_ONLY="scale,create a unit" lets the monkey do only the actions named, to find which a fault needs.
#include "Monkey.h"
#include "Garbage.h"

#include "support/Leaks.h"
#include "support/Pump.h"
#include "support/WindowSearch.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <uxtheme.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <string_view>

namespace
{

constexpr std::uint64_t kDefaultSeed = 20261229;
constexpr int kShortRun = 1500;
constexpr int kLoadCount = 50;

/// Above the level, besides the fonts of the month calendars: some runs meet a cursor that the system loads at its
/// first use and keeps, one colour, one mask and one alpha bitmap, once in the process.
constexpr int kGdiSlack = 3;
/// A rich edit control keeps the fonts of the last formats that it has drawn, up to ten, for as long as it lives; the
/// notepad's live on in its hidden window while the library is loaded.
constexpr int kRichEditFontCache = 10;
/// What stays on the heap once the library is unloaded, besides what Wine's static controls keep: the two tables of
/// 192,000 bytes that the test's host has answered with, and what Wine keeps of the files, fonts and windows that the
/// run has met.
constexpr std::size_t kHeapSlack = 1536 * 1024;
/// The thread library that the static C++ runtime links in keeps, from each load, the records of the threads, keys and
/// locks that the standard streams' set-up made; about 1.4 KB were measured.
constexpr std::size_t kHeapKeptByALoad = 2 * 1024;

/// The theme engine loads each image of the visual style the first time that a part needs it, at the size drawn, and
/// keeps it until the process ends. Which of them a run needs depends on the seed (a spin button here, a horizontal
/// scroll bar there), so all are loaded before the first count: every part of every class, in each state, at sizes
/// from a glyph's to a window's.
void LoadEveryThemeImage()
{
    static constexpr const wchar_t* kClasses[] = {
        L"BUTTON", L"COMBOBOX", L"EDIT",       L"HEADER",  L"LISTVIEW", L"PROGRESS",    L"REBAR",    L"SCROLLBAR",
        L"SPIN",   L"STATUS",   L"TAB",        L"TOOLBAR", L"TOOLTIP",  L"TRACKBAR",    L"TREEVIEW", L"WINDOW",
        L"MENU",   L"LINK",     L"DATEPICKER", L"PAGE",    L"GLOBALS",  L"EXPLORERBAR", L"TASKBAND", L"TRAYNOTIFY"};
    static constexpr int kSizes[] = {5, 9, 13, 17, 24, 32, 48, 64, 128};
    constexpr int kParts = 40;
    constexpr int kStates = 10;
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP canvas = CreateCompatibleBitmap(screen, kSizes[std::size(kSizes) - 1], kSizes[std::size(kSizes) - 1]);
    const HGDIOBJ previous = SelectObject(dc, canvas);
    for (const wchar_t* name : kClasses)
    {
        const HTHEME theme = OpenThemeData(nullptr, name);
        if (!theme)
            continue;
        for (int part = 0; part <= kParts; ++part)
        {
            for (int state = 0; state <= kStates; ++state)
            {
                for (const int size : kSizes)
                {
                    const RECT area{0, 0, size, size};
                    DrawThemeBackground(theme, dc, part, state, &area, nullptr);
                }
            }
        }
        CloseThemeData(theme);
    }
    SelectObject(dc, previous);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

/// A bare control of the class that is given a font once and then destroyed.
void GiveAFontOnce(const char* className)
{
    constexpr int kSize = 300;
    const HWND control =
        CreateWindowExA(0, className, "", WS_POPUP, 0, 0, kSize, kSize, nullptr, nullptr, nullptr, nullptr);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    DestroyWindow(control);
}

/// What two of Wine's controls leave behind, counted through the messages that the test's thread delivers to them, and
/// measured once on a bare control (none where the control is sound):
/// - the month calendar makes a bold copy of each font that it is given, and deletes only the copy that it holds when
///   it is destroyed: each WM_SETFONT leaves one font, also the one that a dialog sends to all its controls;
/// - the static control allocates a block of its own, which it holds in its first window word, when it is first given
///   a font or an image, and frees it when it is destroyed only if it shows an icon.
class WineLeftovers
{
public:
    /// How many of those messages have come so far.
    struct Mark
    {
        int calendarFonts;
        int destroyedStatics;
    };

    WineLeftovers()
    {
        s_seen = {};
        m_hook = SetWindowsHookExA(WH_CALLWNDPROC, &Watch, nullptr, GetCurrentThreadId());
    }
    ~WineLeftovers() { UnhookWindowsHookEx(m_hook); }
    WineLeftovers(const WineLeftovers&) = delete;
    WineLeftovers& operator=(const WineLeftovers&) = delete;

    static Mark Now() { return s_seen; }
    int FontsSince(Mark mark) const { return (s_seen.calendarFonts - mark.calendarFonts) * m_fontsByEachCalendarFont; }
    std::size_t HeapBytesSince(Mark mark) const
    {
        return static_cast<std::size_t>(s_seen.destroyedStatics - mark.destroyedStatics) * m_heapBytesByEachStatic;
    }

private:
    static int FontsLeftByACalendarFont()
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
        InitCommonControlsEx(&classes);
        const int before = test::GdiObjectsByKind()[OBJ_FONT];
        GiveAFontOnce(MONTHCAL_CLASSA);
        return test::GdiObjectsByKind()[OBJ_FONT] - before;
    }

    /// After a first one, since Wine sets up some things for the class once.
    static std::size_t HeapBytesLeftByAStatic()
    {
        constexpr int kStatics = 64;
        GiveAFontOnce(WC_STATICA);
        const std::size_t before = test::HeapBytesInUse();
        for (int i = 0; i < kStatics; ++i)
            GiveAFontOnce(WC_STATICA);
        const std::size_t after = test::HeapBytesInUse();
        return after > before ? (after - before + kStatics / 2) / kStatics : 0;
    }

    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION)
        {
            if (message->message == WM_SETFONT && message->wParam && test::HasClass(message->hwnd, MONTHCAL_CLASSA))
                ++s_seen.calendarFonts;
            else if (message->message == WM_NCDESTROY && test::HasClass(message->hwnd, WC_STATICA) &&
                     (GetWindowLongA(message->hwnd, GWL_STYLE) & SS_TYPEMASK) != SS_ICON &&
                     GetWindowLongPtrW(message->hwnd, 0) != 0)
                ++s_seen.destroyedStatics;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline Mark s_seen{};
    HHOOK m_hook = nullptr;
    int m_fontsByEachCalendarFont = FontsLeftByACalendarFont();
    std::size_t m_heapBytesByEachStatic = HeapBytesLeftByAStatic();
};

std::uint64_t Setting(const char* name, std::uint64_t otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

struct Levels
{
    int gdiObjects;
    int windows;
    std::size_t heapBytes;
    std::map<int, int> gdiKinds;
    std::map<std::string, int> windowClasses;
};

std::ostream& operator<<(std::ostream& out, const Levels& levels)
{
    out << levels.gdiObjects << " GDI objects (";
    for (const auto& [kind, count] : levels.gdiKinds)
        out << " " << kind << ":" << count;
    return out << " ), " << levels.windows << " windows, " << levels.heapBytes << " heap bytes";
}

class Sturdiness : public test::DllTest
{
protected:
    void SetUp() override
    {
        host.services.Start();
        Load();
    }

    void TearDown() override { Unload(); }

    void Load(test::Callbacks callbacks = {})
    {
        ++m_loads;
        DllTest::Load(std::move(callbacks));
    }

    /// What has happened so far that leaves something behind.
    struct Mark
    {
        WineLeftovers::Mark wine;
        int loads;
    };
    Mark Now() const { return {WineLeftovers::Now(), m_loads}; }

    monkey::Terminal Terminal()
    {
        return {dll,
                host,
                frame,
                frameObject,
                folders,
                temp / "monkey\\",
                [this](test::Callbacks callbacks) { Load(callbacks); },
                [this] { Unload(); }};
    }

    /// Once what was closed has gone. The test's own logs are let go of first, since they grow with every call, and so
    /// are the sample bars that the host keeps for the last few hundred instruments asked for, some megabytes.
    Levels Measure()
    {
        test::PumpFor(std::chrono::milliseconds(100));
        host.services.GetMarket().ForgetSampleBars();
        // Wine keeps the settings files last read, parsed, until they are flushed; the spoilt ones are long.
        std::vector<std::string> files = monkey::FilesBelow(folders.home);
        std::ranges::copy(monkey::FilesBelow(temp / "monkey\\"), std::back_inserter(files));
        files.push_back(folders.hostIni);
        for (const std::string& file : files)
            WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
        host.ClearLog();
        frame.received = std::vector<test::WindowMessage>();
        Levels levels{};
        levels.gdiObjects = test::GdiObjectCount();
        levels.gdiKinds = test::GdiObjectsByKind();
        levels.windowClasses = test::WindowsByClass();
        levels.windows = test::WindowCount();
        levels.heapBytes = test::HeapBytesInUse();
        return levels;
    }

    static std::string MoreWindows(const Levels& before, const Levels& after)
    {
        std::string more;
        for (const auto& [name, count] : after.windowClasses)
        {
            const auto earlier = before.windowClasses.find(name);
            const int added = count - (earlier == before.windowClasses.end() ? 0 : earlier->second);
            if (added > 0)
                more += " " + name + " +" + std::to_string(added);
        }
        for (const HWND window : test::TopLevelWindows())
        {
            std::vector<HWND> family = test::Descendants(window);
            family.push_back(window);
            for (const HWND member : family)
            {
                if (more.find(" " + test::ClassOf(member) + " +") != std::string::npos)
                    more += "\n  " + test::Lineage(member);
            }
        }
        return more;
    }

    /// The heap only once the library is unloaded: while it is loaded, it may keep what it has read. What Wine's
    /// controls have left behind `since` is allowed.
    void ExpectBackToLevel(const Levels& before, const Levels& after, const char* when, const WineLeftovers& wine,
                           Mark since, bool heapToo = true) const
    {
        constexpr std::string_view kRichEdit = "RichEdit";
        int richEdits = 0;
        for (const auto& [name, count] : after.windowClasses)
            richEdits += _strnicmp(name.c_str(), kRichEdit.data(), kRichEdit.size()) == 0 ? count : 0;
        const int calendarFonts = wine.FontsSince(since.wine);
        const std::size_t staticBytes = wine.HeapBytesSince(since.wine);
        const std::size_t loadBytes = static_cast<std::size_t>(m_loads - since.loads) * kHeapKeptByALoad;
        EXPECT_LE(after.gdiObjects, before.gdiObjects + calendarFonts + kGdiSlack + richEdits * kRichEditFontCache)
            << when;
        EXPECT_LE(after.windows, before.windows)
            << when << ", windows of these classes more: " << MoreWindows(before, after);
        if (heapToo)
        {
            EXPECT_LE(after.heapBytes, before.heapBytes + staticBytes + loadBytes + kHeapSlack) << when;
        }
        std::cout << when << ": before " << before << "\n"
                  << when << ": after  " << after << ", of which " << calendarFonts << " fonts of month calendars"
                  << (heapToo ? ", " + std::to_string(staticBytes) + " heap bytes of static controls and " +
                                    std::to_string(m_loads - since.loads) + " loads"
                              : "")
                  << std::endl;
    }

private:
    int m_loads = 0;
};

TEST_F(Sturdiness, ARandomRunLeavesNoWindowGdiObjectOrMemoryBehind)
{
    const std::uint64_t seed = Setting("QVN_MONKEY_SEED", kDefaultSeed);
    const int actions = static_cast<int>(Setting("QVN_MONKEY_ACTIONS", kShortRun));
    monkey::Monkey monkey(Terminal(), seed);
    const WineLeftovers wine;

    // Every window once, so that the caches of Wine and of the library are full before the first count.
    LoadEveryThemeImage();
    monkey.Tour();
    Unload();
    const Levels unloaded = Measure();
    const Mark unloadedMark = Now();
    Load();
    monkey.Tour();
    const Levels loaded = Measure();
    const Mark loadedMark = Now();

    const auto start = std::chrono::steady_clock::now();
    monkey.Run(actions);
    monkey.CloseEverything();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << actions << " actions of seed " << seed << " in " << seconds << " s" << std::endl;
    // The run may have left the host away.
    host.Connect(*dll);

    ExpectBackToLevel(loaded, Measure(), "with the library loaded", wine, loadedMark, false);
    Unload();
    ExpectBackToLevel(unloaded, Measure(), "with the library unloaded", wine, unloadedMark);
}

TEST_F(Sturdiness, TheLibraryLoadsWorksAndUnloadsFiftyTimesInOneProcess)
{
    monkey::Monkey monkey(Terminal(), kDefaultSeed);
    const WineLeftovers wine;
    std::optional<Levels> first;
    Mark firstMark{};
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLoadCount; ++i)
    {
        if (i > 0)
            Load();
        monkey.Tour();
        Unload();
        // A file check that was closed while its server was slow holds the library until its call returns.
        ASSERT_TRUE(test::PumpUntil([] { return GetModuleHandleA("QvnRun.dll") == nullptr; }))
            << "The library stayed loaded, in round " << i;
        if (i == 1)
        {
            first = Measure();
            firstMark = Now();
        }
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cout << kLoadCount << " loads in " << seconds.count() << " s" << std::endl;
    ExpectBackToLevel(*first, Measure(), "after fifty loads", wine, firstMark);
}

} // namespace
