#include "LocalIndexSetDlg.h"

#include "Appearance.h"
#include "Utilities.h"
#include "framework/Number.h"
#include "instruments_ids.h"
#include "nexil/Nexil.h"

namespace
{
/// A text's position is the value that the record stores.
constexpr const char* kWeightTypes[] = {"流通股本加权",     "流通股本分级靠档",     "总股本加权",
                                        "价格权重(不复权)", "价格权重(等比前复权)", "价格权重(等比后复权)",
                                        "同等权重",         "总股本加权(收益)",     "自定义权重"};

constexpr int kDefaultBaseDate = 20080808;
constexpr int kEarliestBaseDate = 19801219;
constexpr float kDefaultBaseValue = 1000;
constexpr double kMinBaseValue = 1;
constexpr double kMaxBaseValue = 100000;
constexpr int kMaxNewStockDays = 100;

/// The excess over a half makes up for a float that lies just below the decimal it stands for.
double RoundToThousandths(float value)
{
    constexpr double kHalf = 0.503f;
    return SaturateToInt(value * 1000.0 + kHalf) / 1000.0;
}

/// Empty when the number yyyymmdd is no day of the calendar.
std::optional<SYSTEMTIME> DayOf(int ymd)
{
    constexpr int kFirst = 19000101;
    constexpr int kLast = 99991231;
    const SYSTEMTIME day{.wYear = static_cast<WORD>(ymd / 10000),
                         .wMonth = static_cast<WORD>(ymd / 100 % 100),
                         .wDay = static_cast<WORD>(ymd % 100)};
    FILETIME unused;
    return ymd >= kFirst && ymd <= kLast && SystemTimeToFileTime(&day, &unused) ? std::optional(day) : std::nullopt;
}
} // namespace

CString NameOf(const LocalIndexRecord& record)
{
    return record.longName[0] ? CString::FromField(record.longName) : CString::FromField(record.shortName);
}

CLocalIndexSetDlg::CLocalIndexSetDlg(const CWnd* parent)
    : RecordSetDlg({.templateId = IDD_LOCAL_INDEX_SET,
                    .codePrefix = "393",
                    .prefixId = IDC_SET_PREFIX,
                    .suffixId = IDC_SET_SUFFIX,
                    .nameId = IDC_SET_NAME,
                    .messageId = IDC_SET_MESSAGE,
                    .maxNameBytes = sizeof(LocalIndexRecord::longName) - 1,
                    .badNameMessage = "请填写品种简称,要求不多于44个字符"},
                   parent),
      m_record{.baseDate = kDefaultBaseDate, .baseValue = kDefaultBaseValue}
{
    host::store::GetFonts(m_fonts);
}

void CLocalIndexSetDlg::SetRecord(const LocalIndexRecord& record, int index)
{
    EditExisting(index, CString::FromField(record.code), NameOf(record));
    m_record = record;
    m_basket = Basket::FetchOfIndex(index);
}

const MessageMap& CLocalIndexSetDlg::GetMessageMap() const
{
    using Self = CLocalIndexSetDlg;
    static constexpr MessageEntry entries[] = {
        on::Command<&Self::OnAddConstituents>(IDC_BASKET_ADD),
        on::Command<&Self::OnDeleteConstituent>(IDC_BASKET_DELETE),
        on::Command<&Self::OnClearConstituents>(IDC_BASKET_CLEAR),
        on::Command<&Self::OnSortConstituents>(IDC_BASKET_SORT),
        on::Command<&Self::OnEditAsText>(IDC_BASKET_EDIT),
        on::Control<&Self::OnWeightTypeChanged>(CBN_SELCHANGE, IDC_INDEX_WEIGHT_TYPE),
        on::Notify<&Self::OnEditWeight>(NM_DBLCLK, IDC_BASKET_LIST),
    };
    static const MessageMap map(entries, RecordSetDlg::GetMessageMap());
    return map;
}

