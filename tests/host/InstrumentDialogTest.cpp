/// The host's instrument picker and code-input box, in each pairing of the system's DPI (which the system applies to
/// dialog templates) and the terminal's display scale: both take the terminal's scale, whatever the system's is.
#include "shell/ShellIds.h"
#include "support/Files.h"
#include "support/WindowSearch.h"

#include <gmock/gmock.h>

#include <commctrl.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace
{

constexpr DWORD kStartTimeMs = 30000;
constexpr DWORD kPollMs = 20;

/// Sets the system's DPI for the programs that start while it lives: each reads it from the registry as it starts.
class SystemDpiForNewPrograms
{
public:
    explicit SystemDpiForNewPrograms(DWORD dpi)
    {
        RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                        &m_key, nullptr);
        DWORD size = sizeof m_previous;
        m_hadValue = RegQueryValueExA(m_key, kValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&m_previous), &size) ==
                     ERROR_SUCCESS;
        Write(dpi);
    }
    ~SystemDpiForNewPrograms()
    {
        if (m_hadValue)
            Write(m_previous);
        else
            RegDeleteValueA(m_key, kValue);
        RegCloseKey(m_key);
    }
    SystemDpiForNewPrograms(const SystemDpiForNewPrograms&) = delete;
    SystemDpiForNewPrograms& operator=(const SystemDpiForNewPrograms&) = delete;

private:
    static constexpr char kValue[] = "LogPixels";

    void Write(DWORD dpi) const
    {
        ASSERT_EQ(RegSetValueExA(m_key, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi),
                  ERROR_SUCCESS);
    }

    HKEY m_key = nullptr;
    DWORD m_previous = 0;
    bool m_hadValue = false;
};

struct Layout
{
    RECT frame;
    RECT client;
    RECT edit;
    RECT list;
    int rowHeight;
};

/// The height of the list's first row, read by the host's own process into memory of its own.
int RowHeight(HANDLE process, HWND list)
{
    void* remote = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    RECT row{.left = LVIR_BOUNDS};
    WriteProcessMemory(process, remote, &row, sizeof row, nullptr);
    const bool answered = SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote, &row, sizeof row, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return answered ? row.bottom - row.top : 0;
}

/// QvnHost.exe, started with one of its dialogs open, until the object dies.
class HostWithDialog
{
public:
    HostWithDialog(const char* action, DWORD systemDpi, int dpi)
    {
        SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
        HANDLE output = nullptr;
        CreatePipe(&m_output, &output, &inherited, 0);
        SetHandleInformation(m_output, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES};
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);

        std::string home = m_home.Path();
        home.pop_back(); // A backslash before the closing quote would escape it.
        std::string command = "\"" + test::ProgramFolder() + "QvnHost.exe\" --home \"" + home + "\" --open " + action +
                              " --dpi " + std::to_string(dpi) + " --report-ready";
        // Until the host is ready, and no longer, lest a test that ends abruptly leave the desktop at that DPI.
        const SystemDpiForNewPrograms system(systemDpi);
        m_started =
            CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &m_process);
        CloseHandle(output);
        m_ready = m_started && AwaitReady();
    }
    ~HostWithDialog()
    {
        if (m_started)
        {
            TerminateProcess(m_process.hProcess, EXIT_SUCCESS);
            WaitForSingleObject(m_process.hProcess, kStartTimeMs);
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
        }
        CloseHandle(m_output);
    }
    HostWithDialog(const HostWithDialog&) = delete;
    HostWithDialog& operator=(const HostWithDialog&) = delete;

    /// True once the host has said that its windows are idle.
    bool Ready() const { return m_ready; }

    Layout Measure(const char* title) const
    {
        const HWND dialog = FindDialog(title);
        EXPECT_NE(dialog, nullptr) << title;
        const HWND list = GetDlgItem(dialog, IDC_MATCHES);
        return {test::RectIn(dialog, nullptr), test::ClientRectOf(dialog),
                test::RectIn(GetDlgItem(dialog, IDC_FILTER), dialog), test::RectIn(list, dialog),
                RowHeight(m_process.hProcess, list)};
    }

