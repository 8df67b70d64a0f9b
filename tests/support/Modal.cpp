/*
 * Stands in for the user at message boxes, popup menus, file and colour dialogs and ShellExecute.
 * InterceptModalFunctions installs handlers that describe the call, take the oldest expectation of
 * that kind, and turn its answer into the return value and output fields that the caller reads.
 * The Expect functions fill the queues, which are globals without a lock, and
 * VerifyModalExpectations checks and empties them. A call without an expectation fails the test
 * and is answered as if cancelled, except that the shell still reports success.
 */
#include "support/Modal.h"

#include "support/Intercept.h"
#include "support/ModalDialogs.h"
#include "support/Text.h"

#include <gmock/gmock.h>

#include <commdlg.h>
#include <shellapi.h>

#include <deque>
#include <optional>

namespace test
{
namespace
{

constexpr int kMaxMenuText = 256;
constexpr INT_PTR kShellSuccess = 33;

/// The expectations of one kind, oldest first.
template <typename Answer>
class Expectations
{
public:
    explicit Expectations(const char* kind) : m_kind(kind) {}

    void Add(Answer answer) { m_waiting.push_back(std::move(answer)); }

    // Hands out the oldest expectation. When there is none it records the failure itself and
    // returns nullopt, so callers only have to choose a cancelling answer.
    std::optional<Answer> Take(const std::string& description)
    {
        if (m_waiting.empty())
        {
            ADD_FAILURE() << "Unexpected " << m_kind << ": " << description;
            return std::nullopt;
        }
        // The answer leaves the queue before the caller runs it, so a lambda may add or use up
        // expectations of its own kind, as when one message box leads to another.
        Answer answer = std::move(m_waiting.front());
        m_waiting.pop_front();
        return answer;
    }

    void Verify()
    {
        EXPECT_TRUE(m_waiting.empty()) << "An expected " << m_kind << " did not come";
        // A leftover must not answer something in the next test.
        m_waiting.clear();
    }

private:
    const char* m_kind;
    std::deque<Answer> m_waiting;
};

Expectations<std::function<int(const MessageBoxCall&)>> g_messageBoxes("message box");
Expectations<std::function<UINT(const std::vector<MenuItem>&)>> g_menus("popup menu");
Expectations<std::function<std::string(const FileDialogCall&)>> g_fileDialogs("file dialog");
Expectations<COLORREF> g_colorDialogs("colour dialog");
Expectations<std::string> g_shellOpens("call of the shell");

std::string OrEmpty(const char* text)
{
    return text ? text : "";
}

int AnswerMessageBox(const MessageBoxCall& call)
{
    if (const auto user = g_messageBoxes.Take(call.caption + ": " + call.text))
        return (*user)(call);
    // The type also carries icon and default-button flags, so the button set is masked out first:
    // MB_YESNO | MB_ICONQUESTION is 0x24 and masks to 4, MB_YESNO. Such a box has no cancel
    // button, so it gets IDNO.
    return (call.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
}

// Sends WM_INITMENUPOPUP for the menu and then, depth first, for its submenus, as if the user had
// opened each one. The owner can thus enable, check or add items before they are read. `position`
// is the submenu's index in its parent, and 0 for the outermost menu.
void InitPopups(HMENU menu, HWND owner, int position)
{
    SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), position);
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        if (const HMENU submenu = GetSubMenu(menu, i))
            InitPopups(submenu, owner, i);
    }
}

BOOL AnswerMenu(HMENU menu, UINT flags, HWND owner)
{
    if (!(flags & TPM_NONOTIFY))
        InitPopups(menu, owner, 0);
    const std::vector<MenuItem> items = MenuItems(menu);
    const auto user = g_menus.Take(items.empty() ? "(empty)" : items.front().text + "...");
    const UINT id = user ? (*user)(items) : 0;
    // With TPM_RETURNCMD the result is the chosen id, or 0 for none. Otherwise the result only
    // reports success, and the choice goes to the owner as a WM_COMMAND, posted so that it is
    // handled after the tracking call has returned.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(id);
    if (id != 0)
        PostMessageA(owner, WM_COMMAND, id, 0);
    return TRUE;
}