void CLocalIndexSetDlg::DoDataExchange(CDataExchange* dx)
{
    RecordSetDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_INDEX_BASE_DATE, m_baseDate);
    DDX_Control(dx, IDC_INDEX_WEIGHT_TYPE, m_weightType);
    DDX_Control(dx, IDC_BASKET_LIST, m_list);
    DDX_Control(dx, IDC_INDEX_HELP, m_help);
    DDX_Radio(dx, IDC_INDEX_BASE_AT_START, m_baseMode);
    DDX_Text(dx, IDC_INDEX_BASE_VALUE, m_baseValue);
    DDX_Text(dx, IDC_INDEX_NEW_STOCK_DAYS, m_newStockDays);
    DDX_Text(dx, IDC_INDEX_AUTHOR, m_author);
    DDX_Text(dx, IDC_INDEX_DESCRIPTION, m_description);
}

BOOL CLocalIndexSetDlg::OnInitDialog()
{
    m_author = CString::FromField(m_record.author);
    m_description = CString::FromField(m_record.description);
    m_baseValue = RoundToThousandths(m_record.baseValue);
    m_newStockDays = m_record.newStockDays;
    m_baseMode = m_record.baseMode;
    RecordSetDlg::OnInitDialog();

    ShowBaseDate();
    for (const char* text : kWeightTypes)
        m_weightType.AddString(text);
    m_weightType.SetCurSel(m_record.weightType);
    GetDlgItem(IDC_INDEX_AUTHOR)->EnableWindow(IsNew());
    UseHelpFont(m_help);
    PrepareConstituentList();
    FillConstituents();
    return TRUE;
}

void CLocalIndexSetDlg::ShowBaseDate()
{
    RejustDateCtrlRange(m_baseDate);
    m_baseDate.SetFormat("yyyy-MM-dd");
    const std::optional<SYSTEMTIME> stored = DayOf(m_record.baseDate);
    if (!stored || !m_baseDate.SetTime(*stored))
        m_baseDate.SetTime(DayOf(kDefaultBaseDate).value());
}

int CLocalIndexSetDlg::BaseDate() const
{
    const SYSTEMTIME day = m_baseDate.GetTime();
    return ToYmd(ToBarDate(day.wYear, day.wMonth, day.wDay));
}

RecordSetDlg::Refusal CLocalIndexSetDlg::CheckValues() const
{
    const std::pair<bool, const char*> checks[] = {
        {BaseDate() >= kEarliestBaseDate, "基准时间太早,请作调节."},
        {BaseDate() <= GetTodayYmd(), "基准时间不得为未来时间,请作调节."},
        {m_baseValue >= kMinBaseValue, "基准数值至少应为1,请作调节."},
        {m_baseValue <= kMaxBaseValue, "基准数值不得大于100000,请作调节."},
        {m_newStockDays >= 0, "新股剔除交易日数不得为负,请作调节."},
        {m_newStockDays <= kMaxNewStockDays, "新股剔除交易日数不得大于100,请作调节."},
        {m_basket.Count() > 0, "无成份股,请作调节."},
        {m_basket.Count() <= Basket::kMaxCount, "成份股不得多于32767只,请作调节."},
    };
    for (const auto& [passed, message] : checks)
    {
        if (!passed)
            return message;
    }
    return std::nullopt;
}

RecordSetDlg::Refusal CLocalIndexSetDlg::Commit(const CString& code, const CString& name)
{
    if (const Refusal refusal = CheckValues())
        return refusal;
    if (host::store::IndexCodeExists(code, OwnIndex()))
        return kCodeTaken;

    code.CopyToField(m_record.code);
    name.CopyToField(m_record.shortName);
    name.CopyToField(m_record.longName);
    m_author.CopyToField(m_record.author);
    m_description.CopyToField(m_record.description);
    m_record.constituentCount = static_cast<std::int16_t>(m_basket.Count());
    m_record.baseDate = BaseDate();
    m_record.baseValue = static_cast<float>(m_baseValue);
    m_record.newStockDays = m_newStockDays;
    if (m_baseMode >= 0) // a stored mode that has no button stays
        m_record.baseMode = static_cast<std::uint8_t>(m_baseMode);
    return std::nullopt;
}
