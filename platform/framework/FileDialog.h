#pragma once

#include "framework/Wnd.h"

/// The system's file dialog. It never moves the current folder, from which the host's data files are found.
class CFileDialog
{
public:
    enum class Kind
    {
        Open,
        Save, ///< takes a new name, and asks before it gives an existing one
    };

    /// `filter` reads "name|pattern|name|pattern||". `flags` are further OFN_ flags.
    CFileDialog(Kind kind, CString defaultExtension, CString fileName, CString filter, const CWnd* parent,
                DWORD flags = 0);

    /// IDOK or IDCANCEL.
    INT_PTR DoModal();
    const CString& GetPathName() const { return m_path; }

private:
    Kind m_kind;
    CString m_defaultExtension;
    CString m_path;
    CString m_filter;
    HWND m_parent;
    DWORD m_flags;
};
