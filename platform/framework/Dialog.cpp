#include "framework/Dialog.h"

#include "framework/Presses.h"

namespace
{
constexpr INT_PTR kFailed = -1;

/// The object has subclassed the window and handles its messages there.
INT_PTR CALLBACK IgnoreMessages(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool HasNoPosition(UINT templateId)
{
    const HRSRC found = FindResourceA(AfxGetResourceHandle(), MAKEINTRESOURCEA(templateId), RT_DIALOG);
    const auto* words = found ? static_cast<const WORD*>(LoadResource(AfxGetResourceHandle(), found)) : nullptr;
    if (!words)
        return false;
    // x and y follow the styles and the item count; the extended header has a signature and a help id before those.
    const bool extended = words[1] == 0xFFFF;
    const WORD* const position = words + (extended ? 9 : 5);
    return position[0] == 0 && position[1] == 0;
}
} // namespace

CDialog::CDialog(UINT templateId, const CWnd* parent) : m_templateId(templateId), m_parent(HandleOf(parent)) {}

const MessageMap& CDialog::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Message<&CDialog::HandleInitDialog>(WM_INITDIALOG),
        on::Command<&CDialog::OnOK>(IDOK),
        on::Command<&CDialog::OnCancel>(IDCANCEL),
    };
    static const MessageMap map(entries, CWnd::GetMessageMap());
    return map;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return kFailed;
    m_modal = true;
    m_result.reset();

    framework::PressOpens();
    const WindowInUse inUse(*this);
    const HWND owner = framework::ModalOwner(m_parent);
    const CreationScope creation(*this);
    if (DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_templateId), owner, IgnoreMessages, 0) == kFailed)
        return kFailed;
    return m_result.value_or(IDCANCEL);
}

bool CDialog::Create(UINT templateId, const CWnd* parent)
{
    if (m_hWnd)
        return false;
    m_templateId = templateId;
    m_modal = false;
    m_result.reset();

    HWND owner = parent ? HandleOf(parent) : m_parent;
    if (owner == ::GetDesktopWindow())
        owner = nullptr;
    else if (!owner)
        owner = framework::GetMainWindow();

    framework::PressOpens();
    const WindowInUse inUse(*this);
    {
        const CreationScope creation(*this);
        CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(templateId), owner, IgnoreMessages, 0);
    }
    if (m_result)
        DestroyWindow();
    return m_hWnd != nullptr;
}

void CDialog::EndDialog(INT_PTR result)
{
    m_result = result;
    if (m_modal && m_hWnd)
        ::EndDialog(m_hWnd, result);
    else
        ShowWindow(SW_HIDE);
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    // The loop of a modal dialog does this itself, and that of the top-level window does it for a child dialog.
    const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    return isKey && !m_modal && m_hWnd && !(GetStyle() & WS_CHILD) && IsDialogMessageW(m_hWnd, message);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    const WindowWatch alive(this);
    const CPoint before = GetWindowRect().TopLeft();
    const auto focusFirst = framework::Guarded(std::optional<BOOL>(), [this] { return OnInitDialog(); });
    if (!alive)
        return FALSE;
    if (!focusFirst)
        EndDialog(kFailed);
    if (m_result)
        return FALSE;

    if (!(GetStyle() & WS_CHILD) && GetWindowRect().TopLeft() == before && HasNoPosition(m_templateId))
        CenterWindow();
    return *focusFirst;
}

BOOL CDialog::OnInitDialog()
{
    if (!UpdateData(false))
        throw CException(E_FAIL, "a dialog cannot fill its controls");
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
