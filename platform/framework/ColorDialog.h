#pragma once

#include "framework/Wnd.h"

/// The standard colour dialog. The user's custom colours last until the library is unloaded.
class CColorDialog
{
public:
    /// `flags` are further CC_ values.
    explicit CColorDialog(COLORREF initial, DWORD flags = 0, const CWnd* parent = nullptr)
        : m_colour(initial), m_flags(flags), m_parent(HandleOf(parent))
    {
    }

    /// IDOK or IDCANCEL.
    INT_PTR DoModal();
    COLORREF GetColor() const { return m_colour; }

private:
    COLORREF m_colour;
    DWORD m_flags;
    HWND m_parent;
};
