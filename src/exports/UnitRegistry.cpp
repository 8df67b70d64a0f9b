/*
 * Keeps at most one unit per pane in a map keyed by the pane's window handle. Creation first looks
 * for a living unit, then makes one, names its settings section, creates its window and only then
 * enters it in the map. Messages find their unit through the same map, while scale and scheme
 * changes visit all units in turn. Units may call back into the registry, so entries are looked up
 * afresh and leave the map before their objects die.
 */
#include "UnitRegistry.h"

#include "UnitFactory.h"

UnitRegistry g_unitMap;

namespace
{
constexpr int kPairSize = 2;

CRect ClientRectOf(HWND pane)
{
    CRect rect;
    GetClientRect(pane, &rect);
    return rect;
}
} // namespace

bool UnitRegistry::Create(UnitType type, HWND pane, const Key& key)
{
    if (RepaintExisting(pane))
        return true;
    // This one type starts with an empty rectangle; the others fill the pane at once.
    const CRect rect = type == UnitType::CounterClockwise ? CRect() : ClientRectOf(pane);
    CUnitWnd* const unit = Install(MakeUnit(type), pane, key, rect);
    if (!unit)
        return false;
    const WindowInUse inUse(*unit);
    unit->ApplyScheme(&g_scheme);
    unit->Invalidate();
    return true;
}

bool UnitRegistry::CreateForPair(UnitType type, HWND pane, const Key& key, const char** codes,
                                 const std::uint16_t* markets)
{
    if (RepaintExisting(pane))
        return true;
    if (!codes || !markets)
        return false;
    // A pair is shown either as a regression or as a correlation: a request for `Volatility`, say,
    // gives the correlation matrix.
    WindowPtr<CUnitWnd> made = MakeUnit(type == UnitType::Regression ? type : UnitType::Correlation);
    // Both of the host's arrays must hold two elements, as no count comes with them.
    made->SetStock(codes, markets, kPairSize);
    CUnitWnd* const unit = Install(std::move(made), pane, key, ClientRectOf(pane));
    if (unit)
        unit->Invalidate();
    return unit != nullptr;
}

CUnitWnd* UnitRegistry::Find(HWND pane) const
{
    const auto found = m_units.find(pane);
    // An entry whose window has gone counts as absent, though it stays in the map until it is
    // removed.
    return found != m_units.end() && found->second->GetSafeHwnd() ? found->second.get() : nullptr;
}

bool UnitRegistry::RepaintExisting(HWND pane)
{
    CUnitWnd* const unit = Find(pane);
    if (unit)
        unit->Invalidate();
    else // one whose window has vanished saves its settings now, before its successor reads them
        Remove(pane);
    return unit != nullptr;
}

CUnitWnd* UnitRegistry::Install(WindowPtr<CUnitWnd> unit, HWND pane, const Key& key, const CRect& rect)
{
    // The key comes before the window, so that whatever reads the settings during creation finds
    // the right section.
    unit->SetKey2(CString(key.prefix), key.id1, key.id2);
    // On failure the unit dies with this parameter, and the map never sees it.
    if (!IsWindow(pane) || !unit->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(pane), 0))
        return nullptr;
    return (m_units[pane] = std::move(unit)).get();
}

void UnitRegistry::Remove(HWND pane)
{
    // The unit dies with the node, when the map is whole again: its last messages may come back here.
    m_units.extract(pane);
}

void UnitRegistry::Clear()
{
    // Starts from the beginning each time, because a dying unit may change the map and spoil a
    // kept iterator.
    while (!m_units.empty())
        Remove(m_units.begin()->first);
}

void UnitRegistry::Forward(HWND pane, UINT message, WPARAM wParam, LPARAM lParam)
{
    CUnitWnd* const unit = Find(pane);
    if (!unit)
        return;
    // Handled before the unit is put to use below, since this ends its life. The message itself is
    // not passed on.
    if (message == WM_DESTROY)
        return Remove(pane);

    const WindowInUse inUse(*unit);
    switch (message)
    {
    case WM_SIZE: {
        // The size is measured from the pane, and the host's `lParam` is ignored.
        const CSize size = ClientRectOf(pane).Size();
        unit->SendMessage(WM_SIZE, wParam, MAKELPARAM(size.cx, size.cy));
        break;
    }
    case WM_KEYDOWN:
    case WM_MOUSEMOVE:
        unit->SendMessage(message, wParam, lParam);
        break;
    case WM_UNIT_SETDATA:
        unit->SetData(reinterpret_cast<const UnitDataBlock*>(wParam));
        break;
    case WM_UNIT_SETPOS:
        unit->SetPos(static_cast<int>(wParam));
        break;
    case WM_UNIT_CLEARDATA:
        unit->ClearData();
        break;
    }
}

/// An action may make the host open or close panes, and one unit's failure must not keep the others from their turn.
template <class Action>
void UnitRegistry::ForEachUnit(Action action)
{
    // The handles are copied first, since a change to the map during an action could invalidate
    // the loop. Panes added meanwhile are not visited.
    std::vector<HWND> panes;
    for (const auto& entry : m_units)
        panes.push_back(entry.first);
    for (const HWND pane : panes)
    {
        // An earlier action may have closed this pane, so it is looked up again.
        if (CUnitWnd* const unit = Find(pane))
        {
            const WindowInUse inUse(*unit);
            framework::Guarded([&] { action(*unit); });
        }
    }
}

void UnitRegistry::Rescale(ScaleChange change)
{
    ForEachUnit([change](CUnitWnd& unit) {
        const CRect rect = unit.GetRectInParent();
        // The top left corner stays and only the size grows or shrinks: from 96 to 144 DPI, 400 by
        // 300 becomes 600 by 450.
        const CSize size(ScaleByDpi(change.oldDpi, change.newDpi, rect.Width()),
                         ScaleByDpi(change.oldDpi, change.newDpi, rect.Height()));
        unit.MoveWindow(CRect(rect.TopLeft(), size));
        unit.OnDpiChanged(change.oldDpi, change.newDpi);
    });
}

void UnitRegistry::ApplyScheme(const CMyEnv& scheme)
{
    ForEachUnit([&scheme](CUnitWnd& unit) { unit.ApplyScheme(&scheme); });
}
