#include "ToolbarFixture.h"

#include "toolbar/UCPanelStyle.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

using Toolbar = ToolbarFixture;

struct Look
{
    const char* name;
    int dpi;
    COLORREF background, field, accent;

    friend void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }
};

class ToolbarInEveryLook : public ToolbarFixture, public testing::WithParamInterface<Look>
{
};

INSTANTIATE_TEST_SUITE_P(, ToolbarInEveryLook,
                         testing::Values(Look{"Dark96", 96, 0x000000, 0x4E4E4E, 0xB48200},
                                         Look{"Dark144", 144, 0x000000, 0x4E4E4E, 0xB48200},
                                         Look{"Light96", 96, 0xF5F5F5, 0xFFFFFF, 0xC8AA00},
                                         Look{"Light144", 144, 0xF5F5F5, 0xFFFFFF, 0xC8AA00}),
                         testing::PrintToStringParamName());

TEST_P(ToolbarInEveryLook, AnswersTheRealMouseAndKeys)
{
    const Look& look = GetParam();
    m_unit.SetDpi(look.dpi);
    m_unit.background = look.background;
    m_unit.Rebuild();
    test::real::Focus(m_unit);
    const auto shows = [](HWND window, POINT point, COLORREF colour) {
        return test::PumpUntil([&] { return test::Capture(window).At(point) == colour; });
    };

    EXPECT_EQ(test::PaintedTexts(m_unit).Find("日线")->fontHeight, look.dpi == 96 ? -13 : -20);
    EXPECT_TRUE(shows(WindowOf(kDates), {2, 2}, look.background));

    test::real::Click(WindowOf(kButton));
    EXPECT_TRUE(shows(WindowOf(kButton), {2, 2}, look.accent));
    test::real::Click(WindowOf(kCheck));
    EXPECT_TRUE(shows(WindowOf(kButton), {2, 2}, look.field));
    EXPECT_TRUE(shows(WindowOf(kCheck), {1, 6}, look.accent));
    test::real::Click(WindowOf(kRanges), Cell(WindowOf(kRanges), 3, 6));
    test::real::Click(WindowOf(kLookBacks), Cell(WindowOf(kLookBacks), 2, 3));

    test::real::Click(WindowOf(kWindow));
    for (const UINT key : {'6', 'A', '0'})
        test::real::PressKey(key);
    test::real::PressKey(VK_RETURN);
    EXPECT_EQ(Get<UCEdit>(kWindow).GetValue(), 60.0);

    test::real::Click(WindowOf(kPeriod));
    const HWND list = HandleOf(Get<UCComboBox>(kPeriod).GetList());
    ASSERT_TRUE(test::PumpUntil([&] { return test::CaptureScreen(list) == test::Capture(list); }));
    const CRect field = test::RectIn(WindowOf(kPeriod), nullptr);
    EXPECT_EQ(CRect(test::RectIn(list, nullptr)),
              CRect(field.left, field.bottom, field.right, field.bottom + 5 * field.Height()));
    test::real::MoveTo(list, Cell(list, 0, 1, 2, 5));
    EXPECT_TRUE(shows(list, {2, Cell(list, 0, 1, 2, 5).y}, look.accent));
    EXPECT_TRUE(shows(list, {2, 2}, look.field));
    test::real::Click(list, Cell(list, 0, 1, 2, 5));
    EXPECT_FALSE(IsWindowVisible(list));

    test::ExpectDialog("时间选择", [](HWND dialog) { PostMessageA(dialog, WM_KEYDOWN, VK_RETURN, 0); });
    test::real::Click(WindowOf(kDates), Cell(WindowOf(kDates), 1, 2));

    EXPECT_THAT(TakeHeard(),
                ElementsAre(Notification(WM_UC_CLICK, kButton, 1), Notification(WM_UC_CHECK, kCheck, 1),
                            Notification(WM_UC_SELECT, kRanges, 3), Notification(WM_UC_SELECT, kLookBacks, 2),
                            Notification(WM_UC_EDITDONE, kWindow, 1), Notification(WM_UC_COMBOSEL, kPeriod, 2),
                            Notification(WM_UC_DATE, kDates, 1)));
}

