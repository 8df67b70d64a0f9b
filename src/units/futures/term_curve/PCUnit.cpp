/*
 * Drives the term-curve window: it turns clicks and toolbar messages into changes of `m_settings`
 * and brings cache, curves and screen into line with them. A change that needs data goes through
 * Reload, which fills the cache and ends in Recompute; one that the cache already covers goes to
 * Recompute directly. Recompute also saves the settings, so handlers need not do so. While
 * `m_busy` is set, painting leaves out the chart, the tip and the picker.
 */
#include "term_curve/PCUnit.h"

#include "Choices.h"
#include "HostBridge.h"
#include "Utilities.h"
#include "WholeFile.h"
#include "framework/FileDialog.h"
#include "term_curve/PCDiyDlg.h"

namespace
{
constexpr UINT_PTR kLoadTimer = 1000;
// Parallel to `g_pcPriceFields`, since the same index is used for both; only the wording differs.
constexpr std::array kPriceKindNames{"结算价", "收盘价", "最高价", "最低价"};
constexpr char kExportFilter[] = "XLS Files (*.xls)|*.xls|All Files (*.*)|*.*||";
} // namespace

PCUnit::PCUnit() : CToolbarUnit(kLoadTimer) {}

const MessageMap& PCUnit::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Paint<&PCUnit::OnPaint>(),
        on::LButtonDown<&PCUnit::OnLButtonDown>(),
        on::LButtonDblClk<&PCUnit::OnLButtonDblClk>(),
        on::MouseMove<&PCUnit::OnMouseMove>(),
        on::MouseLeave<&PCUnit::OnMouseLeave>(),
        on::Toolbar<&PCUnit::OnUcSelect>(WM_UC_SELECT),
        on::Toolbar<&PCUnit::OnUcComboSel>(WM_UC_COMBOSEL),
        on::Toolbar<&PCUnit::OnUcClick>(WM_UC_CLICK),
        on::Toolbar<&PCUnit::OnUcCheck>(WM_UC_CHECK),
    };
    static const MessageMap map(entries, CToolbarUnit::GetMessageMap());
    return map;
}

const char* PCUnit::GetPriceKindName(int priceKind)
{
    return kPriceKindNames[ClampChoice(priceKind, kPriceKindNames)];
}

void PCUnit::SetPalette(bool dark, COLORREF background)
{
    m_palette = PCPalette::OfScheme(dark, background);
    m_panel.SetDark(dark);
}

void PCUnit::SetDefaultColors(bool dark)
{
    // The grid and tip colours stay those of the last scheme, as UseDefaults does not set them.
    m_palette.UseDefaults(dark);
    Repaint();
}

void PCUnit::RecalcLayout()
{
    m_panel.SetDpi(GetDpi());
    // The picker takes its place from the new layout, so the layout has to be computed before it.
    m_layout = PCLayout(*this, GetLayoutRect(PCLayout::kMinSize));
    m_picker.Place(m_layout.firstPickerCell);
    PlaceCurves();
}

// The controls take their first state from `m_settings`, which must therefore be filled by now.
void PCUnit::AddControls()
{
    m_toolbar.AddCombo(kPriceCombo, m_layout.priceKind, g_pcPriceFields, m_settings.priceKind);
    UCSelectBtn& lookbacks = m_toolbar.AddSelector(kLookbackSel, m_layout.lookbacks, g_pcLookbacks);
    lookbacks.SetMultiSelect(true);
    for (int i = 0; i < kCurveCount; ++i)
        lookbacks.SetSelected(i, m_settings.lookbacks[i]);
    m_toolbar.AddCheckBox(kCustomCheck, m_layout.custom, "自定义", m_settings.isDiy);
    m_toolbar.AddButton(kSetDatesBtn, m_layout.setDates, "设置时间");
    m_toolbar.AddButton(kExportBtn, m_layout.exportData, "导出数据");
    m_toolbar.AddButton(kHelpBtn, m_layout.help, "帮助");
    // Looks the button up by its id, so it can only run once the button has been added.
    ShowDatesButton();
}

void PCUnit::ShowDatesButton()
{
    m_toolbar.Get<UCBtn>(kSetDatesBtn).ShowWindow(m_settings.isDiy ? SW_SHOW : SW_HIDE);
}

void PCUnit::OnFirstLoad()
{
    m_picker.Load();
    m_cache.SetContractTable(LoadContractTable());
    m_cache.Clear(); // A click may have come first, and found no table.
    Reload();
}

void PCUnit::Reload()
{
    // The host may have us paint while it prepares: the curves of the old settings must be gone by then.
    PlaceCurves();
    Repaint();
    // The settings must be final before this call, as the cache loads by them.
    m_cache.Reload(m_settings);
    Recompute();
}

void PCUnit::Recompute()
{
    PlaceCurves();
    SaveSettings();
    // Cleared before the repaint, or the chart would be left out of it.
    m_busy = false;
    Repaint();
}

// `cached` says that the cache already holds what the new settings need, so that the host is not
// asked again.
void PCUnit::Refresh(bool cached)
{
    m_busy = true;
    if (cached)
        Recompute();
    else
        Reload();
}

void PCUnit::OnUcSelect(UINT id, int cell)
{
    // `flip` throws for a position past the end of the bitset, so such cells are turned away
    // first.
    if (id != kLookbackSel || cell >= kCurveCount)
        return;
    m_settings.lookbacks.flip(cell);
    Refresh(m_cache.IsLoaded(cell));
}

