/*
 * Drives the library with weighted random actions and checks that it neither faults, hangs, floods
 * the message queue nor leaves a window that will not close. Run rolls an action, and Do notes it,
 * performs it and pumps the queue; one of those actions, PlayInWindow, gives mouse, keys and text
 * to a random control. Whatever would wait for a user is answered from two sides: Interceptions
 * replaces the modal system calls, while a thread timer plays in and closes real dialogs from
 * inside their own message loops. The dice and the lists of open panes, popups and tips are shared
 * by all of this on the GUI thread. A second thread watches a progress counter and ends a stuck
 * process with the seed and the last notes.
 */
#include "Monkey.h"

#include "Garbage.h"

#include "services/SampleAssistant.h"
#include "services/Scheme.h"
#include "support/Faults.h"
#include "support/Input.h"
#include "support/Intercept.h"
#include "support/Modal.h"
#include "support/Pump.h"
#include "support/WindowSearch.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace monkey
{
namespace
{

// The time between two looks for a modal dialog, and so also the least time between two tries to
// close the same one.
constexpr UINT kDialogTimerMilliseconds = 40;
constexpr int kMostPanes = 10;
constexpr int kCloseRounds = 20;
/// The most bytes typed at once: a long text is for a field that takes text, and not in the tour.
constexpr int kShortText = 30;
constexpr int kLongText = 3000;
// Measured from the last Note or Step, not from the start of an action, so a long action has to
// call one of them on its way.
constexpr std::chrono::seconds kStallLimit{60};
/// How long a stuck run's report waits for the GUI thread to answer.
constexpr UINT kAnswerMilliseconds = 2000;
// ShellExecute reports success by a value above 32, so this is the smallest one that says the
// launch went well.
constexpr INT_PTR kShellSuccess = 33;

/// What the library reads beside the host's program.
const std::string kProgramFolderFiles[] = {"incon.dat"};

Monkey* g_driver = nullptr; ///< The monkey whose timer answers modal dialogs.

constexpr UnitType kUnitTypes[] = {UnitType::Correlation,     UnitType::Regression, UnitType::CounterClockwise,
                                   UnitType::Volatility,      UnitType::TermCurve,  UnitType::Seasonal,
                                   UnitType::OptionVolatility};

/// Without F10, which the default window procedure turns into the menu's own loop, and so waits for a real user.
constexpr UINT kKeys[] = {VK_LEFT,     VK_RIGHT,     VK_UP,       VK_DOWN,  VK_PRIOR, VK_NEXT,  VK_HOME,   VK_END,
                          VK_RETURN,   VK_ESCAPE,    VK_DELETE,   VK_BACK,  VK_TAB,   VK_SPACE, VK_INSERT, VK_F1,
                          VK_F2,       VK_F3,        VK_F5,       VK_F8,    VK_F12,   'A',      'C',       'F',
                          'S',         'V',          'X',         'Z',      '0',      '5',      VK_ADD,    VK_SUBTRACT,
                          VK_OEM_PLUS, VK_OEM_MINUS, VK_MULTIPLY, VK_DIVIDE};

// Names a window for the notes by its class and title. The buffer cuts a title to 63 characters
// and its end.
std::string Describe(HWND window)
{
    char text[64] = "";
    GetWindowTextA(window, text, sizeof text);
    return test::ClassOf(window) + " \"" + text + "\"";
}

// The dialog manager disables the owner while a modal dialog is up, and that is the sign looked
// for here. It is not enough alone: a modeless tool with the same owner looks modal too for as
// long as a dialog keeps that owner disabled. DriveDialogs therefore also leaves out the windows
// in m_modeless.
bool IsModal(HWND window)
{
    const HWND owner = GetWindow(window, GW_OWNER);
    return owner && !IsWindowEnabled(owner);
}

// The callers pass the host's frame as the exception, so what remains counts as opened by the
// library. The result is a snapshot of handles; a window in it may be gone by the time the caller
// reaches it.
std::vector<HWND> VisibleTopLevels(HWND except)
{
    std::vector<HWND> windows = test::TopLevelWindows();
    std::erase_if(windows, [&](HWND window) { return window == except || !IsWindowVisible(window); });
    return windows;
}

/// For a stuck run, from another thread: the GUI thread's top-level windows, and whether that thread still answers.
/// Nothing here waits on the GUI thread for long.
std::string StateOfTheScreen(HWND frame)
{
    DWORD_PTR ignored = 0;
    // WM_NULL does nothing, so a reply shows just that the thread still handles sent messages. The
    // timeout keeps this thread from hanging along with the one it reports on.
    const bool answers =
        SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMilliseconds, &ignored) != 0;
    std::string state = answers ? "The GUI thread answers messages.\n" : "The GUI thread does not answer messages.\n";
    // The thread of the frame is named because this code runs on the watchdog's thread, whose own
    // windows are not the ones wanted.
    for (const HWND window : test::TopLevelWindows(GetWindowThreadProcessId(frame, nullptr)))
    {
        state += "  " + test::Lineage(window) + "\n";
        // A window that stays invalid fills the queue with WM_PAINT, and a modal dialog is shown only once it is empty.
        std::vector<HWND> family = test::Descendants(window);
        family.push_back(window);
        for (const HWND member : family)
        {
            // FALSE leaves the background alone, and without BeginPaint the update region stays as
            // it was: asking does not alter the state being reported.
            if (IsWindowVisible(member) && GetUpdateRect(member, nullptr, FALSE))
                state += "    " + test::Lineage(member) + " needs painting\n";
        }
    }
    return state;
}

// Moves a point to the nearest pixel inside the client area. In a client 100 wide, x = -50 becomes
// 0 and x = 130 becomes 99. An empty client would give an upper bound of -1, below the lower one,
// which std::clamp does not allow; hence the inner max with 0.
POINT ClampToClient(HWND window, POINT point)
{
    const RECT client = test::ClientRectOf(window);
    return {std::clamp<LONG>(point.x, 0, std::max<LONG>(client.right - 1, 0)),
            std::clamp<LONG>(point.y, 0, std::max<LONG>(client.bottom - 1, 0))};
}

// Tells the controls for which a right click must be skipped. Edit is compared without regard to
// case, while the rich edit classes are known by the start of their names, as their endings differ
// by version.
bool HasOwnContextMenu(HWND window)
{
    const std::string name = test::ClassOf(window);
    return lstrcmpiA(name.c_str(), "Edit") == 0 || name.starts_with("RichEdit") || name.starts_with("RICHEDIT") ||
           name == MONTHCAL_CLASSA;
}

/// The edit control in which a list view's item is being renamed.
HWND OpenLabelEditor(HWND window)
{
    for (const HWND list : test::FindAllByClass(window, WC_LISTVIEWA))
    {
        if (const auto editor = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETEDITCONTROL, 0, 0)))
            return editor;
    }
    return nullptr;
}

// Sends the owner WM_INITMENUPOPUP for a menu and everything below it, as if a user had opened
// each submenu. Owners often enable, check or fill items only then, so the items must be read
// after this. The count is asked for again in each round because the owner may have changed the
// menu meanwhile.
void InitPopups(HMENU menu, HWND owner, int position)
{
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), position);
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        if (const HMENU submenu = GetSubMenu(menu, i))
            InitPopups(submenu, owner, i);
    }
}