TEST_F(Toolbar, ButtonsFireOnThePressAndSettersSendNothing)
{
    Get<UCCheckBox>(kCheck).SetCheck(true);
    Get<UCCheckBox>(kCheck).SetText("2025");
    Get<UCComboBox>(kPeriod).SetCurSel(-1);
    Get<UCEdit>(kWindow).SetValue(12.7);
    Get<UCEdit>(kFactor).SetValue(12.7);
    const auto texts = test::PaintedTexts(m_unit).Strings();
    EXPECT_THAT(texts, testing::IsSupersetOf({"√", "2025", "13", "12.70", "2024-03-01", "--", "2024-02-29"}));
    EXPECT_THAT(texts, testing::Not(testing::Contains("日线")));

    test::MouseDown(WindowOf(kButton), {5, 5});
    test::MouseDown(WindowOf(kCheck), {80, 5});
    EXPECT_EQ(m_unit.SendMessage(WM_UC_SELECT, kRanges, -1), 0);
    EXPECT_THAT(TakeHeard(), ElementsAre(Notification(WM_UC_CLICK, kButton, 1), Notification(WM_UC_CHECK, kCheck, 0)));
}

TEST_F(Toolbar, SelectorReportsOnlyChanges)
{
    UCSelectBtn& single = Get<UCSelectBtn>(kRanges);
    single.SetSelected(2, false);
    single.SetSelected(6);
    for (const int currentOrDisabled : {2, 4})
        test::Click(single, Cell(single, currentOrDisabled, 6));
    EXPECT_EQ(single.GetCurSel(), 2);
    EXPECT_THAT(TakeHeard(), IsEmpty());

    UCSelectBtn& multi = Get<UCSelectBtn>(kLookBacks); // 100 wide: the cells start at 0, 33 and 66
    multi.SetItemDisabled(2, true);
    for (const int x : {32, 33, 65, 66, 100})
        test::Click(multi, {x, 5});
    EXPECT_EQ(TakeHeard().size(), 4u);
    EXPECT_THAT((std::array{multi.IsSelected(0), multi.IsSelected(1), multi.IsSelected(2)}),
                ElementsAre(true, false, true));
}

TEST_F(Toolbar, ListPicksTheHoveredRow)
{
    UCComboBox& combo = Get<UCComboBox>(kPeriod);
    const auto pick = [&](LPARAM hoveredY) {
        combo.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON);
        const UCComboList& list = *combo.GetList();
        list.SendMessage(hoveredY < 0 ? WM_MOUSELEAVE : WM_MOUSEMOVE, 0, MAKELPARAM(5, hoveredY));
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 90));
        EXPECT_FALSE(list.IsWindowVisible());
    };
    pick(-1);
    pick(19);
    pick(20);
    EXPECT_THAT(TakeHeard(), ElementsAre(Notification(WM_UC_COMBOSEL, kPeriod, 1)));

    const CRect twoTallRows(0, 0, 60, 60);
    combo.SetItems({"甲", "乙"}, &twoTallRows);
    EXPECT_FALSE(combo.GetList()->IsWindowVisible());
    pick(29);
    pick(30);
    EXPECT_THAT(TakeHeard(), ElementsAre(Notification(WM_UC_COMBOSEL, kPeriod, 1)));
}

