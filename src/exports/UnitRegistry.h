#pragma once

#include "UnitWnd.h"

#include <map>

/// Owns the unit of each of the host's panes, and routes the pane's messages to it.
class UnitRegistry
{
public:
    /// What names a unit's section of the settings file.
    struct Key
    {
        const char* prefix;
        long id1;
        long id2;
    };

    /// Both answer whether the pane has a unit afterwards. A pane that has one keeps it.
    bool Create(UnitType type, HWND pane, const Key& key);
    bool CreateForPair(UnitType type, HWND pane, const Key& key, const char** codes, const std::uint16_t* markets);

    void Forward(HWND pane, UINT message, WPARAM wParam, LPARAM lParam);
    void Rescale(ScaleChange change);
    void ApplyScheme(const CMyEnv& scheme);
    void Clear();

private:
    /// Null unless the pane has a unit with a window.
    CUnitWnd* Find(HWND pane) const;
    bool RepaintExisting(HWND pane);
    CUnitWnd* Install(WindowPtr<CUnitWnd> unit, HWND pane, const Key& key, const CRect& rect);
    void Remove(HWND pane);
    template <class Action>
    void ForEachUnit(Action action);

    std::map<HWND, WindowPtr<CUnitWnd>> m_units;
};

extern UnitRegistry g_unitMap;
