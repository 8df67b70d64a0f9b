/*
 * Keeps one notepad for all calls, creating it on demand, and presents it with or without a line
 * to append.
 */
#include "NotepadTool.h"

#include "Utilities.h"
#include "windows/MyNoteDlg.h"

namespace
{
WindowPtr<CMyNoteDlg> g_noteDlg;

int PresentNotepad(const std::optional<CString>& line)
{
    // The window decides, not the pointer: an object whose window has gone is replaced.
    if (!HandleOf(g_noteDlg.get()))
    {
        auto notepad = MakeWindow<CMyNoteDlg>(CWnd::GetDesktopWindow());
        if (!notepad->Create(CWnd::GetDesktopWindow()))
        {
            QvnMessageBox(framework::ModalOwner(nullptr), "无法打开记事本,请检查用户目录!\r\n\r\n", MB_ICONERROR);
            return 0;
        }
        // Stored only once its window exists, so a failed attempt leaves the global as it was.
        g_noteDlg = std::move(notepad);
    }
    const WindowInUse inUse(*g_noteDlg);
    return g_noteDlg->Present(line);
}
} // namespace

int ShowNotepad()
{
    return PresentNotepad(std::nullopt);
}

int AppendToNotepad(const ToolRequest& request)
{
    return request.data && request.len >= 1 ? PresentNotepad(request.Text()) : 0;
}

void DestroyNotepad()
{
    // The global is emptied first, so a call that arrives during the saving does not find the
    // dying notepad.
    if (const WindowPtr<CMyNoteDlg> notepad = std::move(g_noteDlg); HandleOf(notepad.get()))
        notepad->SaveForTeardown();
}
