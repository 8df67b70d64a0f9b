#include "framework/ToolTipCtrl.h"

namespace
{
TOOLINFOA DescribeTool(const CWnd* window, UINT_PTR id, const char* text = nullptr, const RECT& rect = {})
{
    const HWND handle = HandleOf(window);
    // Version 5 of the common controls refuses the full size of the record.
    TOOLINFOA tool{TTTOOLINFOA_V2_SIZE, 0, handle, id, rect, nullptr, const_cast<char*>(text)};
    if (id == 0)
    {
        tool.uFlags = TTF_IDISHWND;
        tool.uId = reinterpret_cast<UINT_PTR>(handle);
    }
    return tool;
}
} // namespace

bool CToolTipCtrl::Create(const CWnd* parent, DWORD style)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | style, CRect(), parent);
}

bool CToolTipCtrl::AddTool(const CWnd* window, const char* text, const RECT& rect, UINT_PTR id)
{
    const TOOLINFOA tool = DescribeTool(window, id, text, rect);
    return SendPointer(TTM_ADDTOOLA, 0, &tool) != 0;
}

void CToolTipCtrl::DelTool(const CWnd* window, UINT_PTR id)
{
    const TOOLINFOA tool = DescribeTool(window, id);
    SendPointer(TTM_DELTOOLA, 0, &tool);
}

void CToolTipCtrl::UpdateTipText(const char* text, const CWnd* window, UINT_PTR id)
{
    const TOOLINFOA tool = DescribeTool(window, id, text);
    SendPointer(TTM_UPDATETIPTEXTA, 0, &tool);
}