std::string FilterOf(const OPENFILENAMEA& dialog)
{
    std::string filter;
    // The filter is a run of NUL-terminated strings closed by an empty one, so each step skips a
    // string and its NUL. "Text\0*.txt\0\0" becomes "Text|*.txt|", and a null filter gives an
    // empty string.
    for (const char* part = dialog.lpstrFilter; part && *part != '\0'; part += lstrlenA(part) + 1)
        filter += part + std::string("|");
    return filter;
}

void CheckFileDialogFlags(const FileDialogCall& call)
{
    EXPECT_TRUE(call.flags & OFN_NOCHANGEDIR) << "The file dialog would move the current folder";
    if (!call.save)
        return;
    EXPECT_TRUE(call.flags & OFN_OVERWRITEPROMPT) << "The save dialog would overwrite without asking";
    EXPECT_FALSE(call.flags & OFN_FILEMUSTEXIST) << "The save dialog would refuse a new name";
}

// Fills the fields that a caller reads after a successful dialog. The offsets count bytes from the
// start of the path: for "C:\a\b.txt" the name begins at 5 and the extension at 7. Both copies are
// cut to the size of the caller's buffers.
void SetChosenFile(OPENFILENAMEA& dialog, const std::string& path)
{
    lstrcpynA(dialog.lpstrFile, path.c_str(), static_cast<int>(dialog.nMaxFile));
    const std::wstring wide = ToWide(path);
    // The backslash is sought in wide text because the second byte of a GBK character can equal
    // it. A dot cannot be such a byte, so the name is searched as bytes below. In a path without a
    // backslash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = ToGbk(wide.substr(wide.rfind(L'\\') + 1));
    const size_t dot = name.rfind('.');
    dialog.nFileOffset = static_cast<WORD>(path.size() - name.size());
    dialog.nFileExtension = static_cast<WORD>(dot == std::string::npos ? path.size() : dialog.nFileOffset + dot + 1);
    if (dialog.lpstrFileTitle)
        lstrcpynA(dialog.lpstrFileTitle, name.c_str(), static_cast<int>(dialog.nMaxFileTitle));
}

BOOL AnswerFileDialog(OPENFILENAMEA& dialog, bool save)
{
    // lpstrFile is both input and output, so the proposed name is copied here, before
    // SetChosenFile overwrites it.
    const FileDialogCall call{.save = save,
                              .proposedName = OrEmpty(dialog.lpstrFile),
                              .initialFolder = OrEmpty(dialog.lpstrInitialDir),
                              .defaultExtension = OrEmpty(dialog.lpstrDefExt),
                              .filter = FilterOf(dialog),
                              .flags = dialog.Flags};
    CheckFileDialogFlags(call);
    const auto user = g_fileDialogs.Take(call.filter);
    const std::string path = user ? (*user)(call) : "";
    // Covers both a lambda that cancels and a dialog that was not expected.
    if (path.empty())
        return FALSE;
    SetChosenFile(dialog, path);
    return TRUE;
}

BOOL AnswerColorDialog(CHOOSECOLORA& dialog)
{
    // An unexpected dialog ends up as CLR_INVALID too, and so is cancelled in the same way.
    const COLORREF choice = g_colorDialogs.Take("").value_or(CLR_INVALID);
    if (choice == CLR_INVALID)
        return FALSE;
    dialog.rgbResult = choice;
    return TRUE;
}

HINSTANCE AnswerShell(const std::string& target)
{
    // For an unexpected call Take has already recorded a failure. Falling back to the target
    // itself makes this comparison pass, so the call is not reported twice.
    EXPECT_EQ(target, g_shellOpens.Take(target).value_or(target));
    // ShellExecute signals success by a value above 32.
    return reinterpret_cast<HINSTANCE>(kShellSuccess);
}

} // namespace

void ExpectMessageBox(const std::string& textPart, int answer)
{
    // Captures by value, because the box comes after this function has returned and the caller's
    // string may be gone.
    ExpectMessageBox([=](const MessageBoxCall& call) {
        EXPECT_THAT(call.text, testing::HasSubstr(textPart));
        return answer;
    });
}