void PCUnit::OnUcComboSel(UINT id, int index)
{
    if (id == kPriceCombo && Change(m_settings.priceKind, ClampChoice(index, g_pcPriceFields)))
        Reload();
}

void PCUnit::OnUcCheck(UINT id, int)
{
    if (id != kCustomCheck)
        return;
    // The new state is flipped here and not read from the box, so the two agree only as long as
    // one message comes for each change of the tick.
    m_settings.isDiy = !m_settings.isDiy;
    ShowDatesButton();
    Refresh(m_cache.AreBothModesValid());
}

void PCUnit::OnUcClick(UINT id, int)
{
    if (id == kHelpBtn)
        host::OpenHelpTopic("PCUNIT", "商品曲线");
    else if (id == kSetDatesBtn)
        EditCustomDates();
    else if (id == kExportBtn)
        ExportData();
}

void PCUnit::EditCustomDates()
{
    // The modal dialog runs its own message loop, in which this unit may be destroyed. `watch` has
    // to be asked before any member is touched again.
    const WindowWatch watch(this);
    // The dialog works on a copy, so cancelling leaves the settings as they were.
    PCDiyDlg dialog(m_settings.customDates);
    if (dialog.DoModal() != IDOK || !watch)
        return;
    m_settings.customDates = dialog.GetDates();
    // What the cache holds for the old dates must be gone before Reload, because the same indexes
    // may now stand for other dates.
    m_cache.ClearCustom();
    Reload();
}

void PCUnit::ExportData()
{
    if (!m_chart.GetCurves().HasData())
    {
        ShowNotice(*this, "没有数据可以保存！\r\n\r\n");
        return;
    }
    // Built before the dialog opens, so the file gets the data as it was at the click, whatever
    // changes meanwhile.
    const CString table = m_chart.GetCurves().ToTable();
    CFileDialog dialog(CFileDialog::Kind::Save, "xls", m_settings.variety.name + "数据", kExportFilter, this);
    // Cancelling ends the test early: nothing is written and no notice appears.
    if (dialog.DoModal() == IDOK && !ReplaceWholeFile(dialog.GetPathName(), table.View()))
        ShowNotice(*this, "导出数据失败，无法写入文件！\r\n\r\n", MB_OK | MB_ICONWARNING);
}

void PCUnit::OnLButtonDown(UINT, CPoint point)
{
    // An open picker takes every click, wherever it lands. A click on the title then closes it and
    // does not open it anew.
    if (m_picker.IsOpen())
    {
        if (const std::optional<FuturesVarietyEntry> picked = m_picker.CloseAt(point))
        {
            m_settings.variety = *picked;
            // A different variety makes all cached curves useless, so the whole cache is emptied
            // and not just one mode.
            m_cache.Clear();
            Reload();
        }
        InvalidateRect(m_layout.chart, false);
    }
    else if (m_layout.title.PtInRect(point))
    {
        m_picker.Open();
        InvalidateRect(m_layout.chart, false);
    }
    Default();
}

void PCUnit::OnLButtonDblClk(UINT flags, CPoint point)
{
    // Only a curve's point gives a double click a meaning; elsewhere it is the second press of two quick clicks.
    const CStringArray contracts = m_chart.GetContractsAt(point);
    // Passed on as a single press, so that quick clicks on the title or in the picker are not
    // lost.
    if (contracts.empty())
        return OnLButtonDown(flags, point);
    // The market and the codes are held in locals, so the loop reads no member while the host
    // opens the instruments.
    const int market = m_settings.variety.market;
    for (const CString& code : contracts)
        host::OpenInstrument(code, market);
}

void PCUnit::OnMouseMove(UINT, CPoint point)
{
    // Windows reports a leave once for each request, so tracking is asked for again on each move.
    TrackMouseLeave();
    Hover(point);
}

// An empty `pointer` means that no position counts as hovered. Over the open picker the chart is
// told the same, so that no tip appears for a curve hidden behind it.
void PCUnit::Hover(std::optional<CPoint> pointer)
{
    const bool overPicker = pointer && m_picker.IsOpen() && m_picker.GetArea().PtInRect(*pointer);
    // Called on its own line, because inside the condition below a change in the chart would skip
    // it and leave the picker's highlight stale.
    const bool pickerChanged = m_picker.Hover(pointer);
    if (m_chart.Hover(overPicker ? std::nullopt : pointer) || pickerChanged)
        InvalidateRect(m_layout.chart, false);
}

void PCUnit::OnPaint()
{
    // What follows the pointer belongs in DrawOverlay, and what depends on settings and data in
    // DrawStill.
    m_buffer.Paint(
        *this, {m_palette.background, m_font}, [this](CDC& dc) { DrawStill(dc); },
        [this](CDC& dc) { DrawOverlay(dc); });
}

void PCUnit::DrawStill(CDC& dc) const
{
    m_panel.DrawTitle(dc, m_layout.title, m_settings.variety.name + " - " + m_settings.variety.code, DT_CENTER);
    DrawKit::DrawLabel(dc, m_layout.caption, m_palette.text, kTextCenter, "叠加价格");
    // The title and the caption are already drawn at this point, so they stay visible during a
    // load.
    if (m_busy)
        return;
    m_chart.DrawChart(dc, m_kit, m_palette);
    m_chart.DrawLegend(dc);
}

void PCUnit::DrawOverlay(CDC& dc) const
{
    if (m_busy)
        return;
    m_chart.DrawTip(dc, m_palette, m_settings.variety.name);
    // Drawn last, so that the picker lies over the tip and the chart.
    m_picker.Draw(dc, m_palette);
}
