#include "ConstituentDialogs.h"

#include "BasketText.h"
#include "Utilities.h"
#include "instruments_ids.h"

#include <cmath>

namespace
{
constexpr char kWeightNotFinite[] = "权重值太大或不是有效的数字";

/// Null for a weight that can be taken.
const char* ObjectionTo(const CString& text, float weight)
{
    if (text.IsEmpty())
        return "请输入新的权重数据";
    if (text.View().find_first_not_of("0123456789.") != std::string_view::npos)
        return "权重值不能含有除数字以外的字符";
    if (!std::isfinite(weight))
        return kWeightNotFinite;
    return weight < kMinWeight ? "权重值必须要大于0" : nullptr;
}
} // namespace

CLocalIndexStkEditDlg::CLocalIndexStkEditDlg(Basket basket, const CWnd* parent)
    : CDialog(IDD_CONSTITUENT_EDITOR, parent), m_basket(std::move(basket))
{
}

void CLocalIndexStkEditDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_CONSTITUENT_TEXT, m_edit);
}

BOOL CLocalIndexStkEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_CONSTITUENT_CAPTION, "每行代表一只成份股,格式为 市场,品种代码,权重(可选)\r\n"
                                            "市场: 0:深圳 1:上海 2:北京 44:新三板 31:港股 74:美股");
    m_edit.LimitText(0);
    m_edit.SetWindowText(FormatBasket(m_basket));
    return TRUE;
}

void CLocalIndexStkEditDlg::OnOK()
{
    std::optional<Basket> edited = ParseBasket(m_edit.GetWindowText(), m_basket);
    if (!edited)
    {
        QvnMessageBox(m_hWnd, kWeightNotFinite, MB_ICONINFORMATION);
        return;
    }
    m_basket = std::move(*edited);
    EndDialog(IDOK);
}

CLocalIndexWeightSetDlg::CLocalIndexWeightSetDlg(CString caption, float weight, const CWnd* parent)
    : CDialog(IDD_CONSTITUENT_WEIGHT, parent), m_caption(std::move(caption)), m_weight(weight)
{
}

void CLocalIndexWeightSetDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, IDC_CONSTITUENT_CAPTION, m_caption);
    DDX_Control(dx, IDC_CONSTITUENT_TEXT, m_edit);
}

BOOL CLocalIndexWeightSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_edit.SetWindowText(FormatWeight(m_weight));
    m_edit.SetFocus();
    m_edit.SetSel(0, -1);
    m_edit.SendMessage(EM_SCROLLCARET);
    return FALSE;
}

void CLocalIndexWeightSetDlg::OnOK()
{
    const CString text = m_edit.GetWindowText();
    const float weight = text == FormatWeight(m_weight) ? m_weight : ReadWeight(text);
    if (const char* objection = ObjectionTo(text, weight))
    {
        QvnMessageBox(m_hWnd, objection, MB_ICONINFORMATION);
        return;
    }
    m_weight = weight;
    EndDialog(IDOK);
}