// Fills in what the common dialog would after a choice. For "C:\t\file3.txt" the last backslash is
// at 4 and the dot at 10, so the name starts at 5 and the extension at 11. Without a dot in the
// name the extension offset is the length of the path, which points at its end. lstrcpynA cuts the
// text to the room given and still ends it.
void Answer(OPENFILENAMEA& dialog, const std::string& path)
{
    lstrcpynA(dialog.lpstrFile, path.c_str(), static_cast<int>(dialog.nMaxFile));
    // The monkey's names are plain: the last backslash and dot are the real ones.
    const size_t slash = path.rfind('\\');
    const size_t dot = path.rfind('.');
    dialog.nFileOffset = static_cast<WORD>(slash == std::string::npos ? 0 : slash + 1);
    dialog.nFileExtension = static_cast<WORD>(dot == std::string::npos || dot < slash ? path.size() : dot + 1);
    if (dialog.lpstrFileTitle)
        lstrcpynA(dialog.lpstrFileTitle, path.c_str() + dialog.nFileOffset, static_cast<int>(dialog.nMaxFileTitle));
}

} // namespace

/// Stands in for the user wherever the library asks something modal.
struct Monkey::Interceptions
{
    // Each replacement holds a reference to the monkey, which owns this object and so outlives it.
    // Of all of them only the one for CreateFileA goes on to the real function; the others answer
    // at once and open no window.
    explicit Interceptions(Monkey& monkey)
        : messageBox([&monkey](auto, HWND, LPCSTR text, LPCSTR, UINT type) {
              return monkey.AnswerMessageBox(text ? text : "", type);
          }),
          menu([&monkey](auto, HMENU popup, UINT flags, int, int, int, HWND owner, auto) {
              return Menu(monkey, popup, flags, owner);
          }),
          menuEx([&monkey](auto, HMENU popup, UINT flags, int, int, HWND owner, auto) {
              return Menu(monkey, popup, flags, owner);
          }),
          open([&monkey](auto, OPENFILENAMEA* dialog) { return File(monkey, *dialog, false); }),
          save([&monkey](auto, OPENFILENAMEA* dialog) { return File(monkey, *dialog, true); }),
          color([&monkey](auto, CHOOSECOLORA* dialog) {
              // FALSE stands for Cancel, and then the result is left untouched. Otherwise the mask
              // clears the top byte, which is zero in an RGB COLORREF.
              if (monkey.m_dice.Chance(50))
                  return FALSE;
              dialog->rgbResult = monkey.m_dice.Bits() & 0xFFFFFF;
              return TRUE;
          }),
          shell([](auto, HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, int) {
              return reinterpret_cast<HINSTANCE>(kShellSuccess);
          }),
          // The program's folder is shared by every test, so the files that the library reads there are spoilt in
          // the monkey's own copies.
          createFile([&monkey](auto real, LPCSTR path, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                               DWORD disposition, DWORD flags, HANDLE pattern) {
              // OwnCopy gives an empty text for every path that is not to be redirected. The
              // original pointer is then passed on as it came, a null one included.
              const std::string redirected = path ? monkey.OwnCopy(path) : "";
              return real(redirected.empty() ? path : redirected.c_str(), access, sharing, security, disposition, flags,
                          pattern);
          })
    {
    }

    // Plays both kinds of popup menu call to their end. With TPM_RETURNCMD the chosen id is the
    // return value and no command goes out; without it the id is posted to the owner as
    // WM_COMMAND, so the library handles it after its call has returned, as with a real menu. An
    // id of 0 means that nothing was chosen.
    static BOOL Menu(Monkey& monkey, HMENU popup, UINT flags, HWND owner)
    {
        // A caller that passes TPM_NONOTIFY has asked for no messages about the menu, so its owner
        // must not get this one either.
        if (!(flags & TPM_NONOTIFY))
            InitPopups(popup, owner, 0);
        const UINT id = monkey.AnswerMenu(popup, owner);
        if (flags & TPM_RETURNCMD)
            return static_cast<BOOL>(id);
        if (id != 0)
            PostMessageA(owner, WM_COMMAND, id, 0);
        return TRUE;
    }

    // Checks the flags that the library must set, then answers with a path of the monkey's choice.
    // An empty path plays the user who cancels: the call returns FALSE and the structure is left
    // as it was.
    static BOOL File(Monkey& monkey, OPENFILENAMEA& dialog, bool save)
    {
        EXPECT_TRUE(dialog.Flags & OFN_NOCHANGEDIR) << "The file dialog would move the current folder";
        if (save)
        {
            EXPECT_TRUE(dialog.Flags & OFN_OVERWRITEPROMPT) << "The save dialog would overwrite without asking";
        }
        const std::string path = monkey.AnswerFileDialog(save);
        if (path.empty())
            return FALSE;
        Answer(dialog, path);
        return TRUE;
    }

    test::Interception<"MessageBoxA", decltype(MessageBoxA)> messageBox;
    test::Interception<"TrackPopupMenu", decltype(TrackPopupMenu)> menu;
    test::Interception<"TrackPopupMenuEx", decltype(TrackPopupMenuEx)> menuEx;
    test::Interception<"GetOpenFileNameA", decltype(GetOpenFileNameA)> open;
    test::Interception<"GetSaveFileNameA", decltype(GetSaveFileNameA)> save;
    test::Interception<"ChooseColorA", decltype(ChooseColorA)> color;
    test::Interception<"ShellExecuteA", decltype(ShellExecuteA)> shell;
    test::Interception<"CreateFileA", decltype(CreateFileA)> createFile;
};

/// Ends the process, saying what the monkey did last, when no action, nor any step of one, has ended for a while.
struct Monkey::Watchdog
{
    explicit Watchdog(Monkey& monkey) : thread([this, &monkey] { Watch(monkey); }) {}
    // The thread looks at the flag once in each 200 millisecond round, so the join may take about
    // that long. Without the join, destroying a running std::thread would end the process.
    ~Watchdog()
    {
        stop = true;
        thread.join();
    }

    // Compares the counter with the value last seen and restarts the clock whenever it has moved.
    // What is counted does not matter, only that it changes: 60 seconds with the same number mean
    // that neither Note nor Step has been called in that time.
    void Watch(Monkey& monkey)
    {
        // The counter starts at 0, so -1 makes the first look count as progress and sets the clock
        // going.
        int seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!stop)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const int now = progress.load();
            if (now != seen)
            {
                seen = now;
                since = std::chrono::steady_clock::now();
                continue;
            }
            if (std::chrono::steady_clock::now() - since < kStallLimit)
                continue;
            std::fprintf(stderr, "The monkey is stuck (seed %llu), after:\n%s\n%s",
                         static_cast<unsigned long long>(monkey.m_seed), monkey.LastActions().c_str(),
                         StateOfTheScreen(monkey.m_terminal.frame.Handle()).c_str());
            std::fflush(stderr);
            // Ends the process from outside the stuck thread, without waiting for it or running
            // any destructor. Standard error is flushed before this, since buffered text would be
            // lost.
            TerminateProcess(GetCurrentProcess(), test::kFaultExitCode);
        }
    }

    std::atomic<bool> stop = false;
    std::atomic<int> progress = 0;
    std::mutex lastMutex;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // starts reading stop and progress as soon as it exists.
    std::thread thread;
};

