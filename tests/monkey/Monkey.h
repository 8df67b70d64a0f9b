/// A seeded monkey that plays a user and a terminal at once, through the exports of QvnRun.dll only: it clicks, types,
/// drags and turns the wheel in every window of the library, resizes them, changes the scale and the scheme, creates
/// and destroys units, opens and closes tools, popups and tips, answers whatever asks (message boxes, menus, file and
/// colour dialogs, modal dialogs), spoils the files that the library reads, and lets the host be kind, hostile or
/// absent in turn.
#pragma once

#include "Dice.h"
#include "HostileHost.h"

#include "support/DllTest.h"

#include <array>
#include <chrono>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace monkey
{

/// What the monkey needs of the test's terminal.
struct Terminal
{
    std::optional<qvnhost::Library>& dll;
    test::ScriptedHost& host;
    test::TestWindow& frame;
    HostWindowObject& frameObject;
    const qvnhost::DataFolder& folders;
    std::string scratch; ///< A folder for the monkey's own files.
    std::function<void(test::Callbacks)> load;
    std::function<void()> unload;
};

class Monkey
{
public:
    Monkey(Terminal terminal, std::uint64_t seed);
    ~Monkey();

    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Opens every unit, tool, popup and tip once, plays briefly in each, and closes them all again.
    void Tour();

    /// That many random actions. Stops early, saying what it did last, when the test has failed.
    void Run(int actions);

    /// Destroys the panes and deletes the popups and tips.
    void CloseUnitsPopupsAndTips();
    /// Destroys the panes, deletes the popups and tips, and closes every window of the library, modeless tools too.
    void CloseEverything();

    /// The library's windows and those that ask something of the user, for counting what is left.
    int OpenToolWindows() const;

private:
    using Panes = std::list<std::unique_ptr<test::TestWindow>>;

    using Action = void (Monkey::*)();

    void Do(const char* name, Action action);
    void ForgetHostCalls();
    void Note(const std::string& what);
    /// One step of a long action, such as a typed character: the watchdog counts it as progress.
    void Step();
    std::string LastActions() const;

    // What the user does.
    void PlayInWindow(HWND window);
    void PlaySomewhere();
    void ResizeSomething();
    void CloseATool();

    // What the host does.
    void CreateUnit();
    void CreateUnit2();
    void DestroyUnit();
    void SendUnitMessage();
    void ChangeScale();
    void ChangeScheme();
    void OpenTool();
    void SendToolKey();
    void PlayWithPopups();
    void PlayWithTips();
    void ChangeMood();
    void Restart();
    void SpoilAFile();
    /// The monkey's copy of a file that the library reads from the program's folder, or the empty text.
    std::string OwnCopy(const std::string& path) const;
    void Wait();

    HWND NewPane(SIZE size);
    HWND RandomLibraryWindow();
    POINT RandomPoint(HWND window);
    std::string RandomInfoFile();
    int ShowGN(ShowGNType type, void* data, int length, int kind, bool withOut);

    /// One of the panes, which must not be none.
    Panes::iterator RandomPane();

    // Answers for the modal functions.
    int AnswerMessageBox(const std::string& text, UINT type);
    UINT AnswerMenu(HMENU menu, HWND owner);
    std::string AnswerFileDialog(bool save);
    static void CALLBACK OnDialogTimer(HWND, UINT, UINT_PTR, DWORD);
    void DriveDialogs();
    void RememberModeless();

    Terminal m_terminal;
    Dice m_dice;
    std::uint64_t m_seed;
    HostileHost m_hostile;
    Panes m_panes;
    std::vector<int> m_tips;
    std::set<int> m_popupSlots;
    std::vector<std::string> m_infoFiles;
    int m_dpi = 96;
    bool m_connected = true;
    int m_count = 0;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now(); ///< For the trace.
    std::array<std::string, 24> m_last{};
    std::vector<HWND> m_drivenDialogs;
    std::set<HWND> m_modeless;        ///< Seen while no modal dialog was open.
    std::map<HWND, int> m_closeTries; ///< Of the modal dialogs, once the monkey has done with them.
    UINT_PTR m_dialogTimer = 0;
    /// The tour closes each modal dialog at once and types only short texts, so that each round takes about as long.
    bool m_touring = false;

    struct Interceptions;
    std::unique_ptr<Interceptions> m_interceptions;
    struct Watchdog;
    std::unique_ptr<Watchdog> m_watchdog;
};

} // namespace monkey
