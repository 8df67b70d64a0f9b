#include "ControlTest.h"
#include "controls/ClrStatic.h"
#include "controls/FlatButton.h"
#include "controls/MyComboBox.h"
#include "controls/SwitchEx.h"
#include "toolbar/UCBtn.h"
#include "toolbar/UCCheckBox.h"
#include "toolbar/UCComboBox.h"
#include "toolbar/UCMessages.h"
#include "toolbar/UCSelectBtn.h"

using namespace test;

namespace
{
/// Quicker than the double-click time, and at one point: the system makes the second and the fourth a double click
/// wherever the window's class asks for double clicks.
constexpr int kClicks = 4;
constexpr UINT kChosen = WM_USER + 515;
constexpr UINT kId = 7;
constexpr CPoint kRightArrow{19, 10};

/// Counts the presses of a window of the framework's default class, as the units are.
class PlainPanel : public CWnd
{
public:
    int presses = 0;

protected:
    const MessageMap& GetMessageMap() const override
    {
        static constexpr MessageEntry entries[] = {on::LButtonDown<&PlainPanel::OnLButtonDown>()};
        static const MessageMap map(entries, CWnd::GetMessageMap());
        return map;
    }

private:
    void OnLButtonDown(UINT, CPoint) { ++presses; }
};

class QuickClicks : public ControlTest
{
protected:
    struct Target
    {
        const char* name;
        HWND window;
        POINT point;
        std::function<int()> clicks;
        int expected = kClicks;
    };

    QuickClicks()
    {
        tabs.Create(CSwitchEx::kClassName, "", WS_VISIBLE, CRect(), &parent, 1);
        scrolled.Create(CSwitchEx::kClassName, "", WS_VISIBLE, CRect(), &parent, 2);
        for (CSwitchEx* const strip : {&tabs, &scrolled})
        {
            strip->SetStyle(CSwitchEx::Style::TopTabs);
            strip->SetColors(RGB(240, 240, 240), 0xFFFF, 0xDDDDDD, 0xE4E4E4, 0, 0, 0xFF, 0xFF0000, 0x444444, 12,
                             "宋体");
            for (int index = 0; index < 10; ++index)
                strip->InsertItem(index, FormatText("分区%d", index), kChosen, 0, 0, true);
        }
        tabs.SetWindowPos(nullptr, 0, 0, 600, 20, SWP_NOZORDER);
        scrolled.SetWindowPos(nullptr, 0, 40, 150, 20, SWP_NOZORDER);
        scrolledHome = scrolled.GetItem(0)->rcCell.left;

        button.Create("确定", WS_VISIBLE | BS_OWNERDRAW, CRect(200, 40, 280, 70), &parent, kId);
        swatch.Create("", WS_VISIBLE | SS_NOTIFY, CRect(300, 40, 340, 70), &parent, kId);
        spin.Create(nullptr, "", WS_VISIBLE | WS_TABSTOP, CRect(360, 40, 480, 64), &parent, kId);
        panel.Create(nullptr, nullptr, WS_VISIBLE, CRect(500, 40, 600, 100), &parent, kId);
        toolButton.CreateCtrl(kId, &parent, CRect(10, 120, 90, 144));
        check.CreateCtrl(kId, &parent, CRect(110, 120, 190, 144));
        cells.SetMultiSelect(true);
        cells.CreateCtrl(kId, &parent, CRect(210, 120, 330, 144));
        real::Focus(window);
    }

    int Count(UINT message, std::optional<LPARAM> value = std::nullopt) const
    {
        const Reports reports = Received(message);
        return static_cast<int>(
            std::ranges::count_if(reports, [&](const auto& report) { return !value || report.second == *value; }));
    }

    int Commands(WORD code) const
    {
        const Reports reports = Received(WM_COMMAND);
        return static_cast<int>(std::ranges::count(reports, MAKEWPARAM(kId, code), &Reports::value_type::first));
    }

    /// Each scroll moves the tabs by one of them.
    int Scrolls() const
    {
        const int pitch = scrolled.GetItem(1)->rcCell.left - scrolled.GetItem(0)->rcCell.left;
        return (scrolledHome - scrolled.GetItem(0)->rcCell.left) / pitch;
    }

