/*
 * Fills, clears and edits the rich text control, answers clicks on links, and puts back links that
 * the control drops while the user types. Load, Clear, AppendLine and ColorOccurrences run under
 * Silence or Freeze, so their changes do not arrive as typing. A change by the user reaches
 * OnChange, which starts a timer, and OnTimer restores the links once the user is at rest. The
 * sets `m_linkedTexts` and `m_linkedCodes` say what to restore; Clear empties them, so links must
 * be marked again after each load.
 */
#include "editor/MyRichEdit.h"

#include "HostBridge.h"
#include "framework/Menu.h"
#include "framework/Presses.h"
#include "framework/Screen.h"
#include "notepad_ids.h"
#include "store/CodeIndex.h"

#include <shellapi.h>

namespace
{
constexpr LPARAM kNoTextLimit = 0x7FFFFFFE;
constexpr LONG kClearedAtOnce = 4000;

constexpr UINT_PTR kRestoreLinksTimer = 100;
constexpr UINT kTypingPauseMs = 250;
} // namespace

// Turning the drawing on makes a window visible, so a hidden or frozen editor is left alone.
CMyRichEdit::Freeze::Freeze(CMyRichEdit& editor)
    : m_editor(editor), m_silence(editor), m_wasDrawing(editor.GetStyle() & WS_VISIBLE)
{
    // Turning the drawing off also takes WS_VISIBLE away. A Freeze inside another, as when Load
    // calls Clear, therefore finds the editor hidden and leaves the redraw to the outer one.
    if (m_wasDrawing)
        editor.SetRedraw(false);
}

CMyRichEdit::Freeze::~Freeze()
{
    if (!m_wasDrawing)
        return;
    m_editor.SetRedraw(true);
    // Turning the drawing on does not repaint what changed in the meantime.
    m_editor.RedrawWindow(RDW_INVALIDATE | RDW_FRAME);
}

const MessageMap& CMyRichEdit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Create<&CMyRichEdit::OnCreate>(),
        on::RButtonUp<&CMyRichEdit::OnRButtonUp>(),
        on::Timer<&CMyRichEdit::OnTimer>(),
        on::Message<&CMyRichEdit::OnComposition<true>>(WM_IME_STARTCOMPOSITION),
        on::Message<&CMyRichEdit::OnComposition<false>>(WM_IME_ENDCOMPOSITION),
        on::Command<&CMyRichEdit::OnCut>(ID_NOTE_CUT),
        on::Command<&CMyRichEdit::OnCopy>(ID_NOTE_COPY),
        on::Command<&CMyRichEdit::OnPaste>(ID_NOTE_PASTE),
        on::ReflectedNotify<&CMyRichEdit::OnLink>(EN_LINK),
        on::ReflectedControl<&CMyRichEdit::OnChange>(EN_CHANGE),
    };
    static const MessageMap map(entries, CRichEditCtrl::GetMessageMap());
    return map;
}

void CMyRichEdit::PreSubclassWindow()
{
    // A newly attached window has no callback yet, whatever an earlier one had.
    m_callbackSet = false;
    SetUp();
}

int CMyRichEdit::OnCreate(CREATESTRUCTA*)
{
    // The control has to handle its own creation before it can take the messages that SetUp sends.
    if (Default() == -1)
        return -1;
    SetUp();
    return 0;
}

void CMyRichEdit::SetUp()
{
    // SetUp can run from both PreSubclassWindow and OnCreate. The flag keeps a second callback
    // from being set, and a failed attempt is repeated.
    m_callbackSet = m_callbackSet || SetOleCallback();
    SendMessage(EM_EXLIMITTEXT, 0, kNoTextLimit);
}

/// On its way to this ANSI control a Chinese character is split into two bytes, which Wine does not join again.
BOOL CMyRichEdit::PreTranslateMessage(MSG* message)
{
    constexpr WPARAM kLastAscii = 0x7F;
    if (message->message != WM_CHAR || message->wParam <= kLastAscii || IsReadOnly())
        return FALSE;
    // 中 arrives as 0x4E2D and is inserted here as wide text, while "A", 0x41, takes the usual way.
    // The TRUE below stops the message, which would otherwise insert the character again.
    const wchar_t text[] = {static_cast<wchar_t>(message->wParam), L'\0'};
    ReplaceSel(text);
    return TRUE;
}

bool CMyRichEdit::Load(std::string_view rtf)
{
    const Freeze freeze(*this);
    Clear();
    if (StreamInRtf(rtf))
        return true;
    // A stream that fails midway may have left part of its text behind.
    Clear();
    return false;
}

