#include "controls/MyComboBox.h"
#include "ControlTest.h"
#include "framework/Screen.h"

using namespace test;

namespace
{
constexpr UINT kId = 1002;

class ComboBox : public ControlTest
{
protected:
    void Make(MyComboBox::Kind kind)
    {
        combo = MakeWindow<MyComboBox>(kId, kind);
        combo->Create(nullptr, "", WS_VISIBLE | WS_TABSTOP, CRect(20, 20, 140, 44), &parent, kId);
        for (const char* item : {"Delta", "Gamma", "理论价格"})
            combo->AddString(item);
        combo->SetCurSel(1);
        real::Focus(window);
    }

    HWND Open()
    {
        real::Click(*combo, {110, 12});
        return VisiblePopup();
    }

    WindowPtr<MyComboBox> combo;
};

TEST_F(ComboBox, PicksWithTheMouse)
{
    Make(MyComboBox::Kind::DropList);
    const HWND list = Open();
    ASSERT_TRUE(list);
    EXPECT_EQ(CRect(RectIn(list, window)), CRect(20, 44, 140, 44 + 3 * 18 + 2));
    EXPECT_EQ(Received(WM_MYCOMBO_BUTTON), (Reports{{kId, MyComboBox::kReleased}}));

    EXPECT_EQ(Capture(list).At(100, 27), 0xDD9A60u) << "the highlight";
    Capture(list).Save("combo-list");

    real::Click(list, PaintedTexts(list).PointOf("理论价格"));
    EXPECT_EQ(Received(WM_MYCOMBO_SELCHANGE), (Reports{{kId, 2}}));
    EXPECT_TRUE(PaintedTexts(*combo).Find("理论价格"));
    EXPECT_FALSE(VisiblePopup());
    EXPECT_EQ(GetFocus(), window.Handle());
}

TEST_F(ComboBox, OpensOnTheCurrentItemAndTakesKeys)
{
    Make(MyComboBox::Kind::DropList);
    const std::vector<UINT> visits[] = {
        {VK_RETURN}, {VK_DOWN, VK_DOWN, VK_RETURN}, {VK_UP, VK_ESCAPE}, {VK_UP, VK_UP, VK_UP, VK_RETURN}};
    for (const auto& keys : visits)
    {
        ASSERT_TRUE(Open());
        for (const UINT key : keys)
            real::PressKey(key);
        EXPECT_FALSE(VisiblePopup());
        // Else the focus that the window manager hands back late could close the next list at once.
        AwaitWindowManager();
    }
    EXPECT_EQ(Received(WM_MYCOMBO_SELCHANGE), (Reports{{kId, 1}, {kId, 2}, {kId, 0}}));
}

TEST_F(ComboBox, ClosesOnAClickElsewhereAndStaysShutWhenDisabled)
{
    Make(MyComboBox::Kind::DropList);
    ASSERT_TRUE(Open());
    real::Click(window, {400, 300});
    EXPECT_TRUE(PumpUntil([&] { return !VisiblePopup(); }));

    combo->SetDisabled(true);
    EXPECT_FALSE(Open());
}

TEST_F(ComboBox, MayBeDeletedByTheParentThatHearsOfTheChoice)
{
    Make(MyComboBox::Kind::DropList);
    window.onMessage = [&](UINT message, WPARAM, LPARAM) {
        if (message == WM_MYCOMBO_SELCHANGE)
            combo.reset();
        return std::nullopt;
    };
    PressKey(Open(), VK_RETURN);
    EXPECT_FALSE(combo);
}

TEST_F(ComboBox, KeepsDataWithItsItemAndHoldsThirty)
{
    Make(MyComboBox::Kind::DropList);
    combo->SetItemData(2, 77);
    EXPECT_TRUE(combo->DeleteString("Delta"));
    EXPECT_FALSE(combo->DeleteString("gamma"));
    EXPECT_EQ(combo->GetItemData(1), 77u);

    combo->ResetContent();
    for (int item = 0; item < 31; ++item)
        combo->AddString(FormatText("%d", item));
    EXPECT_EQ(combo->GetItemData(1), MyComboList::kNoItemData);
    EXPECT_TRUE(combo->SelectString("29", false));
    EXPECT_FALSE(combo->SelectString("30", false));
    EXPECT_EQ(combo->GetText(), "29");
    EXPECT_FALSE(combo->SelectString("30", true));
    EXPECT_EQ(combo->GetCurSel(), 0);

    const int bottom = WorkAreaAt({0, 0}).bottom;
    combo->ShowList(100, bottom - 10, 80);
    EXPECT_EQ(RectIn(VisiblePopup(), nullptr).bottom, bottom);
}

TEST_F(ComboBox, EditableKindFiltersAndReportsTyping)
{
    Make(MyComboBox::Kind::Editable);
    EXPECT_EQ(combo->GetText(), "Gamma");
    combo->SetEditText("1");
    combo->SetEditMode(CEditEx::kDigits);
    window.received.clear();

    const HWND edit = FindByClass(*combo, "Edit");
    real::Focus(edit);
    TypeText(edit, "2x3");
    EXPECT_EQ(combo->GetText(), "123");
    EXPECT_EQ(Received(WM_MYCOMBO_EDITFOCUS).size(), 1u);
    EXPECT_EQ(Received(WM_MYCOMBO_EDITCHANGE).size(), 2u);

    MSG escape{edit, WM_KEYDOWN, VK_ESCAPE};
    EXPECT_TRUE(combo->PreTranslateMessage(&escape));
}

TEST_F(ComboBox, SpinKindReportsItsButtons)
{
    Make(MyComboBox::Kind::Spin);
    real::Click(*combo, {110, 5});
    real::Click(*combo, {110, 18});
    real::Click(*combo, {30, 12});
    EXPECT_EQ(Received(WM_MYCOMBO_BUTTON), (Reports{{kId, 0}, {kId, 1}, {kId, 2}}));
    EXPECT_EQ(combo->GetItemText(0), "");
}
} // namespace
