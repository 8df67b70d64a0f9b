#pragma once

#include "Basket.h"
#include "RecordSetDlg.h"
#include "controls/Label.h"
#include "framework/DateTimeCtrl.h"
#include "framework/ImageList.h"

#include <array>

/// The whole name, or the short one of a record that has no other.
CString NameOf(const LocalIndexRecord& record);

/// Edits a local index together with its constituents.
class CLocalIndexSetDlg : public RecordSetDlg
{
public:
    explicit CLocalIndexSetDlg(const CWnd* parent);

    /// Also takes the index's constituents from the host.
    void SetRecord(const LocalIndexRecord& record, int index);
    /// Both are complete once the dialog has ended with OK.
    LocalIndexRecord& Record() { return m_record; }
    Basket& Constituents() { return m_basket; }

private:
    // LocalIndexSetDlg.cpp
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    Refusal Commit(const CString& code, const CString& name) override;

    void ShowBaseDate();
    int BaseDate() const;
    Refusal CheckValues() const;

    // LocalIndexSetDlgBasket.cpp
    void PrepareConstituentList();
    void FillConstituents();
    bool HasCustomWeights() const;
    void OnWeightTypeChanged();
    void OnAddConstituents();
    void OnDeleteConstituent();
    void OnClearConstituents();
    void OnSortConstituents();
    void OnEditAsText();
    void OnEditWeight(NMHDR* header, LRESULT*);

    LocalIndexRecord m_record;
    Basket m_basket;

    CString m_author;
    CString m_description;
    double m_baseValue = 0;
    int m_newStockDays = 0;
    int m_baseMode = 0;

    CDateTimeCtrl m_baseDate;
    CComboBox m_weightType;
    CImageList m_rowIcons;
    CListCtrl m_list;
    CLabel m_help;
    /// Lent to the host to fill; no control uses them.
    std::array<CFont, 2> m_fonts;
};
