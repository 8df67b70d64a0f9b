#include "windows/MyNoteDlg.h"

#include "framework/ColorDialog.h"
#include "framework/Number.h"
#include "notepad_ids.h"
#include "windows/URLDlg.h"

#include <commdlg.h>

namespace
{
constexpr const char* kFaces[] = {"宋体",        "黑体",     "隶书",     "幼圆",     "新宋体",   "楷体_GB2312",
                                  "仿宋_GB2312", "微软雅黑", "方正舒体", "方正姚体", "华文彩云", "华文琥珀",
                                  "华文中宋",    "华文仿宋", "华文楷体", "华文行楷", "华文隶书", "华文新魂"};
constexpr const char* kSizes[] = {"10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30"};
/// Not the 20 of a point: the notes that users have were written at this scale.
constexpr int kTwipsPerSize = 18;

constexpr UINT_PTR kToolBarTimer = 1;
constexpr UINT kToolBarDelayMs = 40;

constexpr std::pair<UINT, DWORD> kEffectButtons[] = {
    {ID_NOTE_BOLD, CFE_BOLD}, {ID_NOTE_ITALIC, CFE_ITALIC}, {ID_NOTE_UNDERLINE, CFE_UNDERLINE}};
constexpr std::pair<UINT, WORD> kAlignmentButtons[] = {
    {ID_NOTE_ALIGN_LEFT, PFA_LEFT}, {ID_NOTE_ALIGN_CENTER, PFA_CENTER}, {ID_NOTE_ALIGN_RIGHT, PFA_RIGHT}};

/// These effects have the same bit in the mask.
bool HasThroughout(const CHARFORMAT2A& format, DWORD effect)
{
    return format.dwMask & format.dwEffects & effect;
}

void FillList(CComboBox& list, std::span<const char* const> entries)
{
    for (const char* entry : entries)
        list.AddString(entry);
    list.SetCurSel(0);
    list.SendMessage(CB_SETITEMHEIGHT, 0, CClientDC(&list).GetTextExtent(entries.front()).cy);
}

const char* ChoiceOf(const CComboBox& list, std::span<const char* const> entries)
{
    return entries[std::max(list.GetCurSel(), 0)];
}
} // namespace

void CMyNoteDlg::FillFontLists()
{
    FillList(m_faceList, kFaces);
    FillList(m_sizeList, kSizes);
}

CHARFORMAT2A CMyNoteDlg::ChosenFormat(DWORD mask) const
{
    CHARFORMAT2A format = CRichEditCtrl::MakeCharFormat(mask);
    CString(ChoiceOf(m_faceList, kFaces)).CopyToField(format.szFaceName);
    format.yHeight = LeadingInt(ChoiceOf(m_sizeList, kSizes)) * kTwipsPerSize;
    format.crTextColor = m_typingColor;
    return format;
}

/// Only for what is typed next: text that an undo or a drop has left selected keeps its format.
void CMyNoteDlg::ApplyTypingFormat()
{
    if (const CHARRANGE selection = m_body.GetSel(); selection.cpMin != selection.cpMax)
        return;
    const CMyRichEdit::Silence silence(m_body);
    m_body.SetSelectionCharFormat(ChosenFormat(CFM_FACE | CFM_SIZE | CFM_COLOR));
}

void CMyNoteDlg::OnBodyChange()
{
    m_notebook.LinkTypedCode();
    ApplyTypingFormat();
}

void CMyNoteDlg::FormatSelection(const CHARFORMAT2A& format)
{
    const CMyRichEdit::Silence silence(m_body);
    m_body.SetFocus();
    m_body.SetSelectionCharFormat(format);
}

void CMyNoteDlg::CollapseSelection()
{
    // Setting an empty selection again would drop the format that was just chosen for typing.
    if (const CHARRANGE selection = m_body.GetSel(); selection.cpMin != selection.cpMax)
        m_body.SetSel({selection.cpMax, selection.cpMax});
    UpdateToolBar();
}

void CMyNoteDlg::ToggleEffect(DWORD effect)
{
    const bool isOn = HasThroughout(m_body.GetSelectionCharFormat(), effect);
    FormatSelection(CRichEditCtrl::MakeCharFormat(effect, isOn ? 0 : effect));
    CollapseSelection();
}

void CMyNoteDlg::Align(WORD alignment)
{
    const CMyRichEdit::Silence silence(m_body);
    m_body.SetAlignment(alignment);
    m_body.SetFocus();
    UpdateToolBar();
}

void CMyNoteDlg::OnTextColor()
{
    CColorDialog dialog(RGB(0, 0, 0), CC_RGBINIT, this);
    if (dialog.DoModal() == IDOK)
    {
        m_typingColor = dialog.GetColor();
        FormatSelection(ChosenFormat(CFM_COLOR));
    }
    m_body.SetFocus();
    CollapseSelection();
}

void CMyNoteDlg::OnInsertURL()
{
    if (m_body.IsReadOnly())
        return;
    const WindowWatch alive(this);
    const CHARRANGE selection = m_body.GetSel();
    URLDlg dialog(this);
    const bool confirmed = dialog.DoModal() == IDOK;
    if (!alive)
        return;
    if (confirmed)
        m_notebook.InsertLink(dialog.GetLinkText());
    m_notebook.MarkNoteLinkFields();
    m_body.SetFocus();
    m_body.SetSel({selection.cpMax, selection.cpMax});
    FollowNotebook();
}

/// A modeless window has no idle time in which to update its toolbar, so whatever may move the caret asks for that.
BOOL CMyNoteDlg::PreTranslateMessage(MSG* message)
{
    if (message->hwnd == m_body && (message->message == WM_KEYDOWN || message->message == WM_LBUTTONUP))
        SetTimer(kToolBarTimer, kToolBarDelayMs);
    return CDialog::PreTranslateMessage(message);
}

void CMyNoteDlg::OnTimer(UINT_PTR id)
{
    KillTimer(id);
    UpdateToolBar();
}

void CMyNoteDlg::UpdateToolBar()
{
    const CHARFORMAT2A format = m_body.GetSelectionCharFormat();
    for (const auto& [command, effect] : kEffectButtons)
        m_toolBar.SetCheck(command, HasThroughout(format, effect));
    const WORD current = m_body.GetAlignment();
    for (const auto& [command, alignment] : kAlignmentButtons)
        m_toolBar.SetCheck(command, alignment == current);
}