// Prepares the files before any action can ask for them, then starts the dialog timer. The hostile
// host keeps references to the scripted host and to the dice, so both have to be in place before
// it.
Monkey::Monkey(Terminal terminal, std::uint64_t seed)
    : m_terminal(std::move(terminal)), m_dice(seed), m_seed(seed), m_hostile(m_terminal.host, m_dice),
      m_interceptions(std::make_unique<Interceptions>(*this)), m_watchdog(std::make_unique<Watchdog>(*this))
{
    test::MakeFolder(m_terminal.scratch);
    for (int i = 0; i < 6; ++i)
    {
        const std::string path = m_terminal.scratch + "info" + std::to_string(i) + ".json";
        // The first file is well formed, for the tour, which shows it; the other five hold random
        // JSON. RandomInfoFile may later overwrite any of the six.
        WriteQuietly(path, i == 0 ? "[{\"data\": [[1, \"价格\", \"10.5\", 0, 1], [2, \"涨幅\", \"-3%\", 1, 2]]}]"
                                  : GarbageJson(m_dice));
        m_infoFiles.push_back(path);
    }
    // OwnCopy sends the library's CreateFileA calls to these copies, so they have to be there
    // before the library opens one.
    for (const std::string& name : kProgramFolderFiles)
        WriteQuietly(m_terminal.scratch + name, ReadQuietly(test::ProgramFolder() + name));
    g_driver = this;
    // A timer without a window is served by whichever message loop runs on this thread, also the
    // one inside a modal dialog. That is how DriveDialogs gets its turn while the library's call
    // has not yet returned.
    m_dialogTimer = SetTimer(nullptr, 0, kDialogTimerMilliseconds, OnDialogTimer);
    test::SetFaultReport([] {
        std::fprintf(stderr, "The monkey faulted (seed %llu), after:\n%s",
                     static_cast<unsigned long long>(g_driver->m_seed), g_driver->LastActions().c_str());
    });
}

Monkey::~Monkey()
{
    // The report uses g_driver without a check, so it has to be taken away before g_driver is
    // cleared.
    test::SetFaultReport(nullptr);
    KillTimer(nullptr, m_dialogTimer);
    g_driver = nullptr;
}

// Called before the deed it names, so that after a fault or a hang the last line tells what was
// being tried. It also counts as progress for the watchdog.
void Monkey::Note(const std::string& what)
{
    {
        const std::lock_guard lock(m_watchdog->lastMutex);
        // The notes form a ring, in which the running number picks the slot. Were it ten lines
        // long, note 12 would go to slot 2, over note 2. The number is part of the text, so a
        // report still shows the true position in the run.
        m_last[static_cast<size_t>(m_count) % m_last.size()] = std::to_string(m_count) + " " + what;
        ++m_count;
    }
    ++m_watchdog->progress;
    if (std::getenv("QVN_MONKEY_TRACE"))
    {
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - m_start;
        std::fprintf(stderr, "%.3f %d %s\n", since.count(), m_count - 1, what.c_str());
        std::fflush(stderr);
    }
}

// Tells the watchdog that a long action is still moving, without using up a line of the ring.
void Monkey::Step()
{
    ++m_watchdog->progress;
}

// Starts at the slot that the next note would overwrite, which is the oldest one, and goes once
// round. Until the ring has filled, the slots not yet used are empty and are passed over.
std::string Monkey::LastActions() const
{
    std::string text;
    for (size_t i = 0; i < m_last.size(); ++i)
    {
        const std::string& line = m_last[(static_cast<size_t>(m_count) + i) % m_last.size()];
        if (!line.empty())
            text += "  " + line + "\n";
    }
    return text;
}

void Monkey::Do(const char* name, Action action)
{
    ForgetHostCalls();
    // Has to come before the action: the windows open now are the tools, and a window that turns
    // up during the action may be a modal dialog for the timer to close.
    RememberModeless();
    Note(name);
    (this->*action)();
    // An action must leave a queue that can be emptied. A window that invalidates itself without
    // end would keep it full, and is named here as a failure.
    const std::string flood = test::PumpAndNameAFlood();
    if (!flood.empty())
        ADD_FAILURE() << "A window keeps the queue filled: " << flood;
}

void Monkey::Run(int actions)
{
    struct Choice
    {
        int weight;
        const char* name;
        Action action;
    };
    // The weights add up to 100, so each can be read as a percentage, but Run adds them up itself
    // and other sums work too.
    static constexpr Choice kChoices[] = {
        {30, "play", &Monkey::PlaySomewhere},
        {5, "resize", &Monkey::ResizeSomething},
        {4, "close a tool", &Monkey::CloseATool},
        {6, "create a unit", &Monkey::CreateUnit},
        {2, "create a pair", &Monkey::CreateUnit2},
        {4, "destroy a unit", &Monkey::DestroyUnit},
        {8, "unit message", &Monkey::SendUnitMessage},
        {3, "scale", &Monkey::ChangeScale},
        {3, "scheme", &Monkey::ChangeScheme},
        {7, "open a tool", &Monkey::OpenTool},
        {3, "tool key", &Monkey::SendToolKey},
        {6, "popups", &Monkey::PlayWithPopups},
        {5, "tips", &Monkey::PlayWithTips},
        {3, "mood", &Monkey::ChangeMood},
        {1, "restart", &Monkey::Restart},
        {5, "spoil a file", &Monkey::SpoilAFile},
        {5, "wait", &Monkey::Wait},
    };
    // QVN_MONKEY_ONLY="scale,create a unit" narrows a run to some actions, to find which of them a fault needs.
    const char* only = std::getenv("QVN_MONKEY_ONLY");
    int total = 0;
    for (const Choice& choice : kChoices)
        total += choice.weight;
    for (int i = 0; i < actions; ++i)
    {
        // Walks the table, taking off each weight that the roll has passed. A roll of 36 loses 30
        // for "play" and 5 for "resize"; the 1 left is below the 4 of "close a tool", which is
        // chosen.
        int roll = m_dice.Below(total);
        const Choice* chosen = kChoices;
        while (roll >= chosen->weight)
            roll -= chosen++->weight;
        // An action counts as named when its whole name occurs in the variable. A roll that is
        // filtered out is not counted as an action, so the run keeps its length, and the variable
        // has to hold at least one name from the table.
        if (only && *only && !std::strstr(only, chosen->name))
        {
            --i;
            continue;
        }
        Do(chosen->name, chosen->action);
        // Stops at the first failure, while the notes still lead up to it; more actions would push
        // them out of the ring.
        if (testing::Test::HasFailure())
        {
            ADD_FAILURE() << "The monkey stopped (seed " << m_seed << "), after:\n" << LastActions();
            return;
        }
    }
}

/// The scripted host logs every call, which the monkey never reads. Let go of, the log does not make the heap ragged.
void Monkey::ForgetHostCalls()
{
    m_terminal.host.ClearLog();
}

