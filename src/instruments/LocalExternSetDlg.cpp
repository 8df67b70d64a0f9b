#include "LocalExternSetDlg.h"

#include "framework/FileDialog.h"
#include "instruments_ids.h"

#include <commdlg.h>

namespace
{
// A text's position in its table is the value that the record stores.
constexpr const char* kDateFormats[] = {"MM/DD/YYYY", "DD/MM/YYYY", "YYYY/MM/DD", "MM-DD-YYYY",
                                        "DD-MM-YYYY", "YYYY-MM-DD", "YYYYMMDD"};
constexpr const char* kSeparators[] = {"逗号(,)", "分号(;)", "制表符Tab", "单个空格( )"};
constexpr const char* kFieldKinds[] = {"无效跳过", "数据日期", "开盘价格", "最高价格",
                                       "最低价格", "收盘价格", "成交数量", "成交金额"};
constexpr const char* kVolumeRatios[] = {"原始比例", "1/10", "1/100", "1/1000", "1/10000"};

/// The record stores the number of decimals plus one.
constexpr const char* kDecimals[] = {"0位", "1位", "2位", "3位"};
constexpr int kUsualDecimals = 2;

constexpr int kFieldIds[] = {IDC_EXTERN_FIELD1, IDC_EXTERN_FIELD2, IDC_EXTERN_FIELD3, IDC_EXTERN_FIELD4,
                             IDC_EXTERN_FIELD5, IDC_EXTERN_FIELD6, IDC_EXTERN_FIELD7, IDC_EXTERN_FIELD8,
                             IDC_EXTERN_FIELD9, IDC_EXTERN_FIELD10};

/// YYYY/MM/DD, tabs, and the seven kinds of field in their usual order.
constexpr LocalExternRecord kNewRecord{.dateFormat = 2, .separator = 2, .fieldKind = {1, 2, 3, 4, 5, 6, 7}};

constexpr char kExtension[] = ".txt";

bool IsOffered(int decimals)
{
    return decimals >= 0 && decimals < std::ssize(kDecimals);
}

/// A selection outside the table becomes its first entry.
void FillCombo(CComboBox& combo, std::span<const char* const> texts, int selection)
{
    combo.ResetContent();
    for (const char* text : texts)
        combo.AddString(text);
    combo.SetCurSel(selection >= 0 && selection < std::ssize(texts) ? selection : 0);
}

std::uint16_t ChoiceOf(const CComboBox& combo)
{
    return static_cast<std::uint16_t>(combo.GetCurSel());
}
} // namespace

CLocalExternSetDlg::CLocalExternSetDlg(const CWnd* parent)
    : RecordSetDlg({.templateId = IDD_EXTERN_SET,
                    .codePrefix = "397",
                    .prefixId = IDC_SET_PREFIX,
                    .suffixId = IDC_SET_SUFFIX,
                    .nameId = IDC_SET_NAME,
                    .messageId = IDC_SET_MESSAGE},
                   parent),
      m_record(kNewRecord)
{
}

void CLocalExternSetDlg::SetRecord(const LocalExternRecord& record, int index)
{
    EditExisting(index, CString::FromField(record.code), CString::FromField(record.name));
    m_record = record;
    m_path = CString::FromField(record.path);
    m_skipLines = record.skipLines;
}

const MessageMap& CLocalExternSetDlg::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {on::Command<&CLocalExternSetDlg::OnBrowse>(IDC_EXTERN_BROWSE)};
    static const MessageMap map(entries, RecordSetDlg::GetMessageMap());
    return map;
}

void CLocalExternSetDlg::DoDataExchange(CDataExchange* dx)
{
    RecordSetDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_EXTERN_PATH, m_path);
    DDX_Text(dx, IDC_EXTERN_SKIP_LINES, m_skipLines);
    DDX_Control(dx, IDC_EXTERN_DATE_FORMAT, m_dateFormat);
    DDX_Control(dx, IDC_EXTERN_SEPARATOR, m_separator);
    DDX_Control(dx, IDC_EXTERN_VOLUME_RATIO, m_volumeRatio);
    DDX_Control(dx, IDC_EXTERN_DECIMALS, m_decimals);
    for (std::size_t field = 0; field < std::size(kFieldIds); ++field)
        DDX_Control(dx, kFieldIds[field], m_fieldKinds[field]);
}

BOOL CLocalExternSetDlg::OnInitDialog()
{
    RecordSetDlg::OnInitDialog();
    FillCombo(m_dateFormat, kDateFormats, m_record.dateFormat);
    FillCombo(m_separator, kSeparators, m_record.separator);
    FillCombo(m_volumeRatio, kVolumeRatios, m_record.volumeRatio);
    FillCombo(m_decimals, kDecimals, InitialDecimals());
    for (std::size_t field = 0; field < std::size(kFieldIds); ++field)
        FillCombo(m_fieldKinds[field], kFieldKinds, m_record.fieldKind[field]);
    SetDlgItemText(IDC_SET_MESSAGE, "MM和DD不够时请补0,比如2016-1-1改为2016-01-01");
    return TRUE;
}

int CLocalExternSetDlg::InitialDecimals() const
{
    if (IsNew())
        return kUsualDecimals;
    const auto info =
        host::FetchInstrumentInfo({kMarketShenzhen, CString::FromField(m_record.code)}, host::Answered::Filled);
    if (info && IsOffered(info->priceDecimals))
        return info->priceDecimals;
    const int stored = m_record.decimals - 1;
    return IsOffered(stored) ? stored : kUsualDecimals;
}

void CLocalExternSetDlg::OnBrowse()
{
    CFileDialog dialog(CFileDialog::Kind::Open, "", GetDlgItemText(IDC_EXTERN_PATH), "文本文件(*.txt)|*.txt||", this,
                       OFN_OVERWRITEPROMPT | OFN_EXTENSIONDIFFERENT);
    if (dialog.DoModal() != IDOK)
        return;
    const CString& path = dialog.GetPathName();
    const bool isText = CString(path).MakeLower().EndsWith(kExtension);
    SetDlgItemText(IDC_EXTERN_PATH, isText ? path : path + kExtension);
}

RecordSetDlg::Refusal CLocalExternSetDlg::Commit(const CString& code, const CString& name)
{
    if (!m_path.CopyToField(m_record.path))
        return "文件路径太长,要求不多于255个字符.";
    code.CopyToField(m_record.code);
    if (host::store::ExternCodeExists(m_record, OwnIndex()))
        return kCodeTaken;

    name.CopyToField(m_record.name);
    m_record.skipLines = m_skipLines;
    m_record.dateFormat = ChoiceOf(m_dateFormat);
    m_record.separator = ChoiceOf(m_separator);
    m_record.volumeRatio = ChoiceOf(m_volumeRatio);
    m_record.decimals = static_cast<std::uint8_t>(ChoiceOf(m_decimals) + 1);
    for (std::size_t field = 0; field < std::size(kFieldIds); ++field)
        m_record.fieldKind[field] = ChoiceOf(m_fieldKinds[field]);
    return std::nullopt;
}
