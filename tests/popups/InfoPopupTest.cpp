#include "Globals.h"
#include "INFDlg.h"
#include "PopupTest.h"
#include "popups_ids.h"

using namespace test;
using testing::ElementsAre;

namespace
{
constexpr POINT kClose{328, 10};
constexpr POINT kLock{328, 28};
constexpr POINT kSettings{328, 46};
constexpr POINT kBody{250, 15};

class InfoPopup : public PopupTest
{
protected:
    int Put(std::string_view text, std::uint64_t key = 1, int theme = 0)
    {
        return dll->QVN_INFPutFile(3, key, "浦发 5%", Write(text).c_str(), theme, 1);
    }

    HWND Show(std::uint64_t key = 1)
    {
        EXPECT_EQ(Put(kSampleInfo, key), 1);
        return Settled(Windows().at(0));
    }

    static HWND OpenSettings(HWND popup)
    {
        Click(popup, kSettings);
        return FindTopLevel("设置");
    }

    static int AlphaOf(HWND popup)
    {
        BYTE alpha = 0;
        GetLayeredWindowAttributes(popup, nullptr, &alpha, nullptr);
        return alpha;
    }

    /// What the hover tip says with the cursor at the point.
    static std::string TipAt(HWND popup, POINT point)
    {
        real::MoveTo(popup, point);
        for (const HWND window : TopLevelWindows())
        {
            if (GetWindow(window, GW_OWNER) == popup && IsWindowVisible(window))
                return PaintedTexts(window).Strings().at(0);
        }
        return "";
    }

    /// The messages of a drag by (-30, 20).
    static void DragAside(HWND popup)
    {
        MouseDown(popup, kBody);
        MouseMove(popup, {kBody.x - 30, kBody.y + 20}, MK_LBUTTON);
        MouseUp(popup, kBody);
    }

    std::string Saved(const char* key) const { return ReadIni(ini, "INF_3", key); }

