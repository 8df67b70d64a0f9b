#include "toolbar/ToolbarUnit.h"

#include "HostBridge.h"
#include "Utilities.h"

#include <algorithm>

namespace
{
constexpr UINT kLoadDelayMs = 100;
} // namespace

const MessageMap& CToolbarUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Create<&CToolbarUnit::OnCreate>(),
        on::Size<&CToolbarUnit::OnSize>(),
        on::Timer<&CToolbarUnit::OnTimer>(),
        on::EraseBkgnd<&CToolbarUnit::OnEraseBkgnd>(),
    };
    static const MessageMap map(entries, CUnitWnd::GetMessageMap());
    return map;
}

BOOL CToolbarUnit::PreCreateWindow(CREATESTRUCTA& creation)
{
    creation.style |= WS_CLIPCHILDREN;
    return TRUE;
}

int CToolbarUnit::OnCreate(CREATESTRUCTA*)
{
    if (Default() == -1)
        return -1;
    FollowDpi(GetWindowDpi(*this));
    LoadSettings();
    OnCreated();
    SetTimer(m_loadTimer, kLoadDelayMs);
    return 0;
}

void CToolbarUnit::OnSize(UINT, int width, int height)
{
    // The pane's size comes while the window still has its old one; moving the window then brings us here again.
    const CSize minimum = GetMinimumSize();
    const CRect wanted(0, 0, std::max<int>(width, minimum.cx), std::max<int>(height, minimum.cy));
    const bool comesAgain = GetClientRect() != wanted;
    MoveWindow(wanted);
    if (comesAgain)
        return;

    FollowDpi(GetWindowDpi(*this));
    OnResized();
    RecalcLayout();
    CreateControls();
}

void CToolbarUnit::OnTimer(UINT_PTR id)
{
    if (id != m_loadTimer)
    {
        Default();
        return;
    }
    KillTimer(id);
    m_bLoaded = true;
    StartSaving();
    LoadSettings();
    OnFirstLoad();
    Repaint();
}

void CToolbarUnit::OnDpiChanged(int, int newDpi)
{
    FollowDpi(newDpi);
    RecalcLayout();
    CreateControls();
}

void CToolbarUnit::FollowDpi(int dpi)
{
    SetDpi(dpi);
    m_font = CreateUiFont(GetDpi());
}

void CToolbarUnit::ApplyScheme(const CMyEnv* scheme)
{
    m_env = *scheme;
    const COLORREF background = m_env.Background();
    SetPalette(DrawKit::IsDarkColor(background), background);
    m_toolbar.ApplyBackground(background);
    Repaint();
}

void CToolbarUnit::CreateControls()
{
    if (!GetSafeHwnd())
        return;
    m_toolbar.Clear();
    AddControls();
    ApplyScheme(&m_env);
}

void CToolbarUnit::SaveSettings() const
{
    if (m_saving)
        WriteSettings();
}

CRect CToolbarUnit::GetLayoutRect(CSize minimum) const
{
    const CRect client = GetClientRect();
    return {0, 0, std::max(client.Width(), Scale(minimum.cx)), std::max(client.Height(), Scale(minimum.cy))};
}

bool CToolbarUnit::CheckConnection() const
{
    if (host::HasData() && host::HasCommand())
        return true;
    ShowNoConnection();
    return false;
}

void CToolbarUnit::ShowNoConnection(UINT buttons) const
{
    ShowNotice(*this, "无法连接服务器！\r\n\r\n", buttons | MB_ICONINFORMATION);
}
