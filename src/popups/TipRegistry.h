#pragma once

#include "TipDlg.h"

#include <map>

/// The tip windows, by ids that count up from 0.
class TipRegistry
{
public:
    /// Makes a hidden tip. Writes its id into the block, and answers it.
    int Create(TipBlock& block);
    /// False for an unknown id.
    bool Show(int id, bool show);
    void Delete(int id);

private:
    std::map<int, WindowPtr<CTipDlg>> m_tips;
    std::uint32_t m_nextId = 0;
};

extern TipRegistry g_tipMap;