bool CMyRichEdit::LoadRtfResource(UINT id, const char* type)
{
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    // The length comes from the resource, as its bytes need not end in a null.
    return bytes && Load({bytes, SizeofResource(module, found)});
}

void CMyRichEdit::Clear()
{
    const Freeze freeze(*this);
    // The editor is writable after every Clear; a caller that wants it locked has to lock it
    // afterwards.
    SetReadOnly(false);
    // Wine deletes a very long text about eight times faster in pieces, from the end.
    for (LONG start = GetTextLength() - kClearedAtOnce; start > 0; start -= kClearedAtOnce)
    {
        SetSel({start, kEnd});
        ReplaceSel("");
    }
    SetWindowText("");
    SetAlignment(PFA_LEFT);
    // Names the effects in the mask without setting them, which turns them off, so that new text
    // does not inherit the old note's formatting.
    SetSelectionCharFormat(MakeCharFormat(CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_LINK));
    SendMessage(EM_EMPTYUNDOBUFFER);
    m_linkedTexts.clear();
    m_linkedCodes.clear();
}

void CMyRichEdit::AppendLine(const CString& text)
{
    const Silence silence(*this);
    SetSel({0, kEnd});
    // The control cuts the selection to its content, so `cpMax` is the true end in its own
    // positions. A text length may count line breaks differently.
    const LONG end = GetSel().cpMax;
    SetSel({end, end});
    // Text inserted behind a link would otherwise become part of it.
    SetSelectionCharFormat(MakeCharFormat(CFM_LINK));
    ReplaceSel("\n" + text);
}

void CMyRichEdit::ColorOccurrences(const CString& text, COLORREF color)
{
    const Freeze freeze(*this);
    CHARFORMAT2A format = MakeCharFormat(CFM_COLOR);
    format.crTextColor = color;

    std::optional<CHARRANGE> found = FindNext(text, {0, kEnd});
    const LONG first = found ? found->cpMin : 0;
    // Each search starts behind the last match, so matches do not overlap. Without a match the
    // caret goes to the start.
    for (; found; found = FindNext(text, {found->cpMax, kEnd}))
    {
        SetSel(*found);
        SetSelectionCharFormat(format);
    }
    SetSel({first, first});
}

void CMyRichEdit::OnRButtonUp(UINT, CPoint)
{
    SetFocus();
    CMenu menu;
    menu.AppendMenu(MF_STRING, ID_NOTE_CUT, "剪切 Ctrl+X");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_NOTE_COPY, "复制 Ctrl+C");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_NOTE_PASTE, "粘贴 Ctrl+V");
    menu.TrackPopupMenu(TPM_RIGHTBUTTON, CursorPosition(), this);
    Default();
}

void CMyRichEdit::OnLink(NMHDR* header, LRESULT*)
{
    const auto& link = *reinterpret_cast<const ENLINK*>(header);
    // EN_LINK also reports mouse moves and other buttons over a link.
    if (link.msg != WM_LBUTTONDOWN)
        return;
    SetSel(link.chrg);
    const CString text = GetSelText();
    // The length alone tells a code from an address or path. It is counted in characters, because
    // a Chinese one takes two bytes in GBK.
    if (gbk::ToWide(text.View()).size() == kCodeLength)
        host::OpenInstrument(text, kNoMarket);
    else if (!text.IsEmpty())
    {
        framework::PressOpens();
        ShellExecuteA(nullptr, nullptr, text, nullptr, nullptr, SW_SHOWNORMAL);
    }
}

/// The control's detection of addresses takes the link off everything else near a change. Putting it back means
/// moving the selection, so it waits for a pause in the typing.
void CMyRichEdit::OnChange()
{
    // Setting a running timer again restarts it, so it fires 250 ms after the last change and not
    // during steady typing.
    if (!m_linkedTexts.empty() || !m_linkedCodes.empty())
        SetTimer(kRestoreLinksTimer, kTypingPauseMs);
}

void CMyRichEdit::OnTimer(UINT_PTR id)
{
    if (id != kRestoreLinksTimer)
    {
        Default();
        return;
    }
    const CHARRANGE selection = GetSel();
    // The timer keeps running, so this is tried again every 250 ms until the composition, the
    // mouse drag or the selection has ended.
    if (m_composing || HasCapture() || selection.cpMin != selection.cpMax)
        return;
    KillTimer(id);
    // Marking after an undo would be a new step, and the user could no longer redo.
    if (!HasJustUndone())
        RestoreLinksAtCaret();
}

// One handler serves the start and the end of an input method's composition; the flag holds
// OnTimer back in between.
template <bool Composing>
LRESULT CMyRichEdit::OnComposition(WPARAM, LPARAM)
{
    m_composing = Composing;
    return Default();
}
