#pragma once

#include "UnitWnd.h"
#include "support/Support.h"
#include "toolbar/UCToolbar.h"

#include <commctrl.h>

#include <tuple>

/// Message, control id and value.
using Notification = std::tuple<UINT, UINT, int>;

/// A unit with every kind of control, which it rebuilds as the real ones do.
class SampleUnit : public CUnitWnd
{
public:
    enum Id : UINT
    {
        kButton = 10080,
        kCheck,
        kRanges,
        kLookBacks,
        kPeriod,
        kFactor,
        kWindow,
        kDates,
        kDay
    };

    ~SampleUnit() override { DestroyWindow(); }

    void Rebuild()
    {
        const auto at = [this](int x, int y, int width) {
            return CRect(Scale(x), Scale(y), Scale(x + width), Scale(y + 20));
        };
        toolbar.Clear();
        toolbar.AddButton(kButton, at(10, 10, 120), "S&P 500[SPX]");
        toolbar.AddCheckBox(kCheck, at(140, 10, 90), "叠加价格", false);
        toolbar.AddCombo(kPeriod, at(240, 10, 60), kPeriodLabels);
        toolbar.AddEdit(kFactor, at(310, 10, 60), false, 1.0).SetMax(9999.0);
        toolbar.AddEdit(kWindow, at(380, 10, 40), true, 20.0).SetRange(2, 100);
        toolbar.AddSelector(kRanges, at(10, 40, 300), kRangeLabels).SetItemDisabled(4, true);
        toolbar.AddSelector(kLookBacks, at(320, 40, 100), std::array{"1日", "1周", "1月"}).SetMultiSelect(true);
        toolbar.AddDateRange(kDates, at(10, 70, 170), {CTime(2024, 3, 1), CTime(2024, 6, 28)}, false);
        toolbar.Add<UCTimer>(kDay, at(320, 70, 100), UCTimer::kSingleDate).SetTime(CTime(2024, 2, 29));
        toolbar.ApplyBackground(background);
        Invalidate();
    }

    UCToolbar toolbar{*this};
    COLORREF background = RGB(0, 0, 0);
    std::vector<Notification> heard;
    std::function<void()> onNotification;

private:
    const MessageMap& GetMessageMap() const override
    {
        static constexpr MessageEntry entries[] = {
            on::EraseBkgnd<&SampleUnit::OnEraseBkgnd>(),
            on::Toolbar<&SampleUnit::Hear<WM_UC_SELECT>>(WM_UC_SELECT),
            on::Toolbar<&SampleUnit::Hear<WM_UC_COMBOSEL>>(WM_UC_COMBOSEL),
            on::Toolbar<&SampleUnit::Hear<WM_UC_CLICK>>(WM_UC_CLICK),
            on::Toolbar<&SampleUnit::Hear<WM_UC_CHECK>>(WM_UC_CHECK),
            on::Toolbar<&SampleUnit::Hear<WM_UC_EDITDONE>>(WM_UC_EDITDONE),
            on::Toolbar<&SampleUnit::Hear<WM_UC_DATE>>(WM_UC_DATE),
        };
        static const MessageMap map(entries, CUnitWnd::GetMessageMap());
        return map;
    }

    BOOL OnEraseBkgnd(CDC* dc)
    {
        dc->FillSolidRect(GetClientRect(), background);
        return TRUE;
    }

    template <UINT Message>
    void Hear(UINT id, int value)
    {
        heard.emplace_back(Message, id, value);
        if (onNotification)
            onNotification();
    }
};

class ToolbarFixture : public testing::Test
{
protected:
    using enum SampleUnit::Id;

    ToolbarFixture()
    {
        m_unit.Create(nullptr, nullptr, WS_VISIBLE | WS_CLIPCHILDREN, test::ClientRectOf(m_pane),
                      CWnd::FromHandle(m_pane), 1);
        m_unit.Rebuild();
        test::Pump();
    }

    template <class Control>
    Control& Get(UINT id)
    {
        return m_unit.toolbar.Get<Control>(id);
    }

    HWND WindowOf(UINT id) const { return GetDlgItem(m_unit, static_cast<int>(id)); }
    HWND InnerEditOf(UINT id) const { return GetDlgItem(WindowOf(id), UCEdit::kInnerId); }

    /// The middle of one of a window's equal columns or rows.
    static POINT Cell(HWND window, int column, int columns, int row = 0, int rows = 1)
    {
        const CRect rc = test::ClientRectOf(window);
        return {rc.Width() * (2 * column + 1) / (2 * columns), rc.Height() * (2 * row + 1) / (2 * rows)};
    }

    /// The user will pick `day` in the next date dialog.
    static void ExpectToPick(
        CTime day, std::function<void()> meanwhile = [] {})
    {
        test::ExpectDialog("时间选择", [=](HWND dialog) {
            const SYSTEMTIME parts = day.GetAsSystemTime();
            MonthCal_SetCurSel(test::FindByClass(dialog, MONTHCAL_CLASSA), &parts);
            meanwhile();
            test::ClickButton(dialog, IDOK);
        });
    }

    std::vector<Notification> TakeHeard() { return std::exchange(m_unit.heard, {}); }

    test::TestWindow m_pane{660, 200};
    SampleUnit m_unit;
};
