#pragma once

#include "framework/Dialog.h"
#include "screener/ChoiceList.h"
#include "screener/Criteria.h"
#include "screener/ResultList.h"

/// The screener of the companies quoted on the national equities exchange. It runs modally.
class CDlgSbXGQ : public CDialog
{
public:
    explicit CDlgSbXGQ(const CWnd* parent = nullptr);
    ~CDlgSbXGQ() override { DestroyWindow(); }

    /// Lets only the characters of an unsigned decimal number be typed.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void FillChoiceLists();
    Criteria ReadCriteria() const;
    void ShowCount();
    /// False when the dialog did not outlive the host's refresh.
    bool RunScreening();
    void ToggleChoice(const NMHDR& source);

    void OnOperatorChanged(UINT id);
    void OnChoiceClick(NMHDR* header, LRESULT*);
    void OnChoiceKey(NMHDR* header, LRESULT*);
    void OnSelect();
    void OnResultRClick(NMHDR* header, LRESULT*);
    void ExportResults();
    void AddToBlock();
    void OpenSelected(NMHDR* header, LRESULT*);

    CImageList m_choiceImages;
    ChoiceList m_industries;
    ChoiceList m_brokers;
    ResultList m_resultList;

    NameTables m_names;
    std::vector<SbCompanyRecord> m_companies;
    /// The last screening's, in the order of `m_companies`.
    std::vector<SbCompanyRecord> m_result;
    bool m_busy = false;
};
