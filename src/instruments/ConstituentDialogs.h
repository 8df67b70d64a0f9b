#pragma once

#include "Basket.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"

/// Edits a whole basket as text.
class CLocalIndexStkEditDlg : public CDialog
{
public:
    CLocalIndexStkEditDlg(Basket basket, const CWnd* parent);

    /// The edited basket once the dialog has ended with OK.
    Basket TakeBasket() { return std::move(m_basket); }

private:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    Basket m_basket;
    CEdit m_edit;
};

/// Sets the weight of one constituent.
class CLocalIndexWeightSetDlg : public CDialog
{
public:
    CLocalIndexWeightSetDlg(CString caption, float weight, const CWnd* parent);

    float GetWeight() const { return m_weight; }

private:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_caption;
    float m_weight;
    CEdit m_edit;
};
