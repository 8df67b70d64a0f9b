#include "framework/FileDialog.h"

#include "framework/Presses.h"

#include <cderr.h>
#include <commdlg.h>

namespace
{
std::string SeparateByZeros(const CString& filter)
{
    std::string separated(filter.View());
    for (int at = filter.Find('|'); at >= 0; at = filter.Find('|', at + 1))
        separated[static_cast<std::size_t>(at)] = '\0';
    return separated + '\0';
}
} // namespace

CFileDialog::CFileDialog(Kind kind, CString defaultExtension, CString fileName, CString filter, const CWnd* parent,
                         DWORD flags)
    : m_kind(kind), m_defaultExtension(std::move(defaultExtension)), m_path(std::move(fileName)),
      m_filter(std::move(filter)), m_parent(HandleOf(parent)),
      m_flags(flags | OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR)
{
    if (kind == Kind::Save)
        m_flags = (m_flags & ~OFN_FILEMUSTEXIST) | OFN_OVERWRITEPROMPT;
}

INT_PTR CFileDialog::DoModal()
{
    framework::PressOpens();
    const std::string filter = SeparateByZeros(m_filter);
    char path[MAX_PATH];
    m_path.CopyToField(path);
    OPENFILENAMEA request{.lStructSize = sizeof request,
                          .hwndOwner = framework::ModalOwner(m_parent),
                          .lpstrFilter = filter.c_str(),
                          .nFilterIndex = 1,
                          .lpstrFile = path,
                          .nMaxFile = sizeof path,
                          .Flags = m_flags,
                          .lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString()};
    const auto show = m_kind == Kind::Save ? GetSaveFileNameA : GetOpenFileNameA;
    bool chosen = show(&request);
    // A proposed name that no file can have keeps the dialog from opening at all.
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME)
    {
        path[0] = '\0';
        chosen = show(&request);
    }
    if (!chosen)
        return IDCANCEL;
    m_path = CString::FromField(path);
    return IDOK;
}
