#pragma once

#include "RecordSetDlg.h"

/// Edits an external instrument: which text file holds its bars, and how that file is laid out.
class CLocalExternSetDlg : public RecordSetDlg
{
public:
    explicit CLocalExternSetDlg(const CWnd* parent);

    void SetRecord(const LocalExternRecord& record, int index);
    /// Complete once the dialog has ended with OK.
    LocalExternRecord& Record() { return m_record; }

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    Refusal Commit(const CString& code, const CString& name) override;

    void OnBrowse();
    int InitialDecimals() const;

    LocalExternRecord m_record;
    CString m_path;
    int m_skipLines = 0;
    CComboBox m_dateFormat;
    CComboBox m_separator;
    CComboBox m_volumeRatio;
    CComboBox m_decimals;
    CComboBox m_fieldKinds[std::extent_v<decltype(LocalExternRecord::fieldKind)>];
};
