#pragma once

#include "framework/Dialog.h"
#include "framework/TreeCtrl.h"
#include "term_curve/Varieties.h"

#include <map>

/// Picks a futures variety from a tree of the exchanges.
class QHDlg : public CDialog
{
public:
    explicit QHDlg(const CWnd* parent = nullptr);
    ~QHDlg() override { DestroyWindow(); }

    /// The variety's code after "QH.".
    CString GetCode() const { return "QH." + m_picked.code; }
    const CString& GetName() const { return m_picked.name; }
    int GetMarket() const { return m_picked.market; }

private:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CTreeCtrl m_tree;
    std::map<HTREEITEM, FuturesVarietyEntry> m_varieties;
    FuturesVarietyEntry m_picked{28, "苹果", "AP"};
};