void ExpectMessageBox(std::function<int(const MessageBoxCall&)> user)
{
    g_messageBoxes.Add(std::move(user));
}

std::vector<MenuItem> MenuItems(HMENU menu)
{
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        // Starts empty for each item, so one without a string does not inherit the text of the
        // item before it.
        char text[kMaxMenuText] = "";
        MENUITEMINFOA info{.cbSize = sizeof info,
                           .fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU,
                           .dwTypeData = text,
                           .cch = kMaxMenuText};
        // TRUE makes `i` a position rather than a command id.
        if (!GetMenuItemInfoA(menu, i, TRUE, &info) || (info.fType & MFT_SEPARATOR))
            continue;
        items.push_back({text, info.wID, !(info.fState & MFS_DISABLED), (info.fState & MFS_CHECKED) != 0});
        if (info.hSubMenu)
            std::ranges::move(MenuItems(info.hSubMenu), std::back_inserter(items));
    }
    return items;
}

void ExpectMenu(const std::string& text)
{
    ExpectMenu([=](const std::vector<MenuItem>& items) -> UINT {
        // The exact match comes first so that "Open" does not pick an earlier "Open folder". The
        // prefix match then lets a test leave out a shortcut at the end of the text. Only the
        // first match is considered: if it is disabled, the test fails and the menu is dismissed.
        auto found = std::ranges::find(items, text, &MenuItem::text);
        if (found == items.end())
            found = std::ranges::find_if(items, [&](const MenuItem& item) { return item.text.starts_with(text); });
        if (found != items.end() && found->enabled)
            return found->id;
        ADD_FAILURE() << "The menu has no enabled item " << text;
        return 0;
    });
}

void ExpectMenu(std::function<UINT(const std::vector<MenuItem>&)> user)
{
    g_menus.Add(std::move(user));
}

void ExpectFileDialog(const std::string& path)
{
    ExpectFileDialog([=](const FileDialogCall&) { return path; });
}

void ExpectFileDialog(std::function<std::string(const FileDialogCall&)> user)
{
    g_fileDialogs.Add(std::move(user));
}

void ExpectColorDialog(COLORREF choice)
{
    g_colorDialogs.Add(choice);
}

void ExpectShellOpen(const std::string& target)
{
    g_shellOpens.Add(target);
}

void InterceptModalFunctions()
{
    // The static objects are made on the first call and kept until the program exits, so the
    // interceptions span the tests. Calling again only sets the dialog timer anew.
    static const auto messageBox =
        QVN_INTERCEPT(MessageBoxA, [](auto, HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
            return AnswerMessageBox({owner, OrEmpty(text), OrEmpty(caption), type});
        });
    static const auto menu = QVN_INTERCEPT(TrackPopupMenu, [](auto, HMENU popup, UINT flags, int, int, int, HWND owner,
                                                              auto) { return AnswerMenu(popup, flags, owner); });
    static const auto menuEx = QVN_INTERCEPT(TrackPopupMenuEx, [](auto, HMENU popup, UINT flags, int, int, HWND owner,
                                                                  auto) { return AnswerMenu(popup, flags, owner); });
    static const auto open =
        QVN_INTERCEPT(GetOpenFileNameA, [](auto, auto* dialog) { return AnswerFileDialog(*dialog, false); });
    static const auto save =
        QVN_INTERCEPT(GetSaveFileNameA, [](auto, auto* dialog) { return AnswerFileDialog(*dialog, true); });
    static const auto color =
        QVN_INTERCEPT(ChooseColorA, [](auto, auto* dialog) { return AnswerColorDialog(*dialog); });
    static const auto shell = QVN_INTERCEPT(ShellExecuteA, [](auto, HWND, LPCSTR, LPCSTR target, LPCSTR, LPCSTR, int) {
        return AnswerShell(OrEmpty(target));
    });
    WatchDialogs();
}

void VerifyModalExpectations()
{
    g_messageBoxes.Verify();
    g_menus.Verify();
    g_fileDialogs.Verify();
    g_colorDialogs.Verify();
    g_shellOpens.Verify();
    VerifyExpectedDialogs();
}

} // namespace test