TEST_F(Toolbar, AClickElsewhereClosesTheList)
{
    UCComboBox& combo = Get<UCComboBox>(kPeriod);
    test::real::Click(combo);
    EXPECT_THAT(test::PaintedTexts(*combo.GetList()).Strings(), testing::ElementsAreArray(kPeriodLabels));
    test::real::Click(m_unit, {600, 150});
    EXPECT_TRUE(test::PumpUntil([&] { return !combo.GetList()->IsWindowVisible(); }));
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Toolbar, EveryEntryIsInRangeBeforeTheUnitHearsOfIt)
{
    std::vector<double> values;
    m_unit.onNotification = [&] { values.push_back(Get<UCEdit>(std::get<1>(m_unit.heard.back())).GetValue()); };
    const auto enter = [&](UINT id, const char* pasted, bool byEnter) {
        test::Click(WindowOf(id));
        SetWindowTextA(InnerEditOf(id), pasted);
        if (byEnter)
            test::PressKey(InnerEditOf(id), VK_RETURN);
        else
            m_unit.SetFocus();
        EXPECT_FALSE(IsWindowVisible(InnerEditOf(id)));
    };
    enter(kFactor, "2.5", true);
    enter(kFactor, "99999", true);
    enter(kFactor, "88888", false);
    enter(kFactor, "nan", true);
    enter(kWindow, "", false);
    enter(kWindow, "7.9", true);
    test::ExpectMessageBox("请输入一个数字");
    enter(kWindow, "12abc", true);
    EXPECT_THAT(values, ElementsAre(2.5, 9999.0, 9999.0, 0.0, 2.0, 7.0, 7.0));
    EXPECT_EQ(Get<UCEdit>(kWindow).GetText(), "7");
}

TEST_F(Toolbar, DateRangeStaysInOrder)
{
    UCTimer& dates = Get<UCTimer>(kDates);
    const auto pick = [&](int part, CTime day) {
        ExpectToPick(day);
        test::Click(dates, Cell(dates, part, 2));
        EXPECT_THAT(TakeHeard(), ElementsAre(Notification(WM_UC_DATE, kDates, 1)));
        return std::pair(dates.GetTime(UCTimer::kFirst).GetYmd(), dates.GetTime(UCTimer::kSecond).GetYmd());
    };
    EXPECT_EQ(pick(0, CTime(2024, 4, 1)), std::pair(20240401, 20240628));
    EXPECT_EQ(pick(0, CTime(2024, 9, 2)), std::pair(20240628, 20240902));
    EXPECT_EQ(pick(1, CTime(2023, 1, 5)), std::pair(20230105, 20240628));

    test::Click(dates); // on the separator
    test::ExpectDialog("时间选择", [](HWND dialog) { test::ClickButton(dialog, IDCANCEL); });
    test::Click(dates, Cell(dates, 0, 2));
    dates.SetLocked(true);
    test::Click(dates, Cell(dates, 0, 2));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_EQ(test::PaintedTexts(dates).Find("2023-01-05")->color, 0x525252u);

    ExpectToPick(CTime(2020, 5, 6));
    test::Click(WindowOf(kDay));
    EXPECT_EQ(Get<UCTimer>(kDay).GetTime(), CTime(2020, 5, 6));
}

TEST_F(Toolbar, StartsDarkAndFollowsAScaleMessage)
{
    const auto button = std::make_unique<UCBtn>("帮助");
    button->CreateCtrl(1, &m_unit, {500, 10, 560, 40});
    EXPECT_EQ(test::Capture(*button).At(2, 2), 0x4E4E4Eu);

    CUnitWnd::BroadcastScaleChange(&m_unit, 96, 144);
    EXPECT_EQ(test::PaintedTexts(*button).Find("帮助")->fontHeight, -20);
    button->SetDpi(0);
    EXPECT_EQ(button->GetDpi(), 96);
}

/// The caller selects the style's font, which follows the style's DPI.
TEST(PanelStyle, TitleIsInsetAndFramedInTheStylesFont)
{
    const test::Canvas canvas(120, 40);
    CDC dc(canvas.Dc());
    UCPanelStyle panel;
    EXPECT_EQ(CFont::Describe(panel.GetFont()).lfHeight, -13);
    panel.SetDpi(144);
    const LOGFONTA font = CFont::Describe(panel.GetFont());
    EXPECT_EQ(font.lfHeight, -20);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_STREQ(font.lfFaceName, "微软雅黑");

    test::TextRecorder recorder;
    {
        const ScopedSelect selected(dc, panel.GetFont());
        panel.DrawTitle(dc, {10, 5, 110, 35}, "苹果", DT_LEFT);
    }
    const std::optional<test::PaintedText> title = recorder.Take().Find("苹果");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->rect.left, 18);
    EXPECT_EQ(title->fontHeight, -20);
    EXPECT_EQ(CRect(canvas.Pixels().BoundsOf(0xC9C5C3)), CRect(10, 5, 111, 36));
}
} // namespace
