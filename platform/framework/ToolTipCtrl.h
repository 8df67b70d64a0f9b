#pragma once

#include "framework/Wnd.h"

#include <commctrl.h>

/// The standard tooltip. A tool with the id 0 is a whole window; any other is a rectangle in that window.
class CToolTipCtrl : public CWnd
{
public:
    bool Create(const CWnd* parent, DWORD style = 0);

    bool AddTool(const CWnd* window, const char* text, const RECT& rect = {}, UINT_PTR id = 0);
    void DelTool(const CWnd* window, UINT_PTR id = 0);
    void UpdateTipText(const char* text, const CWnd* window, UINT_PTR id = 0);

    void Activate(bool active) { SendMessage(TTM_ACTIVATE, active); }
    /// For the `PreTranslateMessage` of the window that has the tools.
    void RelayEvent(const MSG* message) { SendPointer(TTM_RELAYEVENT, 0, message); }
    void SetMaxTipWidth(int width) { SendMessage(TTM_SETMAXTIPWIDTH, 0, width); }
    /// `kind` is a TTDT_ value.
    void SetDelayTime(UINT kind, int milliseconds) { SendMessage(TTM_SETDELAYTIME, kind, milliseconds); }
};