    const std::string ini = folders.user + "user.ini";
};

TEST_F(InfoPopup, ShowsTheRowsInBothThemesWithoutTakingTheFocus)
{
    real::Focus(frame);
    EXPECT_EQ(Put(kSampleInfo), 1);
    EXPECT_EQ(GetFocus(), frame.Handle());
    const HWND popup = Settled(Windows().at(0));
    EXPECT_EQ(OnScreen(popup).Size(), CSize(337, 90));
    const Painted dark = PaintedTexts(popup);
    EXPECT_THAT(dark.Strings(), ElementsAre("代码名称：", "浦发 5％", "最新：", "10.25", "+1.20％", "S&P：", "5 100",
                                            "说明：", "正常"));
    EXPECT_EQ(dark.Find("10.25")->color, RGB(230, 30, 30));
    EXPECT_EQ(dark.Find("5 100")->color, RGB(57, 139, 254));
    EXPECT_EQ(dark.Find("+1.20％")->rect.right, 317);

    Put(kSampleInfo, 1, 1);
    EXPECT_THAT(Windows(), ElementsAre(popup));
    EXPECT_EQ(Capture(popup).At(kBody), RGB(255, 255, 255));
    EXPECT_EQ(PaintedTexts(popup).Find("正常")->color, RGB(5, 99, 107));
}

TEST_F(InfoPopup, ReadsWhatItCanAndShowsNoStaleRows)
{
    const std::string path = Write(kSampleInfo);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(dll->QVN_INFPutFile(3, 1, "", path.c_str(), 0, 1), 1);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    const HWND popup = Settled(Windows().at(0));
    EXPECT_TRUE(PaintedTexts(popup).Find("10.25"));

    EXPECT_EQ(Put("{}"), 0);
    SetDpi(120);
    EXPECT_THAT(PaintedTexts(popup).Strings(), ElementsAre());

    // A shown popup that is resized again before the window manager has answered the first resize can end at the first
    // size for good, so the second scale change comes while it is hidden.
    EXPECT_EQ(dll->QVN_INFShowHide(3, 0, 0), 1);
    EXPECT_EQ(dll->QVN_INFPutFile(3, 1, "无", nullptr, 0, 0), 1);
    SetDpi(96);
    EXPECT_EQ(dll->QVN_INFShowHide(3, 0, 1), 1);
    EXPECT_THAT(PaintedTexts(Settled(popup)).Strings(), ElementsAre("代码名称：", "无"));
    EXPECT_EQ(OnScreen(popup).Height(), 90);
}

TEST_F(InfoPopup, LaysOutAtTheNewWidthAfterAScaleChange)
{
    const HWND popup = Show();
    SetDpi(144);
    EXPECT_EQ(OnScreen(popup).Size(), CSize(506, 136));
    EXPECT_EQ(PaintedTexts(popup).Find("+1.20％")->rect.right, 476);
}

TEST_F(InfoPopup, ChecksSlotsAndStoredSettings)
{
    for (const int slot : {-1, 10})
    {
        EXPECT_EQ(dll->QVN_INFPutFile(slot, 1, "", nullptr, 0, 1) + dll->QVN_INFShowHide(slot, 0, 1) +
                      dll->QVN_INFGetCfg(slot, InfCfgItem::Trans) + dll->QVN_INFDelete(slot),
                  0);
    }
    EXPECT_EQ(dll->QVN_INFShowHide(3, 0, 1), 0);
    for (const auto& [stored, trans] : {std::pair{"120", 120}, {"0", 55}, {"300", 255}})
    {
        EXPECT_EQ(dll->QVN_INFDelete(3), 1);
        WriteIni(ini, "INF_3", "Trans", stored);
        EXPECT_EQ(dll->QVN_INFGetCfg(3, InfCfgItem::Trans), trans);
        EXPECT_EQ(AlphaOf(Windows(true).at(0)), trans);
    }
    EXPECT_EQ(dll->QVN_INFGetCfg(3, InfCfgItem::Show), 1);
    EXPECT_THAT(Windows(), ElementsAre());
}

TEST_F(InfoPopup, AWindowThatDiesAtItsCreationLeavesTheSlotEmpty)
{
    Show();
    const auto doomed = QVN_INTERCEPT(CreateDialogParamA, [](auto real, auto... arguments) {
        DestroyWindow(real(arguments...));
        return HWND{};
    });
    EXPECT_EQ(Put(kSampleInfo, 2), 0);
    EXPECT_EQ(dll->QVN_INFGetCfg(3, InfCfgItem::Trans), 0);
    EXPECT_EQ(dll->QVN_INFShowHide(3, 0, 1), 0);
}

TEST_F(InfoPopup, KeepsADraggedPositionForTheSlotUnlessLocked)
{
    HWND popup = Show();
    const CPoint start = OnScreen(popup).TopLeft();
    const CPoint moved = start + CSize(-30, 20);
    DragAside(popup);
    Click(popup, kLock);
    DragAside(popup);
    EXPECT_EQ(OnScreen(popup).TopLeft(), moved);
    EXPECT_EQ(GetFocus(), frame.Handle());

    const HWND replaced = std::exchange(popup, Show(2));
    EXPECT_FALSE(IsWindow(replaced));
    EXPECT_EQ(OnScreen(popup).TopLeft(), moved);

    DestroyWindow(popup);
    EXPECT_EQ(dll->QVN_INFShowHide(3, 0, 1), 0);
    EXPECT_EQ(OnScreen(Show()).TopLeft(), start);
}

TEST_F(InfoPopup, IsOpaqueWithTipsUnderTheMouseAndFadesAfterwards)
{
    WriteIni(ini, "INF_3", "Trans", "200");
    WriteIni(ini, "INF_3", "Slow", "1");
    const HWND popup = Show();
    const Image iconless = Capture(popup);
    EXPECT_EQ(TipAt(popup, {300, 35}), "+1.20%");
    EXPECT_EQ(TipAt(popup, {10, 55}), "S&P");
    EXPECT_EQ(TipAt(popup, {328, 80}), "");
    EXPECT_EQ(TipAt(popup, kLock), "点击锁住");
    EXPECT_NE(Capture(popup), iconless);
    Show();
    EXPECT_EQ(AlphaOf(popup), 255);

    std::vector<int> alphas;
    const auto log =
        QVN_INTERCEPT(SetLayeredWindowAttributes, [&](auto real, HWND window, COLORREF key, BYTE alpha, DWORD flags) {
            alphas.push_back(alpha);
            return real(window, key, alpha, flags);
        });
    real::MoveAway();
    ASSERT_TRUE(PumpUntil([&] { return AlphaOf(popup) == 55; }));
    EXPECT_THAT(alphas, ElementsAre(200, 198, 194, 188, 180, 170, 158, 144, 128, 110, 90, 68, 55));
}

TEST_F(InfoPopup, SettingsApplyAtOnceAndOutlastARefill)
{
    const HWND popup = Show();
    HWND settings = OpenSettings(popup);
    ASSERT_TRUE(settings);
    EXPECT_EQ(OnScreen(settings).left, OnScreen(popup).right);
    PressKey(FindById(settings, IDC_INF_TRANS), VK_END);
    Show();
    EXPECT_EQ(AlphaOf(popup), 55);
    EXPECT_EQ(Saved("Trans"), kNoKey);

    ClickButton(settings, IDC_INF_SHOW);
    EXPECT_EQ(Saved("Trans") + Saved("Slow") + Saved("Show"), "5500");
    ClickButton(settings, IDC_INF_SLOW);
    EXPECT_EQ(dll->QVN_INFGetCfg(3, InfCfgItem::Slow), 1);
    PressKey(FindById(settings, IDC_INF_TRANS), VK_LEFT);
    ClickButton(settings, IDOK);
    EXPECT_EQ(Saved("Trans"), "56");
    EXPECT_FALSE(IsWindowVisible(settings));

    PressKey(FindById(OpenSettings(popup), IDC_INF_TRANS), VK_HOME);
    EXPECT_EQ(AlphaOf(Show(2)), 255) << "the successor under another key";
    EXPECT_FALSE(IsWindow(settings));
}

TEST_F(InfoPopup, ClosingTellsTheHostWhichMayDeleteIt)
{
    const HWND popup = Show();
    const HWND settings = OpenSettings(popup);
    PressKey(popup, VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(popup) || IsWindowVisible(settings));
    ASSERT_EQ(host.Calls(HostCommand::InfClosed).size(), 1u);

    const HWND pane = NewPane();
    real::Focus(pane);
    EXPECT_EQ(dll->QVN_INFShowHide(3, 0, 1), 1);
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_EQ(GetFocus(), pane);

    host.On(HostCommand::InfClosed, [&](const CommandCall&) { return dll->QVN_INFDelete(3); });
    Click(popup, kClose);
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(InfoPopup, LeavesNothingBehindEvenWhenOpenAtTheUnload)
{
    const auto openAll = [&](std::uint64_t key) {
        OpenSettings(Show(key));
        TipBlock block{.x = 50, .y = 50, .text = "提示"};
        dll->QVN_TipShow(dll->QVN_TipCreate(&block), 1);
        Pump();
        return static_cast<int>(block.id);
    };
    const auto cycle = [&] {
        dll->QVN_TipDelete(openAll(1));
        dll->QVN_INFDelete(3);
        return std::pair(GdiObjectCount(), WindowCount());
    };
    const auto first = cycle();
    EXPECT_EQ(cycle(), first);

    openAll(1);
    dll->QVN_Uninit();
    EXPECT_EQ(Windows().size(), 2u);
    Unload();
    Pump();
    EXPECT_THAT(Windows(true), ElementsAre());
}
/// The setter of a whole look and place, which no export calls, on a popup of this program's own at 96 DPI.
TEST(InfoPopupMembers, TakeAWholeConfigurationAtOnce)
{
    const TempFolder user;
    g_userPath = user.Path().c_str();
    CPoint kept;
    const WindowPtr<CINFDlg> popup = MakeWindow<CINFDlg>(3, kept, [](const CINFDlg&) {});
    ASSERT_TRUE(popup->Create());
    ASSERT_TRUE(popup->LoadContent(R"([{"data": [["1", "名称", "数值", "1", "1"]]}])"));
    popup->SetConfig({.designWidth = 400,
                      .trans = 20,
                      .background = RGB(1, 2, 3),
                      .value = RGB(200, 100, 50),
                      .position = {40, 60}});
    EXPECT_EQ(kept, CPoint(40, 60));
    EXPECT_EQ(popup->GetWindowRect(), CRect(40, 60, 440, 60 + 3 * 20 + 2 * 5));
    EXPECT_EQ(popup->GetCfg(InfCfgItem::Trans), CINFDlg::kMinAlpha);

    popup->ShowAtSavedPos();
    EXPECT_EQ(PaintedTexts(*popup).Find("数值").value().color, RGB(200, 100, 50));
    EXPECT_GT(Capture(*popup).Count(RGB(1, 2, 3)), 400 * 60);
    g_userPath.Empty();
}
} // namespace
