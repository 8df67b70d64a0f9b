#include "TipRegistry.h"

TipRegistry g_tipMap;

int TipRegistry::Create(TipBlock& block)
{
    block.id = m_nextId++;
    const int id = static_cast<int>(block.id);
    auto tip = MakeWindow<CTipDlg>();
    tip->SetBlock(block);
    if (tip->Create())
        m_tips[id] = std::move(tip);
    return id;
}

bool TipRegistry::Show(int id, bool show)
{
    const auto found = m_tips.find(id);
    if (found == m_tips.end())
        return false;
    const ScopedFocusKeeper focus;
    found->second->ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
    return true;
}

void TipRegistry::Delete(int id)
{
    // The tip leaves the map before its window goes, for the host may call again meanwhile.
    m_tips.extract(id);
}
