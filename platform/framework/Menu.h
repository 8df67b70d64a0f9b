#pragma once

#include "framework/Presses.h"
#include "framework/Wnd.h"

/// A context menu. It converts to the `HMENU` that is shown.
class CMenu
{
public:
    /// An empty menu.
    CMenu() : m_root(::CreatePopupMenu()), m_popup(m_root) {}
    /// The first popup of a menu resource.
    explicit CMenu(UINT resourceId)
        : m_root(::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(resourceId))), m_popup(::GetSubMenu(m_root, 0))
    {
    }
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() { ::DestroyMenu(m_root); }

    operator HMENU() const { return m_popup; }

    void AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr) { ::AppendMenuA(m_popup, flags, id, text); }
    void EnableMenuItem(UINT id, bool enable) { ::EnableMenuItem(m_popup, id, enable ? MF_ENABLED : MF_GRAYED); }

    /// Modal. The choice reaches `owner` as a command, or with TPM_RETURNCMD is the answer.
    UINT TrackPopupMenu(UINT flags, POINT screen, const CWnd* owner) const
    {
        framework::PressOpens();
        return static_cast<UINT>(::TrackPopupMenu(m_popup, flags, screen.x, screen.y, 0, HandleOf(owner), nullptr));
    }

private:
    HMENU m_root;
    HMENU m_popup;
};