    CSwitchEx tabs{window};
    CSwitchEx scrolled{window};
    int scrolledHome = 0;
    CFlatButton button;
    CClrStatic swatch;
    MyComboBox spin{kId, MyComboBox::Kind::Spin};
    PlainPanel panel;
    UCBtn toolButton{"刷新"};
    UCCheckBox check{"叠加"};
    UCSelectBtn cells{{"日", "周", "月"}};

private:
    const real::LongDoubleClicks m_longDoubleClicks;
};

TEST_F(QuickClicks, EveryClickStepsAndEveryDoubleClickOpensOnce)
{
    for (int click = 1; click <= kClicks / 2; ++click)
        ExpectColorDialog(RGB(click, 0, 0));
    const Target targets[] = {
        {"the current tab, which posts again", tabs, tabs.GetItem(0)->rcText.CenterPoint(),
         [&] { return Count(kChosen); }},
        {"a scroll arrow of the tabs", scrolled, kRightArrow, [&] { return Scrolls(); }},
        {"a flat button", button, {40, 15}, [&] { return Commands(BN_CLICKED); }},
        {"a colour swatch, which opens a dialog",
         swatch,
         {20, 15},
         [&] { return static_cast<int>(GetRValue(swatch.GetColor())); },
         kClicks / 2},
        {"a spin box's up button", spin, {110, 5}, [&] { return Count(WM_MYCOMBO_BUTTON, MyComboBox::kSpinUp); }},
        {"a window of the default class", panel, {50, 30}, [&] { return panel.presses; }},
        {"a toolbar button", toolButton, {40, 12}, [&] { return Count(WM_UC_CLICK); }},
        {"a toolbar check box", check, {40, 12}, [&] { return Count(WM_UC_CHECK); }},
        {"a cell of a multiple choice", cells, {20, 12}, [&] { return Count(WM_UC_SELECT); }},
    };
    for (const Target& target : targets)
    {
        for (int click = 0; click < kClicks; ++click)
            real::Click(target.window, target.point);
        EXPECT_EQ(target.clicks(), target.expected) << target.name;
    }
}
/// Whether the field's list shows each time that the field has handled a double click.
class ListAfterDoubleClicks
{
public:
    explicit ListAfterDoubleClicks(const UCComboBox& field)
        : m_field(field), m_previous(SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Watch)))
    {
        s_watching = this;
    }
    ~ListAfterDoubleClicks()
    {
        SetWindowLongPtrA(m_field, GWLP_WNDPROC, m_previous);
        s_watching = nullptr;
    }
    ListAfterDoubleClicks(const ListAfterDoubleClicks&) = delete;
    ListAfterDoubleClicks& operator=(const ListAfterDoubleClicks&) = delete;

    std::vector<bool> shown;

private:
    static LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        ListAfterDoubleClicks& self = *s_watching;
        const LRESULT result =
            CallWindowProcA(reinterpret_cast<WNDPROC>(self.m_previous), window, message, wParam, lParam);
        if (message == WM_LBUTTONDBLCLK)
        {
            const HWND list = HandleOf(self.m_field.GetList());
            self.shown.push_back(list && IsWindowVisible(list));
        }
        return result;
    }

    static inline ListAfterDoubleClicks* s_watching = nullptr;
    const UCComboBox& m_field;
    LONG_PTR m_previous;
};

/// Wine hands the focus back to the frame a moment after the second press has activated it, when the double click has
/// opened the list again, and so closes the list: it is looked at as the field has handled the double click.
TEST_F(QuickClicks, ADoubleClickOnADropDownFieldLeavesItsListOpen)
{
    UCComboBox field(CStringArray{"日线", "周线"});
    field.CreateCtrl(kId, &parent, CRect(400, 120, 500, 144));
    const ListAfterDoubleClicks list(field);
    real::Click(field, {50, 12});
    real::Click(field, {50, 12});
    EXPECT_THAT(list.shown, testing::ElementsAre(true));
}
} // namespace
