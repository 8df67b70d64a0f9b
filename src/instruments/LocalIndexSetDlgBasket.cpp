#include "Appearance.h"
#include "ConstituentDialogs.h"
#include "DisplayScale.h"
#include "LocalIndexSetDlg.h"
#include "Utilities.h"
#include "instruments_ids.h"

namespace
{
constexpr int kNameColumn = 1;
constexpr int kWeightColumn = 2;
constexpr ListColumn kColumns[] = {{"品种代码", 75}, {"品种名称", 90}, {"权重", 61}};

constexpr int kCustomWeightType = 8;
constexpr int kMaxPicks = 25000;

constexpr char kShareCapitalWarning[] = "注意:成份股中包含指数或没有股本的品种,股本类加权时可能无法计算,"
                                        "可以选择[价格权重][同等权重]等加权类型\r\n\r\n";

CString ListedName(const Instrument& instrument)
{
    const std::optional<InstrumentInfo> info = host::FetchInstrumentInfo(instrument);
    return info && info->name[0] ? CString::FromField(info->name) : instrument.code;
}

CString WeightCaption(const LocalIndexStock& stock)
{
    const Instrument instrument = InstrumentOf(stock);
    const CString title = host::DisplayName(instrument) + "(" + instrument.code + ")";
    return FormatText("%-16s当前权重为%.2f", title.GetString(), stock.weight);
}
} // namespace

void CLocalIndexSetDlg::PrepareConstituentList()
{
    const int iconSize = ScaleForWindow(m_hWnd, kRowImageSize);
    m_rowIcons.Create(iconSize, iconSize, ILC_COLOR8 | ILC_MASK);
    m_rowIcons.AddIcon(IDI_CONSTITUENT);
    m_rowIcons.UseForRowsOf(m_list);
    PrepareReportList(m_list, kColumns);
}

bool CLocalIndexSetDlg::HasCustomWeights() const
{
    return m_record.weightType == kCustomWeightType;
}

void CLocalIndexSetDlg::FillConstituents()
{
    if (!host::HasData())
        return;
    const int bothWidths = kColumns[kNameColumn].width + kColumns[kWeightColumn].width;
    const int weightWidth = HasCustomWeights() ? kColumns[kWeightColumn].width : 0;
    m_list.SetColumnWidth(kNameColumn, ScaleForWindow(m_hWnd, bothWidths - weightWidth));
    m_list.SetColumnWidth(kWeightColumn, ScaleForWindow(m_hWnd, weightWidth));

    FillRows(m_list, m_basket.Count(), [this](int index) {
        const LocalIndexStock& stock = m_basket.Stocks()[index];
        const Instrument instrument = InstrumentOf(stock);
        CStringArray cells{instrument.code, ListedName(instrument)};
        if (HasCustomWeights())
            cells.push_back(FormatWeight(stock.weight));
        return cells;
    });
}

void CLocalIndexSetDlg::OnWeightTypeChanged()
{
    if (const int choice = m_weightType.GetCurSel(); choice >= 0)
        m_record.weightType = static_cast<std::uint16_t>(choice);
    FillConstituents();
}

void CLocalIndexSetDlg::OnAddConstituents()
{
    const WindowWatch alive(this);
    const std::vector<Instrument> picks = host::PickInstruments(kMaxPicks);
    if (!alive || picks.empty())
        return;
    const bool doubtful = m_basket.AddPicks(picks);
    FillConstituents();
    if (doubtful)
        QvnMessageBox(m_hWnd, kShareCapitalWarning, MB_ICONEXCLAMATION);
}

void CLocalIndexSetDlg::OnDeleteConstituent()
{
    const int row = m_list.GetFirstSelectedRow();
    if (row < 0)
        return;
    const auto index = static_cast<int>(m_list.GetItemData(row));
    const bool exists = index < m_basket.Count();
    if (exists)
        m_basket.Remove(index);
    FillConstituents();
    if (exists)
        SelectRowOrLast(m_list, row);
}

void CLocalIndexSetDlg::OnClearConstituents()
{
    if (QvnMessageBox(m_hWnd, "您确定清空成份股吗?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    m_basket = Basket();
    FillConstituents();
}

void CLocalIndexSetDlg::OnSortConstituents()
{
    using host::store::ConstituentSort;
    const ConstituentSort choice = host::store::ChooseConstituentSort(m_hWnd);
    if (choice == ConstituentSort::None)
        return;
    m_basket.Sort(choice == ConstituentSort::ByName ? Basket::SortKey::Name : Basket::SortKey::Code);
    FillConstituents();
}

void CLocalIndexSetDlg::OnEditAsText()
{
    CLocalIndexStkEditDlg editor(m_basket, this);
    if (editor.DoModal() != IDOK)
        return;
    m_basket = editor.TakeBasket();
    FillConstituents();
}

void CLocalIndexSetDlg::OnEditWeight(NMHDR* header, LRESULT*)
{
    const int row = reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
    if (row < 0 || row >= m_list.GetItemCount() || !HasCustomWeights())
        return;
    const auto index = static_cast<int>(m_list.GetItemData(row));
    if (index >= m_basket.Count())
        return;

    const LocalIndexStock stock = m_basket.Stocks()[index];
    CLocalIndexWeightSetDlg dialog(WeightCaption(stock), stock.weight, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_basket.SetWeight(index, dialog.GetWeight());
    FillConstituents();
}