// Opens each kind of unit and the main tools once, plays in them a little, and closes everything.
// Things that the system makes on first use and then keeps exist afterwards. While m_touring is
// set, no long text is typed, and dialogs are closed without being played in or answered with OK.
void Monkey::Tour()
{
    m_touring = true;
    for (const UnitType type : kUnitTypes)
    {
        const HWND pane = NewPane({800, 500});
        m_terminal.dll->QvnRun_CreateUnit(type, pane, nullptr, 1, static_cast<long>(type), "Tour");
        // The pane had its size before the unit was created, so no resize follows by itself. This
        // message tells the unit how large it is.
        SendMessageA(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 500));
        test::Pump();
        PlayInWindow(pane);
        ForgetHostCalls();
    }
    const char* codes[] = {"600000", "000001"};
    const std::uint16_t markets[] = {kMarketShanghai, kMarketShenzhen};
    for (const UnitType type : {UnitType::Correlation, UnitType::Regression})
    {
        const HWND pane = NewPane({700, 400});
        m_terminal.dll->QvnRun_CreateUnit2(type, pane, nullptr, 2, 1, "Tour", nullptr, codes, markets);
        SendMessageA(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(700, 400));
        test::Pump();
    }
    for (const ShowGNType type :
         {ShowGNType::Notepad, ShowGNType::PointFigure, ShowGNType::CustomInstruments, ShowGNType::Screener,
          ShowGNType::FileCheck, ShowGNType::Assistant, ShowGNType::AssistantAnswer})
        ShowGN(type, type == ShowGNType::CustomInstruments ? &m_terminal.frameObject : nullptr, 1, 0, true);
    OptionDlgRequest request{&m_terminal.frameObject, kMarketShanghai, "10000001"};
    ShowGN(ShowGNType::OptionModel, &request, sizeof request, 0, false);
    m_terminal.dll->QVN_INFPutFile(0, 1, "行情", m_infoFiles.front().c_str(), 0, 1);
    m_popupSlots.insert(0);
    TipBlock tip{.x = 300, .y = 300, .side = TipSide::Top, .pointerOffset = 20, .hasButton = 1, .text = "<1>提示</1>"};
    m_tips.push_back(m_terminal.dll->QVN_TipCreate(&tip));
    m_terminal.dll->QVN_TipShow(m_tips.back(), 1);
    test::PumpFor(std::chrono::milliseconds(200));
    for (const HWND window : VisibleTopLevels(m_terminal.frame))
    {
        // A tool bar makes its tooltip window the first time that the pointer moves over it, and keeps it.
        for (const HWND bar : test::FindAllByClass(window, TOOLBARCLASSNAMEA))
            SendMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
        // The system draws a window's own menu with pens, brushes, fonts and bitmaps that it makes the first time and
        // keeps; a right click on a caption opens it. The dialog timer ends it.
        SendMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        PlayInWindow(window);
    }
    CloseEverything();
    m_touring = false;
}

// Gives back all that the monkey holds by pane, slot or id, and empties the lists, so that no
// later action uses a slot or an id that has been deleted. Restart relies on this, as it unloads
// the library next. Tool windows are not touched.
void Monkey::CloseUnitsPopupsAndTips()
{
    m_panes.clear();
    for (const int slot : m_popupSlots)
        m_terminal.dll->QVN_INFDelete(slot);
    m_popupSlots.clear();
    for (const int tip : m_tips)
        m_terminal.dll->QVN_TipDelete(tip);
    m_tips.clear();
}

