#pragma once

#include "framework/Dialog.h"

/// Asks for the name of a partition or the title of a note.
class SetNameDlg : public CDialog
{
public:
    enum class Mode
    {
        RenamePartition,
        AddPartition,
        RenameNote,
        AddNote,
    };

    SetNameDlg(Mode mode, CString preset, const CWnd* parent);

    /// Without outer blanks, which the list files cannot keep.
    CString GetName() const { return CString(m_name).Trim(); }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    Mode m_mode;
    CString m_name;
};
