#include "ToolbarFixture.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

/// The window manager hands the focus back some time after a popup has closed, so popups come last in each test.
class ToolbarLifetime : public ToolbarFixture
{
protected:
    void StartTyping(HWND field)
    {
        test::Click(field);
        ASSERT_EQ(GetFocus(), GetDlgItem(field, UCEdit::kInnerId));
        test::TypeText(GetFocus(), "42");
    }

    void PickFromList(HWND combo)
    {
        SendMessageA(combo, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        const HWND list = GetFocus();
        SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(5, 30));
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 30));
        EXPECT_FALSE(IsWindow(list));
    }
};

TEST_F(ToolbarLifetime, UnitMayRebuildInsideEveryNotification)
{
    m_unit.onNotification = [&] { m_unit.Rebuild(); };

    // The press ends the entry, whose notification takes away the very button that is being pressed.
    StartTyping(WindowOf(kWindow));
    test::Click(WindowOf(kButton));
    EXPECT_THAT(TakeHeard(), ElementsAre(Notification(WM_UC_EDITDONE, kWindow, 1)));

    for (const UINT id : {kButton, kCheck, kRanges})
        test::Click(WindowOf(id));
    StartTyping(WindowOf(kWindow));
    test::PressKey(GetFocus(), VK_RETURN);
    PickFromList(WindowOf(kPeriod));
    ExpectToPick(CTime(2020, 1, 2));
    test::Click(WindowOf(kDay));
    EXPECT_EQ(TakeHeard().size(), 6u);
}

TEST_F(ToolbarLifetime, PlainDeleteIsSafeInsideANotificationAndWhileTyping)
{
    std::unique_ptr<UCCtrl> control;
    const auto make = [&](std::unique_ptr<UCCtrl> made) {
        control = std::move(made);
        control->CreateCtrl(1, &m_unit, {500, 10, 560, 30});
        return control->GetSafeHwnd();
    };
    m_unit.onNotification = [&] { control.reset(); };

    StartTyping(make(std::make_unique<UCEdit>()));
    control.reset();
    test::Pump();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    StartTyping(make(std::make_unique<UCEdit>()));
    test::PressKey(GetFocus(), VK_RETURN);
    PickFromList(make(std::make_unique<UCComboBox>(CStringArray{"甲", "乙"})));
    EXPECT_EQ(TakeHeard().size(), 2u);
}

TEST_F(ToolbarLifetime, DyingControlsSendNothingButAHiddenFieldKeepsItsEntry)
{
    StartTyping(WindowOf(kWindow));
    m_unit.Rebuild();
    test::Pump();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    StartTyping(WindowOf(kWindow));
    m_unit.ShowWindow(SW_HIDE);
    SetFocus(m_pane);
    test::Pump();
    EXPECT_THAT(TakeHeard(), ElementsAre(Notification(WM_UC_EDITDONE, kWindow, 1)));

    m_unit.ShowWindow(SW_SHOW);
    StartTyping(WindowOf(kWindow));
    DestroyWindow(m_pane);
    test::Pump();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ToolbarLifetime, ADateFieldThatWentDuringItsDialogSendsNothing)
{
    ExpectToPick(CTime(2020, 1, 2), [&] { m_unit.Rebuild(); });
    test::Click(WindowOf(kDay));
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(ToolbarLifetime, AMissingControlTakesItsSettersQuietly)
{
    m_unit.toolbar.Clear();
    Get<UCEdit>(kWindow).SetValue(5);
    Get<UCComboBox>(kPeriod).SetItems({"甲"});
    Get<UCTimer>(kDates).SetLocked(true);
    m_unit.toolbar.ApplyBackground(RGB(255, 255, 255));
    EXPECT_THAT(test::Children(m_unit), IsEmpty());
}

TEST_F(ToolbarLifetime, RebuildsLeakNothing)
{
    const auto rebuild = [&](bool withPopup) {
        SendMessageA(WindowOf(withPopup ? kPeriod : kFactor), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        test::Repaint(GetFocus());
        m_unit.Rebuild();
        test::Repaint(m_unit);
    };
    rebuild(true);
    rebuild(false);
    const int objects = test::GdiObjectCount();
    const int windows = test::WindowCount();
    for (int round = 0; round < 200; ++round)
        rebuild(round % 20 == 0);
    EXPECT_EQ(test::GdiObjectCount(), objects);
    EXPECT_EQ(test::WindowCount(), windows);
}
} // namespace
