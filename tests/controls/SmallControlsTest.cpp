#include "ControlTest.h"
#include "controls/ClrStatic.h"
#include "controls/DrawTip.h"
#include "controls/FlatButton.h"
#include "controls/Label.h"
#include "controls/MyComboBox.h"
#include "controls/MyDateTimeCtrl.h"
#include "controls/SwitchEx.h"

#include <list>

using namespace test;

namespace
{
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kGreen = RGB(0, 120, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr CRect kPlace(10, 10, 110, 40);

using SmallControls = ControlTest;

TEST_F(SmallControls, LabelUsesItsColoursAndFontAndReportsClicksOnRequest)
{
    CLabel label;
    label.Create("", WS_VISIBLE, kPlace, &parent, 5);
    label.SetText("IIII").SetTextColor(kWhite).SetBkColor(kGreen).SetFontName("Arial").SetBold(true).SetFontSize(28);
    EXPECT_EQ(Capture(label).At(99, 29), kGreen);
    EXPECT_GT(CRect(Capture(label).BoundsOf(kWhite)).Height(), 16);

    real::Click(label);
    EXPECT_TRUE(Received(WM_COMMAND).empty());
    label.SetNotify(true);
    real::Click(label, {5, 5});
    EXPECT_EQ(Received(WM_COMMAND).size(), 1u);
}

TEST_F(SmallControls, ALabelWithNoSetterCalledHasTheDefaultGuiFontWhetherSubclassedOrCreated)
{
    CFont templateFont;
    templateFont.CreateFontIndirect({.lfHeight = -20, .lfWeight = FW_BOLD, .lfFaceName = "Arial"});
    const HWND fromTemplate =
        CreateWindowExA(0, WC_STATICA, "To", WS_CHILD | WS_VISIBLE, 10, 50, 100, 30, parent, nullptr, nullptr, nullptr);
    SendMessageA(fromTemplate, WM_SETFONT, reinterpret_cast<WPARAM>(templateFont.GetSafeHandle()), FALSE);
    CLabel subclassed;
    ASSERT_TRUE(subclassed.SubclassWindow(fromTemplate));
    CLabel created;
    created.Create("To", WS_VISIBLE, kPlace, &parent, 5);

    const LOGFONTA wanted = CFont::Describe(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    for (const CLabel* const label : {&subclassed, &created})
    {
        const LOGFONTA font = CFont::Describe(label->GetFont());
        EXPECT_EQ(font.lfHeight, wanted.lfHeight);
        EXPECT_EQ(font.lfWeight, wanted.lfWeight);
        EXPECT_STREQ(font.lfFaceName, wanted.lfFaceName);
    }
}

TEST_F(SmallControls, SwatchTakesAColourFromTheDialogAndGreysWhenDisabled)
{
    CClrStatic swatch;
    swatch.Create("", WS_VISIBLE | SS_NOTIFY, kPlace, &parent, 5);
    swatch.SetColor(kRed);
    ExpectColorDialog(CLR_INVALID);
    Click(swatch);
    EXPECT_EQ(Capture(swatch).At(0, 0), kRed);
    ExpectColorDialog(kGreen);
    Click(swatch);
    EXPECT_EQ(Capture(swatch).At(0, 0), kGreen);

    swatch.EnableWindow(false);
    EXPECT_EQ(Capture(swatch).At(0, 0), 0xC8D0D4u);
    swatch.EnableWindow(true);
    EXPECT_EQ(Capture(swatch).At(0, 0), kGreen);
}

TEST_F(SmallControls, FlatButtonShowsItsStates)
{
    CFlatButton button;
    button.Create("确定", WS_VISIBLE | BS_OWNERDRAW, kPlace, &parent, 5);
    button.SetFaceColor(kGreen);
    button.SetHotFaceColor(kRed);
    button.SetTextColor(kWhite);
    const auto caption = [&] { return *PaintedTexts(button).Find("确定"); };
    const CPoint atRest = CRect(caption().rect).TopLeft();
    EXPECT_EQ(Capture(button).At(98, 28), kWhite);

    real::MoveTo(button, {5, 5});
    EXPECT_EQ(Capture(button).At(3, 3), kRed);
    real::ButtonDown();
    EXPECT_EQ(Capture(button).At(3, 3), kGreen);
    EXPECT_EQ(CRect(caption().rect).TopLeft(), atRest + CSize(1, 1));
    real::ButtonUp();
    real::PressKey(VK_SPACE);
    EXPECT_EQ(Received(WM_COMMAND).size(), 2u);

    real::MoveAway();
    EXPECT_TRUE(PumpUntil([&] { return Capture(button).At(3, 3) == kGreen; }));
    button.EnableWindow(false);
    EXPECT_EQ(caption().color, 0x808080u);
}

TEST_F(SmallControls, DatePickerErasesInBlack)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    MyDateTimeCtrl picker;
    ASSERT_TRUE(picker.CWnd::Create(DATETIMEPICK_CLASSA, "", WS_VISIBLE, kPlace, &parent, 5));
    const Canvas canvas(4, 4, kWhite);
    picker.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()));
    EXPECT_EQ(canvas.Pixels().Count(RGB(0, 0, 0)), 16);
}

