#pragma once

#include "framework/Wnd.h"

/// One run of `DoDataExchange`. After the first refused entry the remaining members keep their values; the user is
/// told when the run is over.
class CDataExchange
{
public:
    CDataExchange(CWnd& window, bool save) : m_window(window), m_save(save) {}

    /// True from the controls to the members.
    bool IsSaving() const { return m_save; }
    bool HasFailed() const { return !m_complaint.IsEmpty(); }
    CWnd& GetWindow() const { return m_window; }

    /// The control `id`, which the validations that follow are about.
    CWnd& PrepareCtrl(int id);
    CWnd& GetLastCtrl() const { return *m_window.GetDlgItem(m_lastId); }
    /// Refuses the entry of the control that was prepared last.
    void Fail(const CString& complaint);

    /// Shows the complaint, if any, and puts the focus on its control. True when there was none.
    bool Finish();

private:
    CWnd& m_window;
    bool m_save;
    int m_lastId = 0;
    int m_failedId = 0;
    CString m_complaint;
};

/// Subclasses the control the first time.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
/// Only finite numbers are accepted.
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, bool& value);
/// The index of the checked button in the group that starts at `firstId`; -1 for none.
void DDX_Radio(CDataExchange* dx, int firstId, int& value);

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxBytes);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum);
