/// Playing the user's part in whatever blocks. Say beforehand what will come and what the user does:
///
///     ExpectDialog("设置", [](HWND dialog) {
///         SetText(dialog, IDC_NAME, "");
///         ExpectMessageBox("请填写");
///         ClickButton(dialog, IDOK);
///         ClickButton(dialog, IDCANCEL);
///     });
///     Click(settingsButton);
///
/// Each expectation serves once, and those of one kind serve in order. One that is still unused when the test ends
/// fails it. So does anything that comes unexpected, which is then cancelled. Only dialogs really open.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace test
{

struct MessageBoxCall
{
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

/// A message box whose text contains `textPart`.
void ExpectMessageBox(const std::string& textPart, int answer = IDOK);

/// The lambda runs while the box would be open, and gives the answer.
void ExpectMessageBox(std::function<int(const MessageBoxCall&)> user);

struct MenuItem
{
    std::string text;
    UINT id;
    bool enabled;
    bool checked;
};

/// Without the separators; a submenu's items follow its own entry.
std::vector<MenuItem> MenuItems(HMENU menu);

/// A popup menu, in which the enabled item whose text is `text`, or else starts with it, is chosen.
void ExpectMenu(const std::string& text);

/// The lambda gives the id to choose, or 0 to dismiss the menu.
void ExpectMenu(std::function<UINT(const std::vector<MenuItem>&)> user);

struct FileDialogCall
{
    bool save;
    std::string proposedName;
    std::string initialFolder;
    std::string defaultExtension;
    std::string filter; ///< With '|' for each NUL.
    DWORD flags;
};

/// An open or save dialog; the empty path cancels it. It must have OFN_NOCHANGEDIR, and a save dialog must take a new
/// name and ask before overwriting.
void ExpectFileDialog(const std::string& path);
void ExpectFileDialog(std::function<std::string(const FileDialogCall&)> user);

/// The colour dialog; CLR_INVALID cancels it.
void ExpectColorDialog(COLORREF choice);

/// ShellExecute, for this file or address. Nothing is started.
void ExpectShellOpen(const std::string& target);

/// A dialog or property sheet that is not yet visible and whose title contains `titlePart`. The lambda runs inside its
/// message loop, and must close it or have it close soon.
void ExpectDialog(const std::string& titlePart, std::function<void(HWND)> user);

/// For a driver of its own, such as the monkey: while this lives, the dialog counts as one that a lambda works on, and
/// is not cancelled for being left open.
class DialogInHand
{
public:
    explicit DialogInHand(HWND dialog);
    ~DialogInHand();
    DialogInHand(const DialogInHand&) = delete;
    DialogInHand& operator=(const DialogInHand&) = delete;
};

/// For the test program's main().
void InterceptModalFunctions();
void VerifyModalExpectations();

} // namespace test
