#pragma once

#include "Notebook.h"
#include "controls/SwitchEx.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "windows/FindDlg.h"
#include "windows/FormatToolBar.h"
#include "windows/NoteList.h"

class SetPartDlg;

/// Posted by a partition's tab.
inline constexpr UINT WM_NOTE_PARTSWITCH = 1539;

/// The notepad: a modeless top-level window over a `Notebook`. Closing only hides it.
class CMyNoteDlg : public CDialog
{
public:
    explicit CMyNoteDlg(const CWnd* parent);
    ~CMyNoteDlg() override;

    /// Fails when there is no notes root, or the list of partitions cannot be read.
    bool Create(const CWnd* parent);
    /// Brings the window to the front, after appending `line`, if one is given, to the current note.
    bool Present(const std::optional<CString>& line = std::nullopt);
    /// The last save. A note without a title is kept too, and is shown again at the next opening.
    void SaveForTeardown();

    // For the manager and the search results.

    /// The placeholder rule: a new note must be named before it is left. False also when the window has gone.
    bool MayLeaveNote();
    /// Makes the tabs and lists show the notebook's state, then tells the user what has gone wrong, if anything has.
    void FollowNotebook();
    void OpenHit(const SearchHit& hit, const CString& searchText);
    /// From a result window that has been closed: the notepad lets it go, after that window's own message.
    void ResultClosed(HWND window) { PostMessage(kResultClosedMessage, 0, reinterpret_cast<LPARAM>(window)); }

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    int Tell(const char* text, UINT type);
    /// The placeholder rule, and then the current note saved.
    bool SaveBeforeLeaving() { return MayLeaveNote() && m_notebook.SaveCurrentNote(); }
    void OnPartitionSettings();
    void OnSearch();
    void OnTopmost();

    // MyNoteDlgLayout.cpp
    int Scale(int size) const;
    bool CreateControls();
    bool CreateTabs();
    void ShowTabs();
    void SetNoteListColor();
    void RepositionControls();
    void OnSize(UINT, int, int);
    void OnGetMinMaxInfo(MINMAXINFO* info);

    // MyNoteDlgNotes.cpp
    void ShowSelection();
    bool OpenSelectedTitle();
    void StartNaming();
    void FinishNaming();
    bool CheckTitle(const CString& title);
    void OnTitleClick(NMHDR*, LRESULT*);
    void OnTitleKey();
    void OnTitleDblClick(NMHDR*, LRESULT*);
    void OnTitleEdit(NMHDR* header, LRESULT* refuse);
    void OnTitleRenamed(NMHDR* header, LRESULT*);
    LRESULT OnNameAgain(WPARAM, LPARAM);
    LRESULT OnPartitionChanged(WPARAM, LPARAM);

    // MyNoteDlgFormat.cpp
    void FillFontLists();
    CHARFORMAT2A ChosenFormat(DWORD mask) const;
    void ApplyTypingFormat();
    void FormatSelection(const CHARFORMAT2A& format);
    void CollapseSelection();
    void ToggleEffect(DWORD effect);
    void Align(WORD alignment);
    void UpdateToolBar();
    void OnTimer(UINT_PTR id);
    void OnBodyChange();
    void OnFaceChange() { FormatSelection(ChosenFormat(CFM_FACE)); }
    void OnSizeChange() { FormatSelection(ChosenFormat(CFM_SIZE)); }
    void OnBold() { ToggleEffect(CFE_BOLD); }
    void OnItalic() { ToggleEffect(CFE_ITALIC); }
    void OnUnderline() { ToggleEffect(CFE_UNDERLINE); }
    void OnAlignLeft() { Align(PFA_LEFT); }
    void OnAlignCenter() { Align(PFA_CENTER); }
    void OnAlignRight() { Align(PFA_RIGHT); }
    void OnTextColor();
    void OnInsertURL();

    /// Posted after a refused title: a label cannot be edited from within the end of the last edit.
    static constexpr UINT kNameAgainMessage = WM_APP + 1;
    static constexpr UINT kResultClosedMessage = WM_APP + 2;
    LRESULT OnResultClosed(WPARAM, LPARAM);

    CMyRichEdit m_hiddenEditor;
    CMyRichEdit m_body;
    CComboBox m_faceList;
    CComboBox m_sizeList;
    NoteList m_titleList;
    FormatToolBar m_toolBar;
    WindowPtr<CSwitchEx> m_tabs;
    std::vector<WindowPtr<FindDlg>> m_resultWindows;
    SetPartDlg* m_manager = nullptr; ///< while it runs

    Notebook m_notebook;
    CStringArray m_tabNames;
    COLORREF m_typingColor = RGB(0, 0, 0);
    bool m_topmost = false;
    bool m_titleRefused = false;
    bool m_tearingDown = false;
    int m_dpi = 96;
    int m_leftWidth = 94; ///< at 96 DPI
};

/// Dispatches every message that waits in the thread's queue.
void DispatchWaitingMessages();