void AddStrips(std::list<CSwitchEx>& strips, const CWnd& parent)
{
    for (int row = 0; row < 6; ++row)
    {
        for (const bool dark : {true, false})
        {
            CSwitchEx& strip = strips.emplace_back(parent);
            strip.Create(CSwitchEx::kClassName, "", WS_VISIBLE, CRect(), &parent, 1);
            strip.SetStyle(static_cast<CSwitchEx::Style>(std::min(row, 4)));
            if (dark)
                strip.SetColors(0, 0x80, 0x404040, 0x808080, 0x909090, kWhite, 0xFFFF, kRed, kWhite, -13, "宋体");
            else
                strip.SetColors(0xF0F0F0, 0xFFFF, 0xDCDCDC, 0xE4E4E4, 0, 0, 0xFF, kRed, 0x444444, -13, "宋体");
            for (int index = 0; index < (row == 5 ? 9 : 3); ++index)
                strip.InsertItem(index, FormatText("分区%d", index), WM_USER);
            strip.SetCurSel(1);
            strip.SetWindowPos(nullptr, dark ? 10 : 330, 10 + 30 * row, 300, 22, SWP_NOZORDER);
        }
    }
}

/// Shows one of each control for a moment.
Image Gallery(const CWnd& parent)
{
    std::list<CSwitchEx> strips;
    AddStrips(strips, parent);
    const auto place = [](int column, int row) {
        return CRect(CPoint(10 + 130 * column, 200 + 36 * row), CSize(120, 26));
    };

    std::list<MyComboBox> combos;
    for (int kind = 0; kind < 3; ++kind)
    {
        MyComboBox& combo = combos.emplace_back(1, static_cast<MyComboBox::Kind>(kind));
        combo.Create(nullptr, "", WS_VISIBLE, place(kind, 0), &parent, 1);
        combo.AddString("理论价格");
        combo.AddString("Gamma");
        combo.SetEditText("12");
        combo.SetCurSel(0);
    }
    CLabel label;
    label.Create("标的价格", WS_VISIBLE, place(0, 1), &parent, 1);
    label.SetTextColor(kRed).SetItalic(true).SetUnderline(true).SetFontSize(16);
    CClrStatic swatch;
    swatch.Create("", WS_VISIBLE, place(1, 1), &parent, 1);
    swatch.m_nShape = CClrStatic::Shape::Rounded;
    swatch.SetColor(kGreen);
    CFlatButton button;
    button.Create("确定", WS_VISIBLE | BS_OWNERDRAW, place(2, 1), &parent, 1);
    button.SetGradient(kWhite, kGreen);
    CDrawTip tip;
    tip.Create(&parent);
    tip.AddTool(&button, "确定");
    tip.ShowText("提示", {100, 100});
    combos.front().ShowList(100, 100, 120);
    return Capture(parent);
}

TEST_F(SmallControls, NoControlLeavesAnythingBehind)
{
    // The system's cache of device contexts takes two rounds to fill.
    Gallery(parent);
    Gallery(parent).Save("controls");
    const int objects = GdiObjectCount();
    const int windows = WindowCount();
    for (int round = 0; round < 3; ++round)
        Gallery(parent);
    EXPECT_EQ(GdiObjectCount(), objects);
    EXPECT_EQ(WindowCount(), windows);
}
} // namespace
