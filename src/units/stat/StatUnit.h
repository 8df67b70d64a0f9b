#pragma once

#include "toolbar/ToolbarUnit.h"

/// A statistical unit puts its kind in front of the host's prefix when it names its section.
class CStatUnit : public CToolbarUnit
{
public:
    void SetKey(const char* prefix, long id) override { CUnitWnd::SetKey(CString(m_keyPrefix) + prefix, id); }
    void SetKey2(const char* prefix, long id1, long id2) override
    {
        CUnitWnd::SetKey2(CString(m_keyPrefix) + prefix, id1, id2);
    }

protected:
    CStatUnit(const char* keyPrefix, UINT_PTR loadTimer) : CToolbarUnit(loadTimer), m_keyPrefix(keyPrefix) {}

private:
    const char* m_keyPrefix;
};
