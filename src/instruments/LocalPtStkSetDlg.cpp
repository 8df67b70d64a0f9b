#include "LocalPtStkSetDlg.h"

#include "DisplayScale.h"
#include "Globals.h"
#include "WholeFile.h"
#include "instruments_ids.h"

namespace
{
constexpr char kReferenceFile[] = "hq_cache\\pttab.dat";
constexpr int kReferenceRowHeight = 18;
constexpr int kReferenceColumnWidth = 140;
constexpr int kFormerCodeLength = 6;
} // namespace

CLocalPtStkSetDlg::CLocalPtStkSetDlg(const CWnd* parent)
    : RecordSetDlg({.templateId = IDD_DELISTED_SET,
                    .codePrefix = "394",
                    .prefixId = IDC_DELISTED_PREFIX,
                    .suffixId = IDC_DELISTED_SUFFIX,
                    .nameId = IDC_DELISTED_NAME,
                    .messageId = IDC_DELISTED_MESSAGE},
                   parent)
{
}

void CLocalPtStkSetDlg::SetRecord(const LocalPtStkRecord& record, int index)
{
    EditExisting(index, CString::FromField(record.code), CString::FromField(record.name));
    m_record = record;
    m_formerCode = CString::FromField(record.originalCode);
    m_market = record.originalMarket;
}

const MessageMap& CLocalPtStkSetDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Control<&CLocalPtStkSetDlg::OnReferenceDblClk>(LBN_DBLCLK, IDC_DELISTED_REFERENCE),
    };
    static const MessageMap map(entries, RecordSetDlg::GetMessageMap());
    return map;
}

void CLocalPtStkSetDlg::DoDataExchange(CDataExchange* dx)
{
    RecordSetDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_DELISTED_FORMER_CODE, m_formerCode);
    DDX_Radio(dx, IDC_DELISTED_SHENZHEN, m_market);
    DDX_Control(dx, IDC_DELISTED_REFERENCE, m_referenceBox);
}

BOOL CLocalPtStkSetDlg::OnInitDialog()
{
    RecordSetDlg::OnInitDialog();
    m_referenceBox.SetItemHeight(ScaleForWindow(m_hWnd, kReferenceRowHeight));
    m_referenceBox.SetColumnWidth(ScaleForWindow(m_hWnd, kReferenceColumnWidth));
    LoadReferenceList();
    return TRUE;
}

void CLocalPtStkSetDlg::LoadReferenceList()
{
    m_reference = ParseReferenceList(ReadWholeFile(g_userPath + kReferenceFile).value_or(""));
    m_referenceBox.SetRedraw(false);
    m_referenceBox.ResetContent();
    for (const ReferenceShare& share : m_reference)
        m_referenceBox.AddString(share.Text());
    m_referenceBox.SetRedraw(true);
}

void CLocalPtStkSetDlg::OnReferenceDblClk()
{
    const int entry = m_referenceBox.GetCurSel();
    if (entry < 0 || !UpdateData(true))
        return;
    const ReferenceShare& share = m_reference.at(entry);
    m_formerCode = share.code;
    m_market = share.shanghai ? kMarketShanghai : kMarketShenzhen;
    UpdateData(false);
    SetDlgItemText(IDC_DELISTED_NAME, share.name);
}

RecordSetDlg::Refusal CLocalPtStkSetDlg::Commit(const CString& code, const CString& name)
{
    if (m_formerCode.Trim().GetLength() != kFormerCodeLength)
        return "请填写完整6位品种代码.";

    code.CopyToField(m_record.code);
    name.CopyToField(m_record.name);
    m_formerCode.CopyToField(m_record.originalCode);
    if (m_market >= 0)
        m_record.originalMarket = static_cast<std::int16_t>(m_market);
    if (host::store::DelistedCodeExists(m_record, OwnIndex()))
        return kCodeTaken;
    return std::nullopt;
}
