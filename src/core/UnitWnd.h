#pragma once

#include "DisplayScale.h"
#include "IniSection.h"
#include "Scheme.h"
#include "framework/Wnd.h"

#include <cstdint>

/// The base of the analysis windows that live in the host's panes.
///
/// When its pane goes, a unit's window is destroyed first and the object after it; the destructor saves the settings.
class CUnitWnd : public CWnd
{
public:
    CUnitWnd();

    /// Both name the unit's section of the settings file.
    virtual void SetKey(const char* prefix, long id);
    virtual void SetKey2(const char* prefix, long id1, long id2);
    /// Instruments that the host chose, before the window exists. Both arrays hold `count`; a code may be null.
    virtual void SetStock(const char** /*codes*/, const std::uint16_t* /*markets*/, int /*count*/) {}
    /// The block of WM_UNIT_SETDATA, at whatever address the host sent, null included. A unit that takes it reads it
    /// with `host::ReadUnitData`; the others never touch it.
    virtual void SetData(const UnitDataBlock* /*block*/) {}
    virtual void SetPos(int /*position*/) {}
    virtual void ClearData() {}
    virtual void SetDefaultColors(bool /*dark*/) {}
    /// Comes after the window was resized in proportion. Overrides call this first.
    virtual void OnDpiChanged(int oldDpi, int newDpi);
    virtual void ApplyScheme(const CMyEnv*) {}

    /// A design size at the unit's DPI.
    int Scale(int value) const { return ScaleByDpi(kDesignDpi, m_nDpi, value); }
    int GetDpi() const { return m_nDpi; }
    void SetDpi(int dpi);

    /// Sends WM_SCALE_CHANGED to every window inside `window`.
    static void BroadcastScaleChange(const CWnd* window, int oldDpi, int newDpi);

protected:
    IniSection Settings() const { return {m_strIniFile, m_strKey}; }

    CString m_strKey;
    CString m_strIniFile;
    CMyEnv m_env;
    int m_nDpi = kDesignDpi;
};
