/*
 * Runs the window life that statistical units share. Creation loads the settings and starts a
 * timer; its first tick marks the unit as loaded, reads the settings again and lets the derived
 * class load its data. A change of size or DPI recalculates the layout and then rebuilds the
 * toolbar from it.
 */
#include "StatUnit.h"

#include "HostBridge.h"
#include "Utilities.h"

#include <algorithm>

namespace
{
constexpr UINT kLoadDelayMs = 100;
} // namespace

const MessageMap& CStatUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Create<&CStatUnit::OnCreate>(),
        on::Size<&CStatUnit::OnSize>(),
        on::Timer<&CStatUnit::OnTimer>(),
        on::EraseBkgnd<&CStatUnit::OnEraseBkgnd>(),
    };
    static const MessageMap map(entries, CUnitWnd::GetMessageMap());
    return map;
}

void CStatUnit::SetKey(const char* prefix, long id)
{
    // With the kind "Xgx-", a host prefix "A" reaches the base class as "Xgx-A".
    CUnitWnd::SetKey(CString(m_keyPrefix) + prefix, id);
}

void CStatUnit::SetKey2(const char* prefix, long id1, long id2)
{
    CUnitWnd::SetKey2(CString(m_keyPrefix) + prefix, id1, id2);
}

BOOL CStatUnit::PreCreateWindow(CREATESTRUCTA& creation)
{
    creation.style |= WS_CLIPCHILDREN;
    return TRUE;
}

int CStatUnit::OnCreate(CREATESTRUCTA*)
{
    if (Default() == -1)
        return -1;
    FollowDpi(GetWindowDpi(*this));
    LoadSettings();
    OnCreated();
    SetTimer(m_loadTimer, kLoadDelayMs);
    return 0;
}

void CStatUnit::OnSize(UINT, int width, int height)
{
    // The pane's size comes while the window still has its old one; moving the window then brings us here again.
    const CRect wanted(0, 0, width, height);
    // Compared before the move, which changes the answer. Going from 300x200 to 400x300, this call
    // returns after moving, and the nested one, finding 400x300 in place, does the layout.
    const bool comesAgain = GetClientRect() != wanted;
    MoveWindow(wanted);
    if (comesAgain)
        return;

    FollowDpi(GetWindowDpi(*this));
    OnResized();
    RecalcLayout();
    CreateControls();
}

void CStatUnit::OnTimer(UINT_PTR id)
{
    if (id != m_loadTimer)
    {
        Default();
        return;
    }
    // A Windows timer repeats until it is killed, and the load must run once. `m_bLoaded` is set
    // before `OnFirstLoad`, which may save.
    KillTimer(id);
    m_bLoaded = true;
    LoadSettings();
    OnFirstLoad();
    Repaint();
}

void CStatUnit::OnDpiChanged(int, int newDpi)
{
    FollowDpi(newDpi);
    RecalcLayout();
    CreateControls();
}

void CStatUnit::FollowDpi(int dpi)
{
    SetDpi(dpi);
    // The font is sized from `GetDpi`, so `SetDpi` has to come first.
    m_font = CreateUiFont(GetDpi());
}

void CStatUnit::ApplyScheme(const CMyEnv* scheme)
{
    m_env = *scheme;
    const COLORREF background = m_env.Background();
    SetPalette(DrawKit::IsDarkColor(background), background);
    m_toolbar.ApplyBackground(background);
    Repaint();
}

void CStatUnit::CreateControls()
{
    if (!GetSafeHwnd())
        return;
    m_toolbar.Clear();
    AddControls();
    // The controls have just been rebuilt and need the background of the current scheme again.
    ApplyScheme(&m_env);
}

void CStatUnit::SaveSettings() const
{
    // A unit closed before its first tick leaves the stored settings as they are.
    if (m_bLoaded)
        WriteSettings();
}

CRect CStatUnit::GetLayoutRect(CSize minimum) const
{
    const CRect client = GetClientRect();
    // A client 300 wide with a scaled minimum of 400 gives a layout 400 wide, larger than the
    // window.
    return {0, 0, std::max(client.Width(), Scale(minimum.cx)), std::max(client.Height(), Scale(minimum.cy))};
}

bool CStatUnit::CheckConnection() const
{
    if (host::HasData() && host::HasCommand())
        return true;
    ShowNoConnection();
    return false;
}

void CStatUnit::ShowNoConnection(UINT buttons) const
{
    ShowNotice(*this, "无法连接服务器！\r\n\r\n", buttons | MB_ICONINFORMATION);
}