private:
    /// False when the host ends first or takes longer than kStartTimeMs.
    bool AwaitReady() const
    {
        std::string line;
        const ULONGLONG deadline = GetTickCount64() + kStartTimeMs;
        while (!line.ends_with('\n') && GetTickCount64() < deadline)
        {
            DWORD waiting = 0;
            if (!PeekNamedPipe(m_output, nullptr, 0, nullptr, &waiting, nullptr))
                return false;
            char letter = 0;
            DWORD read = 0;
            if (waiting == 0)
                Sleep(kPollMs);
            else if (ReadFile(m_output, &letter, 1, &read, nullptr) && read == 1)
                line += letter;
        }
        return line.starts_with("ready ");
    }

    HWND FindDialog(const char* title) const
    {
        struct Search
        {
            const char* title;
            HWND found;
        } search{title, nullptr};
        EnumThreadWindows(
            m_process.dwThreadId,
            [](HWND window, LPARAM context) -> BOOL {
                auto& [title, found] = *reinterpret_cast<Search*>(context);
                if (IsWindowVisible(window) && test::HasClass(window, test::kDialogClass) &&
                    test::TextOf(window) == title)
                    found = window;
                return found == nullptr;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    test::TempFolder m_home;
    HANDLE m_output = nullptr;
    PROCESS_INFORMATION m_process{};
    bool m_started = false;
    bool m_ready = false;
};

struct Pairing
{
    const char* action;
    const char* title;
    DWORD systemDpi;
    int dpi;
};

std::ostream& operator<<(std::ostream& out, const Pairing& pairing)
{
    return out << pairing.action << " at system " << pairing.systemDpi << ", terminal " << pairing.dpi;
}

Layout Open(const Pairing& pairing)
{
    const HostWithDialog host(pairing.action, pairing.systemDpi, pairing.dpi);
    EXPECT_TRUE(host.Ready()) << pairing;
    return host.Measure(pairing.title);
}

class InstrumentDialogScale : public testing::TestWithParam<Pairing>
{
};

LONG Width(const RECT& rect)
{
    return rect.right - rect.left;
}

LONG Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// Every size at the terminal's scale is that many times the size at 96 DPI on a system at 96 DPI, give or take the
/// pixel of rounding. The caption and the borders are the system's, and the code-input box is of a fixed height, frame
/// included, to which its list reaches.
TEST_P(InstrumentDialogScale, IsTheLayoutAt96TimesTheTerminalsScale)
{
    const Pairing pairing = GetParam();
    const bool codeInput = pairing.action == std::string("code-input");
    const Layout design = Open({pairing.action, pairing.title, 96, 96});
    const Layout scaled = Open(pairing);

    const struct
    {
        const char* name;
        LONG (*size)(const Layout&);
    } kSizes[] = {
        {"client width", [](const Layout& layout) { return Width(layout.client); }},
        {codeInput ? "frame height" : "client height",
         codeInput ? +[](const Layout& layout) { return Height(layout.frame); }
                   : +[](const Layout& layout) { return Height(layout.client); }},
        {"edit left", [](const Layout& layout) { return layout.edit.left; }},
        {"edit top", [](const Layout& layout) { return layout.edit.top; }},
        {"edit width", [](const Layout& layout) { return Width(layout.edit); }},
        {"edit height", [](const Layout& layout) { return Height(layout.edit); }},
        {"list top", [](const Layout& layout) { return layout.list.top; }},
        {"list width", [](const Layout& layout) { return Width(layout.list); }},
        {"list bottom's margin", [](const Layout& layout) { return layout.client.bottom - layout.list.bottom; }},
        {"row height", [](const Layout& layout) { return LONG{layout.rowHeight}; }},
    };
    ASSERT_GT(design.rowHeight, 0);
    for (const auto& [name, size] : kSizes)
    {
        const LONG least = size(design) * pairing.dpi / 96 - 1, most = (size(design) * pairing.dpi + 95) / 96 + 1;
        EXPECT_THAT(size(scaled), testing::AllOf(testing::Ge(least), testing::Le(most)))
            << name << " at 96: " << size(design);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairings, InstrumentDialogScale,
                         testing::Values(Pairing{"picker", "选择品种", 96, 144}, Pairing{"picker", "选择品种", 144, 96},
                                         Pairing{"picker", "选择品种", 144, 144},
                                         Pairing{"code-input", "输入代码", 96, 144},
                                         Pairing{"code-input", "输入代码", 144, 96},
                                         Pairing{"code-input", "输入代码", 144, 144}));

} // namespace
