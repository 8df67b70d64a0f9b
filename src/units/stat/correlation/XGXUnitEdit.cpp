/*
 * Edits the two instrument lists from the picker, the code box, the menu and the add dialog. Each
 * path first checks room, host callbacks or duplicates as it needs, then changes a list and saves.
 * Entries added with only an instrument need a full reload, whereas those that come from
 * `LoadOneSeries` already have their bars and need just a new matrix. Host dialogs may close the
 * unit, so `alive` is tested before members are used again.
 */
#include "correlation/XGXUnit.h"

#include "HostBridge.h"
#include "Utilities.h"
#include "correlation/XgxAddDlg.h"

namespace
{
constexpr UINT kOkCancelNotice = MB_OKCANCEL | MB_ICONINFORMATION;
} // namespace

void CXGXUnit::AddByPicker()
{
    if (!host::HasService())
        return ShowNoConnection(MB_OKCANCEL);
    // Each pick goes to both axes, so the fuller one sets the limit: with room for 2 and 5, the
    // host is asked for 2.
    const int room = std::min(List(kColumnAxis).Room(), List(kRowAxis).Room());
    if (room == 0)
    {
        ShowNotice(*this, "横轴或纵轴对比证券超过50！\r\n\r\n", kOkCancelNotice);
        return;
    }

    const WindowWatch alive(this);
    const std::vector<Instrument> picked = host::PickInstruments(room);
    if (!alive || picked.empty())
        return;
    for (const XgxAxis axis : kXgxAxes)
    {
        for (const Instrument& instrument : picked)
        {
            // This also drops a repeat within the picks, as the first of the two is in the list by
            // then.
            if (!List(axis).Contains(instrument.code))
                List(axis).Append({instrument});
        }
        m_views[axis].first += static_cast<int>(picked.size());
    }
    SaveAndReload();
}

bool CXGXUnit::CheckRoom(XgxAxis axis) const
{
    if (List(axis).Room() > 0)
        return true;
    ShowNotice(*this, axis == kColumnAxis ? "横轴存入证券超过50！\r\n\r\n" : "纵轴存入证券超过50！\r\n\r\n",
               kOkCancelNotice);
    return false;
}

bool CXGXUnit::CheckAllCallbacks() const
{
    // Asking the user for a code needs the service callback on top of the two that
    // `CheckConnection` wants.
    if (host::HasData() && host::HasCommand() && host::HasService())
        return true;
    ShowNoConnection(MB_OKCANCEL);
    return false;
}

bool CXGXUnit::CheckUnique(XgxAxis axis, const CString& code, int ownIndex) const
{
    const int holder = List(axis).IndexOf(code);
    // When entry 3 is replaced by its own code, holder and `ownIndex` are both 3 and it passes.
    // The default of -1 matches no entry, so an addition fails on any holder.
    if (holder < 0 || holder == ownIndex)
        return true;
    ShowNotice(*this, "无法存入重复股票！\r\n\r\n");
    return false;
}

void CXGXUnit::AddByCodeInput(XgxAxis axis, CPoint point)
{
    if (!CheckRoom(axis) || !CheckAllCallbacks())
        return;
    const WindowWatch alive(this);
    const auto [rejected, instrument] = host::AskForCode(PlaceAddBox(*this, m_layout, point));
    if (!alive)
        return;
    if (rejected)
    {
        ShowNotice(*this, "股票代码输入错误！\r\n\r\n");
        return;
    }
    // An empty code that was not rejected ends the input without a notice.
    if (instrument.code.IsEmpty() || !CheckUnique(axis, instrument.code))
        return;
    List(axis).Append(LoadOneSeries(instrument));
    ++m_views[axis].first;
    SaveAndCompute();
}

void CXGXUnit::ReplaceByCodeInput(XgxAxis axis, CPoint point)
{
    const int index = SelectedEntry(axis);
    const WindowWatch alive(this);
    if (!alive || index < 0 || !CheckAllCallbacks())
        return;
    const Instrument instrument = host::AskForCode(PlaceReplaceBox(*this, m_layout, point)).instrument;
    if (!alive || instrument.code.IsEmpty() || !CheckUnique(axis, instrument.code, index))
        return;
    List(axis).Replace(index, LoadOneSeries(instrument));
    SaveAndCompute();
}

void CXGXUnit::OnModify()
{
    // With a row and a column both selected the user is asked twice, columns first; an axis
    // without a selection is passed over.
    for (const XgxAxis axis : kXgxAxes)
        ReplaceByCodeInput(axis, m_menuPoint);
}

void CXGXUnit::RemoveSelected(std::initializer_list<XgxAxis> axes)
{
    bool removed = false;
    for (const XgxAxis axis : axes)
    {
        removed |= List(axis).Remove(SelectedEntry(axis));
        // Slot 0 is the header and stands for no entry. It is set after the removal, which still
        // needs the selection.
        m_views[axis].selected = 0;
    }
    // The plan is written only when it changed; the cleared selection is shown either way.
    if (removed)
        SaveAndCompute();
    else
        Refresh();
}

void CXGXUnit::MoveEntry(XgxMove move)
{
    // The column moves when both axes have a selection.
    const XgxAxis axis = SelectedEntry(kColumnAxis) >= 0 ? kColumnAxis : kRowAxis;
    if (List(axis).Move(SelectedEntry(axis), move))
        SaveAndCompute();
}

bool CXGXUnit::AddCodeFromDialog(const CString& code)
{
    const WindowInUse inUse(*this);
    if (code.GetLength() < CXgxAddDlg::kCodeLength)
    {
        ShowNotice(*this, "请输入完整证券代码！\r\n\r\n");
        return false;
    }
    if (List(kColumnAxis).Contains(code))
    {
        ShowNotice(*this, "该证券已录入！\r\n\r\n");
        return false;
    }
    if (!CheckRoom(kColumnAxis))
        return false;
    List(kColumnAxis).Append({{kAnyMarket, code}});
    // The new entry has neither name nor bars yet, so a new matrix alone would not do.
    SaveAndReload();
    return true;
}