void Monkey::CloseEverything()
{
    CloseUnitsPopupsAndTips();
    test::Pump();
    // Closing can take several rounds, since a window may ask something first or put its close
    // off. Each round pumps for 50 milliseconds, which also lets the dialog timer answer such
    // questions; 20 rounds make up about a second.
    for (int round = 0; round < kCloseRounds && OpenToolWindows() > 0; ++round)
    {
        for (const HWND window : VisibleTopLevels(m_terminal.frame))
        {
            // A window may first want a name for what it holds, in a title that it has opened for editing.
            if (const HWND title = OpenLabelEditor(window))
            {
                // The number of the round makes the name a new one each time, so a name that was
                // refused is not offered again.
                test::TypeText(title, "monkey" + std::to_string(round));
                test::PressKey(title, VK_RETURN);
            }
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
        test::PumpFor(std::chrono::milliseconds(50));
        Step();
    }
    for (const HWND window : VisibleTopLevels(m_terminal.frame))
        ADD_FAILURE() << "A window that does not close: " << Describe(window);
}

int Monkey::OpenToolWindows() const
{
    return static_cast<int>(VisibleTopLevels(m_terminal.frame).size());
}

// Makes a child of the frame that passes its messages to the library. The pane belongs to m_panes,
// and the handle returned is good until the pane is taken out of there. The new pane is put on
// top, so that older ones do not cover it.
HWND Monkey::NewPane(SIZE size)
{
    auto pane = std::make_unique<test::TestWindow>(m_terminal.frame, RECT{0, 0, size.cx, size.cy});
    SetWindowPos(*pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    pane->onMessage = [this, window = pane->Handle()](UINT message, WPARAM wParam, LPARAM lParam) {
        // The library may be unloaded while a window still gets messages, hence the check before
        // each call.
        if (m_terminal.dll)
            m_terminal.dll->QvnRun_ProcessMsg(window, message, wParam, lParam);
        return std::optional<LRESULT>();
    };
    const HWND handle = *pane;
    m_panes.push_back(std::move(pane));
    return handle;
}

// About one point in twelve may fall up to 50 pixels outside the client area, as when a drag
// leaves the window. The others stay on its pixels, and an empty client area gives 0, 0.
POINT Monkey::RandomPoint(HWND window)
{
    const RECT client = test::ClientRectOf(window);
    if (m_dice.Chance(8))
        return {m_dice.Between(-50, client.right + 50), m_dice.Between(-50, client.bottom + 50)};
    return {m_dice.Between(0, std::max<int>(client.right - 1, 0)),
            m_dice.Between(0, std::max<int>(client.bottom - 1, 0))};
}

// Does one random thing to the window or to one of its visible, enabled descendants. The window
// itself is added after the filter, so there is a target even when it has no children. Of the 13
// rolls, 11 and 12 reach the code after the switch, which selects in a list or, elsewhere, moves
// the mouse.
void Monkey::PlayInWindow(HWND window)
{
    std::vector<HWND> candidates = test::Descendants(window);
    // A posted click reaches a disabled control too, which no user can click.
    std::erase_if(candidates, [](HWND child) { return !IsWindowVisible(child) || !IsWindowEnabled(child); });
    candidates.push_back(window);
    const HWND target = m_dice.Pick(candidates);
    const POINT point = RandomPoint(target);
    const std::string className = test::ClassOf(target);
    switch (m_dice.Below(13))
    {
    case 0:
    case 1:
        Note("  click " + Describe(target));
        return test::Click(target, point);
    case 2:
        Note("  double click " + Describe(target));
        return test::DoubleClick(target, point);
    case 3:
        // The system's own context menu of an edit control or a calendar would wait for a real user.
        if (HasOwnContextMenu(target))
            return;
        // Outside the client area, the default window procedure would open the window's own menu, which waits too.
        Note("  right click " + Describe(target));
        return test::RightClick(target, ClampToClient(target, point));
    case 4:
        Note("  drag " + Describe(target));
        return test::Drag(target, point, RandomPoint(target));
    case 5:
        Note("  wheel " + Describe(target));
        return test::Wheel(target, point, m_dice.Between(-5, 5));
    case 6:
        Note("  move " + Describe(target));
        return test::MouseMove(target, point, m_dice.Pick<WPARAM>({0, 0, MK_LBUTTON, MK_RBUTTON}));
    case 7:
    case 8: {
        const UINT key = kKeys[m_dice.Below(static_cast<int>(std::size(kKeys)))];
        Note("  key " + std::to_string(key) + " " + Describe(target));
        switch (m_dice.Below(5))
        {
        case 0:
            return test::PressKey(target, key, {VK_CONTROL});
        case 1:
            return test::PressKey(target, key, {VK_SHIFT});
        default:
            return test::PressKey(target, key);
        }
    }
    case 9: {
        // A long text tries a field's limits. Elsewhere it would only take time: for each character that a dialog
        // without controls is sent, Wine's dialog manager asks every window below it whether it is an accelerator.
        const bool takesText = (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) != 0;
        const bool longText = !m_touring && takesText && m_dice.Chance(5);
        Note("  type " + Describe(target));
        // The callback reports a step as the typing goes on, so that a text of thousands of
        // characters in a slow field does not look like a hang.
        return test::TypeText(target, m_dice.Text(longText ? kLongText : kShortText), [this] { Step(); });
    }
    case 10:
        if (className == WC_BUTTONA && IsWindowEnabled(target))
        {
            Note("  press " + Describe(target));
            SendMessageA(target, BM_CLICK, 0, 0);
            return test::Pump();
        }
        Note("  click " + Describe(target));
        return test::Click(target, point);
    default:
        break;
    }
    const bool combo = lstrcmpiA(className.c_str(), WC_COMBOBOXA) == 0;
    if (!combo && lstrcmpiA(className.c_str(), "ListBox") != 0)
    {
        Note("  move " + Describe(target));
        return test::MouseMove(target, point);
    }
    const int count = static_cast<int>(SendMessageA(target, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    // Tries the edges as well: -1 clears the selection, and count is one past the last entry,
    // which the control refuses.
    const int index = m_dice.Between(-1, count);
    Note("  select " + std::to_string(index) + " in " + Describe(target));
    SendMessageA(target, combo ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
    // A selection set by message sends no notification, unlike one made by a user. The parent is
    // told by hand, or its handler would not run.
    SendMessageA(GetParent(target), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(target), combo ? CBN_SELCHANGE : LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(target));
    test::Pump();
}

// Gives a pane or an enabled tool window, or null when there is none. A tool that a modal dialog
// has disabled is left out, since no user could reach it.
HWND Monkey::RandomLibraryWindow()
{
    std::vector<HWND> windows = VisibleTopLevels(m_terminal.frame);
    std::erase_if(windows, [](HWND window) { return !IsWindowEnabled(window); });
    for (const auto& pane : m_panes)
    {
        if (pane->Handle())
            windows.push_back(*pane);
    }
    return windows.empty() ? nullptr : m_dice.Pick(windows);
}

void Monkey::PlaySomewhere()
{
    if (const HWND window = RandomLibraryWindow())
        PlayInWindow(window);
}

void Monkey::ResizeSomething()
{
    const HWND window = RandomLibraryWindow();
    if (!window)
        return;
    const int width = m_dice.Pick({0, 1, 20, m_dice.Between(50, 1600), 3000});
    const int height = m_dice.Pick({0, 1, 20, m_dice.Between(50, 1000), 2000});
    Note("  " + Describe(window) + " to " + std::to_string(width) + "x" + std::to_string(height));
    // GetParent gives the parent of a child window and the owner of a popup window. A pane is
    // therefore resized each time; minimizing and maximizing are left to windows with neither,
    // three times in ten.
    if (GetParent(window) || m_dice.Chance(70))
        SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
        ShowWindow(window, m_dice.Pick({SW_MINIMIZE, SW_RESTORE, SW_MAXIMIZE, SW_SHOWNOACTIVATE}));
    test::Pump();
}

void Monkey::CloseATool()
{
    std::vector<HWND> windows = VisibleTopLevels(m_terminal.frame);
    std::erase_if(windows, [](HWND window) { return !IsWindowEnabled(window); });
    if (windows.empty())
        return;
    const HWND window = m_dice.Pick(windows);
    Note("  " + Describe(window));
    // Tries both ways that a window is closed: WM_CLOSE directly, and SC_CLOSE, which the close
    // box sends and which the default window procedure turns into WM_CLOSE. They are posted, so
    // the window acts on them in the pump below.
    if (m_dice.Chance(50))
        PostMessageA(window, WM_CLOSE, 0, 0);
    else
        PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    test::Pump();
}

// Creates a unit with mostly plausible arguments: nine times in ten a type from 1 to 7, otherwise
// 0, 8 or -1. Sizes go down to 0, the prefix may be a long random text, and an id may be LONG_MAX.
// An old unit makes way first, which keeps the panes at ten at most.
void Monkey::CreateUnit()
{
    if (static_cast<int>(m_panes.size()) >= kMostPanes)
        DestroyUnit();
    const auto type = static_cast<UnitType>(m_dice.Chance(90) ? m_dice.Between(1, 7) : m_dice.Pick({0, 8, -1}));
    const SIZE size = {m_dice.Pick({0, 5, 300, m_dice.Between(100, 1600)}),
                       m_dice.Pick({0, 5, 200, m_dice.Between(80, 1000)})};
    const std::string prefix = m_dice.Chance(80) ? "Test" : m_dice.Text(300);
    const long id1 = m_dice.Pick<long>({1, 2, 3, -1, LONG_MAX});
    const long id2 = m_dice.Between(0, 4);
    Note("  type " + std::to_string(static_cast<int>(type)) + " ids " + std::to_string(id1) + "," +
         std::to_string(id2));
    const HWND pane = NewPane(size);
    m_terminal.dll->QvnRun_CreateUnit(type, pane, nullptr, id1, id2, prefix.c_str());
    // One time in ten a second unit is asked for on a pane that has already been given to the
    // first.
    if (m_dice.Chance(10))
        m_terminal.dll->QvnRun_CreateUnit(UnitType::Volatility, pane, nullptr, id1, id2, prefix.c_str());
    SendMessageA(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
    test::Pump();
}

void Monkey::CreateUnit2()
{
    if (static_cast<int>(m_panes.size()) >= kMostPanes)
        DestroyUnit();
    // Mixes plain codes with an empty one, a long random one and one full of format specifiers,
    // which would show if a code were ever used as a format string. Up to four real codes of the
    // host's market join them.
    std::vector<std::string> pool = {"600000", "000001", "", "IF2401", "%s%n", m_dice.Text(300)};
    const auto& instruments = m_terminal.host.services.GetMarket().Instruments();
    for (int i = 0; i < 4 && !instruments.empty(); ++i)
        pool.push_back(instruments[static_cast<size_t>(m_dice.Below(static_cast<int>(instruments.size())))].code);
    // The copies own the characters that codes points to, so they have to live until the call
    // below has returned.
    const std::string x = m_dice.Pick(pool);
    const std::string y = m_dice.Pick(pool);
    const char* codes[] = {x.c_str(), y.c_str()};
    const std::uint16_t markets[] = {m_dice.Pick<std::uint16_t>({0, 1, 2, 44, 47, 0xFFFF}),
                                     m_dice.Pick<std::uint16_t>({0, 1, 2, 28, 0xFFFF})};
    const auto type = m_dice.Pick({UnitType::Correlation, UnitType::Regression, UnitType::Volatility});
    Note("  " + x + " " + y);
    const HWND pane = NewPane({m_dice.Between(0, 1400), m_dice.Between(0, 900)});
    m_terminal.dll->QvnRun_CreateUnit2(type, pane, nullptr, m_dice.Between(1, 3), 1, "Test", nullptr, codes, markets);
    const RECT client = test::ClientRectOf(pane);
    SendMessageA(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    test::Pump();
}

// The caller has to make sure that m_panes is not empty. The iterator is good only until a pane is
// added or removed.
Monkey::Panes::iterator Monkey::RandomPane()
{
    auto chosen = m_panes.begin();
    std::advance(chosen, m_dice.Below(static_cast<int>(m_panes.size())));
    return chosen;
}

void Monkey::DestroyUnit()
{
    if (m_panes.empty())
        return;
    m_panes.erase(RandomPane());
    test::Pump();
}

// Hands a unit's messages straight to the library, past the pane's window, so that they can carry
// values that the window would not get from the system.
void Monkey::SendUnitMessage()
{
    if (m_panes.empty())
        return;
    const HWND pane = **RandomPane();
    if (!pane)
        return;
    auto& dll = *m_terminal.dll;
    switch (m_dice.Below(7))
    {
    case 0:
    case 1: {
        const std::vector<BarRecord> bars = m_hostile.HostileBars(kMaxBars);
        UnitDataBlock block{};
        block.market = m_dice.Pick<std::uint16_t>({0, 1, 44, 47, 0xFFFF});
        // The code is filled to its last byte with no terminating zero half of the time, so a
        // reader must stop at the size of the field. The block and the bars are local and gone
        // once this case ends; the library can use them only during the call.
        const std::string code = m_dice.Chance(50) ? m_dice.Unterminated(sizeof block.code) : "IF2401";
        std::memcpy(block.code, code.data(), std::min(code.size(), sizeof block.code));
        const std::string name = m_dice.Unterminated(m_dice.Chance(50) ? sizeof block.name : 10);
        std::memcpy(block.name, name.data(), name.size());
        // One time in ten the count is negative whatever the bars are. When there are no bars, the
        // pointer is null at least half of the time.
        block.barCount = m_dice.Chance(10) ? m_dice.Pick({-1, INT_MIN}) : static_cast<std::int32_t>(bars.size());
        block.bars = bars.empty() && m_dice.Chance(50) ? nullptr : bars.data();
        Note("  set data, " + std::to_string(block.barCount) + " bars");
        dll.QvnRun_ProcessMsg(pane, WM_UNIT_SETDATA, reinterpret_cast<WPARAM>(&block), 0);
        break;
    }
    case 2:
        Note("  clear data");
        dll.QvnRun_ProcessMsg(pane, WM_UNIT_CLEARDATA, 0, 0);
        break;
    case 3: {
        // The last two positions do not fit an int: INT_MAX + 7 is 2147483654, which would turn
        // into -2147483642 if it were narrowed before its range is checked.
        const WPARAM position = m_dice.Pick<WPARAM>(
            {0, 1, 5, 100, 29999, 30000, static_cast<WPARAM>(-1), static_cast<WPARAM>(INT_MAX) + 7});
        Note("  set position " + std::to_string(position));
        dll.QvnRun_ProcessMsg(pane, WM_UNIT_SETPOS, position, 0);
        break;
    }
    case 4: {
        const UINT key = kKeys[m_dice.Below(static_cast<int>(std::size(kKeys)))];
        Note("  key " + std::to_string(key));
        dll.QvnRun_ProcessMsg(pane, WM_KEYDOWN, key, 1);
        break;
    }
    case 5:
        Note("  mouse move");
        dll.QvnRun_ProcessMsg(pane, WM_MOUSEMOVE, 0, static_cast<LPARAM>(m_dice.Bits()));
        break;
    default:
        Note("  a size that is not the pane's");
        dll.QvnRun_ProcessMsg(pane, WM_SIZE, SIZE_RESTORED,
                              MAKELPARAM(m_dice.Pick({0, 1, 65535, 3000}), m_dice.Pick({0, 1, 65535, 2000})));
        break;
    }
    test::Pump();
}

// Changes the resolution of the host and then tells the library, in that order, so that the
// library finds the new value if it asks while handling the message.
void Monkey::ChangeScale()
{
    const int old = m_dpi;
    m_dpi = m_dice.Pick({96, 120, 144, 192});
    m_terminal.host.services.SetDpi(m_dpi);
    // The new resolution goes in the low word and the old one in the high word: from 96 to 144
    // gives 0x00600090. One time in twenty the value is random bits instead.
    const WPARAM wParam = m_dice.Chance(5) ? static_cast<WPARAM>(m_dice.Bits()) : MAKEWPARAM(m_dpi, old);
    Note("  " + std::to_string(m_dpi));
    const HWND named = m_panes.empty() || m_dice.Chance(50) ? m_terminal.frame.Handle() : m_panes.front()->Handle();
    m_terminal.dll->QvnRun_ProcessMsg(named, WM_SCALE_CHANGED, wParam, 0);
    test::Pump();
}

// Sets one of the host's two schemes or, four times in ten, random ones. These may have bits in a
// colour's top byte, faces that do not exist or have no end, and sizes from 0 to 65535. Both
// arrays hold exactly the number of entries that the library's constants name.
void Monkey::ChangeScheme()
{
    if (m_dice.Chance(60))
    {
        const qvnhost::Scheme& scheme = m_dice.Chance(50) ? qvnhost::DarkScheme() : qvnhost::LightScheme();
        Note("  a host's scheme");
        m_terminal.dll->QVN_SetScheme(scheme.colors, scheme.fonts);
    }
    else
    {
        COLORREF colors[kSchemeColorCount];
        for (COLORREF& color : colors)
            color = m_dice.Chance(90) ? m_dice.Bits() & 0xFFFFFF : m_dice.Bits();
        SchemeFont fonts[kSchemeFontCount]{};
        for (SchemeFont& font : fonts)
        {
            const std::string face = m_dice.Chance(50)
                                         ? m_dice.Pick<std::string>({"宋体", "Tahoma", "No Such Font", ""})
                                         : m_dice.Unterminated(sizeof font.face);
            std::memcpy(font.face, face.data(), std::min(face.size(), sizeof font.face));
            font.size = m_dice.Pick<std::uint16_t>({0, 1, 9, 12, 16, 72, 400, 0xFFFF});
        }
        Note("  random colours and fonts");
        m_terminal.dll->QVN_SetScheme(colors, fonts);
    }
    test::Pump();
}

// Opens a tool, offering a buffer of random room where an answer is wanted. With room 0 the buffer
// pointer is null while the pointer to the length is still given. After a result of 1 the length
// reported must not be more than the room offered.
int Monkey::ShowGN(ShowGNType type, void* data, int length, int kind, bool withOut)
{
    // Done here as well as in Do because the tour opens several tools in a row without going
    // through Do. Each tool already open must be known before the next call can bring up a dialog.
    RememberModeless();
    std::vector<char> out(static_cast<size_t>(withOut ? m_dice.Pick({0, 1, 16, 1024, 5000}) : 0));
    int outLength = static_cast<int>(out.size());
    const int result = m_terminal.dll->QVN_ShowGN(type, data, length, out.empty() ? nullptr : out.data(),
                                                  withOut ? &outLength : nullptr, kind);
    if (result == 1 && withOut)
    {
        EXPECT_LE(outLength, static_cast<int>(out.size()));
    }
    test::Pump();
    return result;
}

// Picks a tool and gives it the kind of data that it takes; those not named in the switch get
// none. One time in twenty the type is 0, 6, -1 or 99. The texts are passed by pointer and length,
// with the terminating zero not counted.
void Monkey::OpenTool()
{
    const int type = m_dice.Chance(95) ? m_dice.Pick({1, 2, 3, 4, 5, 11, 12, 13, 21}) : m_dice.Pick({0, 6, -1, 99});
    Note("  type " + std::to_string(type));
    switch (static_cast<ShowGNType>(type))
    {
    case ShowGNType::Assistant: {
        const std::string question = m_dice.Pick<std::string>({"市盈率小于20的股票", "", "涨幅", m_dice.Text(2000)});
        ShowGN(ShowGNType::Assistant, const_cast<char*>(question.data()), static_cast<int>(question.size()),
               m_dice.Between(-1, 3), true);
        return;
    }
    case ShowGNType::NotepadAppend: {
        const std::string text = m_dice.Text(m_dice.Chance(5) ? 40000 : 200);
        ShowGN(ShowGNType::NotepadAppend, const_cast<char*>(text.data()), static_cast<int>(text.size()), 0, false);
        return;
    }
    case ShowGNType::CustomInstruments:
        ShowGN(ShowGNType::CustomInstruments, &m_terminal.frameObject, m_dice.Between(-1, 4), 0, false);
        return;
    case ShowGNType::OptionModel: {
        OptionDlgRequest request{&m_terminal.frameObject, m_dice.Pick<std::uint16_t>({1, 0, 8, 0xFFFF}), ""};
        const std::string code = m_dice.Chance(50) ? "10000001" : m_dice.Unterminated(sizeof request.code);
        std::memcpy(request.code, code.data(), std::min(code.size(), sizeof request.code));
        ShowGN(ShowGNType::OptionModel, &request, sizeof request, 0, false);
        return;
    }
    default:
        ShowGN(static_cast<ShowGNType>(type), nullptr, 0, 0, true);
        return;
    }
}

void Monkey::SendToolKey()
{
    const UINT message = m_dice.Pick<UINT>({WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_MOUSEWHEEL});
    const WPARAM key = m_dice.Pick<WPARAM>({VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_ESCAPE, 0, 0xFFFF});
    Note("  " + std::to_string(message) + " " + std::to_string(key));
    m_terminal.dll->QVN_ProcessMsg(m_dice.Chance(90) ? ShowGNType::PointFigure : ShowGNType::Notepad, message, key, 1);
    test::Pump();
}

// Three times in ten the file is first overwritten in place, so a popup shown from it earlier now
// has other content behind it. One time in twenty the path given is that of a file that this class
// does not make.
std::string Monkey::RandomInfoFile()
{
    const std::string& path = m_dice.Pick(m_infoFiles);
    if (m_dice.Chance(30))
        WriteQuietly(path, GarbageJson(m_dice));
    return m_dice.Chance(5) ? m_terminal.scratch + "missing.json" : path;
}

void Monkey::PlayWithPopups()
{
    auto& dll = *m_terminal.dll;
    const int slot = m_dice.Chance(90) ? m_dice.Below(kInfSlotCount) : m_dice.Pick({-1, kInfSlotCount, INT_MIN});
    switch (m_dice.Below(6))
    {
    case 0:
    case 1: {
        const std::string title = m_dice.Chance(70) ? "行情提示" : m_dice.Text(500);
        const std::string path = RandomInfoFile();
        // Ten characters are just enough for a name such as "info3.json".
        Note("  put " + std::to_string(slot) + " " + path.substr(path.size() - 10));
        dll.QVN_INFPutFile(slot, m_dice.Pick<std::uint64_t>({1, 2, 3, ~0ULL}), title.c_str(), path.c_str(),
                           m_dice.Pick({0, 1, 7}), m_dice.Between(0, 1));
        // Slots outside the range are tried but not remembered, so the clean-up deletes only slots
        // from 0 to kInfSlotCount - 1.
        if (slot >= 0 && slot < kInfSlotCount)
            m_popupSlots.insert(slot);
        break;
    }
    case 2:
        Note("  show " + std::to_string(slot));
        dll.QVN_INFShowHide(slot, 0, m_dice.Pick({0, 1, 2}));
        break;
    case 3:
        Note("  config " + std::to_string(slot));
        dll.QVN_INFGetCfg(slot, static_cast<InfCfgItem>(m_dice.Between(0, 4)));
        if (slot >= 0 && slot < kInfSlotCount)
            m_popupSlots.insert(slot);
        break;
    case 4:
        Note("  delete " + std::to_string(slot));
        dll.QVN_INFDelete(slot);
        m_popupSlots.erase(slot);
        break;
    default: {
        // The buffer has exactly the size that the interface names and no zero in it, so the end
        // of the text has to come from the library.
        std::vector<char> value(kSubJsonStrSize, 'x');
        const std::string key = m_dice.Pick<std::string>({"价格", "涨幅", "", m_dice.Text(300)});
        const std::string path = RandomInfoFile();
        Note("  value of a key");
        dll.QVN_GetSubJsonStr(key.c_str(), path.c_str(), value.data());
        break;
    }
    }
    test::Pump();
}

void Monkey::PlayWithTips()
{
    auto& dll = *m_terminal.dll;
    switch (m_dice.Below(4))
    {
    case 0:
    case 1: {
        TipBlock block{};
        // Positions at the ends of the int range make sums such as x plus a width overflow, unless
        // the library limits them first.
        block.x = m_dice.Pick({0, 300, -5000, 1000, INT_MAX, INT_MIN});
        block.y = m_dice.Pick({0, 200, -5000, 900, INT_MAX});
        block.side = static_cast<TipSide>(m_dice.Between(0, 5));
        block.pointerOffset = m_dice.Pick({0, 10, -100, 5000, INT_MIN});
        block.hasButton = static_cast<std::uint8_t>(m_dice.Between(0, 2));
        const std::string text =
            m_dice.Chance(50)
                ? m_dice.Pick<std::string>({"<1>涨</1><2>跌</2>", "<1>", "</2>x", "<9>九</9>", "<1><2>", ""})
                : m_dice.Unterminated(sizeof block.text);
        std::memcpy(block.text, text.data(), std::min(text.size(), sizeof block.text));
        const int id = dll.QVN_TipCreate(&block);
        Note("  create " + std::to_string(id));
        // An id below zero is not kept, so later actions and the clean-up do not use it as that of
        // a tip.
        if (id >= 0)
            m_tips.push_back(id);
        break;
    }
    case 2: {
        // One time in ten, or when no tip is open, an id is used that may belong to none: -1, 0 or
        // 12345.
        const int id = m_tips.empty() || m_dice.Chance(10) ? m_dice.Pick({-1, 0, 12345}) : m_dice.Pick(m_tips);
        Note("  show " + std::to_string(id));
        dll.QVN_TipShow(id, static_cast<char>(m_dice.Pick({0, 1, 2})));
        break;
    }
    default: {
        if (m_tips.empty())
            return;
        const size_t index = static_cast<size_t>(m_dice.Below(static_cast<int>(m_tips.size())));
        Note("  delete " + std::to_string(m_tips[index]));
        dll.QVN_TipDelete(m_tips[index]);
        m_tips.erase(m_tips.begin() + static_cast<ptrdiff_t>(index));
        break;
    }
    }
    test::Pump();
}

// Changes how the host answers, or whether it answers at all. The mood and the connection are
// separate: a host that was hostile when its callbacks were taken away is still so when they come
// back, and after a restart.
void Monkey::ChangeMood()
{
    switch (m_dice.Below(4))
    {
    case 0:
        Note("  kind");
        m_hostile.SetMood(Mood::Kind);
        break;
    case 1:
        Note("  hostile");
        m_hostile.SetMood(Mood::Hostile);
        break;
    case 2:
        Note("  absent");
        m_terminal.dll->QVN_RegisterCallBack(nullptr, nullptr);
        m_terminal.dll->QVN_RegisterCallBack2(nullptr);
        m_connected = false;
        break;
    default: {
        // Each of the three callbacks comes back four times in five, so in about half of the cases
        // (0.8 * 0.8 * 0.8 = 0.51) all three are there.
        const test::Callbacks callbacks{m_dice.Chance(80), m_dice.Chance(80), m_dice.Chance(80)};
        Note("  back, in part");
        m_terminal.host.Connect(*m_terminal.dll, callbacks);
        m_connected = true;
        break;
    }
    }
}

// Unloads the library and loads it again, one time in five without callbacks. The order matters:
// units, popups and tips are given back while the library can still take them, and pending answers
// of the assistant are dropped before there is no library to receive them. Tool windows are left
// open for the unload to deal with.
void Monkey::Restart()
{
    CloseUnitsPopupsAndTips();
    m_terminal.host.services.Get<qvnhost::SampleAssistant>().DropPending();
    m_terminal.unload();
    const bool absent = m_dice.Chance(20);
    Note(absent ? "  without a host" : "  with a host");
    m_terminal.load(absent ? test::kNoCallbacks : test::Callbacks{});
    m_connected = !absent;
}

// Compares the whole path, without regard to case as Windows does for file names. A relative path
// to the same file is not recognized. An empty result means that the path is not one of these
// files.
std::string Monkey::OwnCopy(const std::string& path) const
{
    for (const std::string& name : kProgramFolderFiles)
    {
        if (lstrcmpiA(path.c_str(), (test::ProgramFolder() + name).c_str()) == 0)
            return m_terminal.scratch + name;
    }
    return "";
}

void Monkey::SpoilAFile()
{
    std::vector<std::string> files = FilesBelow(m_terminal.folders.home);
    for (const char* name : {"user_tool.ini", "user.ini"})
        files.push_back(m_terminal.folders.user + name);
    files.push_back(m_terminal.folders.hostIni);
    const std::string& path = m_dice.Pick(files);
    // The note leaves out the home folder, with which every path in the list is taken to begin.
    Note("  " + path.substr(m_terminal.folders.home.size()));
    SpoilFile(m_dice, path);
}

void Monkey::Wait()
{
    test::PumpFor(std::chrono::milliseconds(m_dice.Pick({0, 20, 100, 300})));
}

int Monkey::AnswerMessageBox(const std::string& text, UINT type)
{
    Note("  message box: " + text.substr(0, 80));
    // The mask leaves the kind of buttons and drops the icon, the default button and the other
    // flags, which would otherwise keep any case from matching.
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return m_dice.Pick({IDOK, IDCANCEL});
    case MB_YESNO:
        return m_dice.Pick({IDYES, IDNO});
    case MB_YESNOCANCEL:
        return m_dice.Pick({IDYES, IDNO, IDCANCEL});
    case MB_RETRYCANCEL:
        // Retry could bring the same box back again and again, so this one is cancelled every
        // time.
        return IDCANCEL;
    default:
        return IDOK;
    }
}

UINT Monkey::AnswerMenu(HMENU menu, HWND)
{
    std::vector<test::MenuItem> items = test::MenuItems(menu);
    // Separators have the id 0, and an item that opens a submenu reports -1. Neither is a command,
    // and a user cannot choose a disabled item.
    std::erase_if(items,
                  [](const test::MenuItem& item) { return !item.enabled || item.id == 0 || item.id == UINT(-1); });
    if (items.empty() || m_dice.Chance(15))
        return 0;
    const test::MenuItem& item = m_dice.Pick(items);
    Note("  menu " + item.text);
    return item.id;
}

// Chooses among cancelling, a path in a folder that this class does not make, an existing file
// from the home folder, and one of five scratch files. A save may thus be pointed at a file that
// the library itself uses.
std::string Monkey::AnswerFileDialog(bool save)
{
    Note(save ? "  save dialog" : "  open dialog");
    switch (m_dice.Below(5))
    {
    case 0:
        return "";
    case 1:
        return m_terminal.scratch + "missing\\none.txt";
    case 2: {
        std::vector<std::string> files = FilesBelow(m_terminal.folders.home);
        return files.empty() ? "" : m_dice.Pick(files);
    }
    default: {
        const std::string path = m_terminal.scratch + "file" + std::to_string(m_dice.Below(5)) + ".txt";
        // An open dialog gives a file that exists, so it is written each time. For a save it is
        // written half of the time, so that the library also meets a file that it has to replace.
        if (!save || m_dice.Chance(50))
            WriteQuietly(path, m_dice.Chance(50) ? GarbageIni(m_dice) : m_dice.Bytes(m_dice.Below(3000)));
        return path;
    }
    }
}

void CALLBACK Monkey::OnDialogTimer(HWND, UINT, UINT_PTR, DWORD)
{
    if (g_driver)
        g_driver->DriveDialogs();
}

// Records the windows open now as not modal. Handles of destroyed windows are dropped first,
// because Windows uses their values again: a new dialog with an old value would be taken for a
// tool and left unanswered.
void Monkey::RememberModeless()
{
    std::erase_if(m_modeless, [](HWND window) { return !IsWindow(window); });
    for (const HWND window : VisibleTopLevels(m_terminal.frame))
        m_modeless.insert(window);
}

/// Plays in the modal dialog in front, then closes it: OK or Cancel first, then Cancel, then the close box. A dialog
/// may close only once its own loop runs again, so each try waits for the next tick.
void Monkey::DriveDialogs()
{
    std::erase_if(m_closeTries, [](const auto& entry) { return !IsWindowVisible(entry.first); });
    std::vector<HWND> windows = VisibleTopLevels(m_terminal.frame);
    // A menu that the system itself tracks, as that of a window's caption, is not one that the library asks for.
    if (std::ranges::any_of(windows, [](HWND window) { return test::ClassOf(window) == "#32768"; }))
    {
        Note("  end a menu");
        EndMenu();
        return;
    }
    // A dialog that has opened another is disabled, so the inner one is found and closed first.
    // Playing in a dialog pumps messages, which can start this method again; m_drivenDialogs keeps
    // that inner call from the dialog being played in, but leaves it free to handle one opened
    // from there.
    const auto front = std::ranges::find_if(windows, [&](HWND window) {
        return IsModal(window) && IsWindowEnabled(window) && !m_modeless.contains(window) &&
               std::ranges::find(m_drivenDialogs, window) == m_drivenDialogs.end();
    });
    if (front == windows.end())
        return;
    const HWND dialog = *front;
    if (!m_closeTries.contains(dialog))
    {
        m_drivenDialogs.push_back(dialog);
        Note("  dialog " + Describe(dialog));
        {
            // A run of the screener may take a while; the dialog is being played with, not forgotten.
            const test::DialogInHand inHand(dialog);
            // The dialog may close or open another one at any step, so it is looked at again
            // before each.
            for (int i = m_touring ? 0 : m_dice.Between(0, 12);
                 i > 0 && IsWindowVisible(dialog) && IsWindowEnabled(dialog); --i)
                PlayInWindow(dialog);
        }
        std::erase(m_drivenDialogs, dialog);
        // The dialog has closed itself or waits for one of its own. No try has been counted yet,
        // so if it is still there at a later tick, it is played in again.
        if (!IsWindow(dialog) || !IsWindowEnabled(dialog))
            return;
    }
    // Each tick makes one try: the first may be OK, tries 0 to 2 are otherwise Cancel, and 3 to 5
    // post WM_CLOSE. At try 6 the dialog is reported as a failure and ended by force, so that the
    // library's call returns and the run can stop.
    const int attempt = m_closeTries[dialog]++;
    if (attempt == 0 && !m_touring && m_dice.Chance(40))
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    else if (attempt < 3)
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    else if (attempt < 6)
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    else
    {
        ADD_FAILURE() << "A modal dialog that Cancel does not close: " << Describe(dialog);
        EndDialog(dialog, IDCANCEL);
        m_closeTries.erase(dialog);
    }
}

} // namespace monkey
