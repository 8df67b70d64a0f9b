#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "kit_ids.h"
#include "support/Support.h"

using testing::ElementsAre;

namespace
{
using Log = std::vector<std::string>;
constexpr UINT kProbe = WM_USER + 1;
constexpr UINT kButtonId = 7;
constexpr CRect kRect(0, 0, 100, 40);

class ReflectingButton : public CButton
{
public:
    explicit ReflectingButton(Log& log) : m_log(log) {}
    std::function<void()> onProbe;

private:
    const MessageMap& GetMessageMap() const override
    {
        static constexpr MessageEntry entries[] = {
            on::ReflectedControl<&ReflectingButton::OnClicked>(BN_CLICKED),
            on::Message<&ReflectingButton::OnProbe>(kProbe),
        };
        static const MessageMap map(entries, CButton::GetMessageMap());
        return map;
    }
    void OnClicked() { m_log.push_back("button clicked"); }
    LRESULT OnProbe(WPARAM, LPARAM)
    {
        onProbe();
        m_log.push_back("handler ends");
        return 0;
    }

    Log& m_log;
};

class Panel : public CWnd
{
public:
    explicit Panel(Log& log) : button(log), m_log(log) {}
    ~Panel() override { m_log.push_back("deleted"); }

    bool CreateIn(HWND parent) { return Create(nullptr, nullptr, WS_VISIBLE, kRect, FromHandle(parent), 0); }
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message != WM_KEYDOWN)
            return FALSE;
        m_log.push_back("key");
        return TRUE;
    }

    ReflectingButton button;
    bool throwOnCreate = false;

private:
    const MessageMap& GetMessageMap() const override
    {
        static constexpr MessageEntry entries[] = {
            on::Create<&Panel::OnCreate>(),
            on::Destroy<&Panel::OnDestroy>(),
            on::Command<&Panel::OnButton>(kButtonId),
            on::Message<&Panel::OnDoubleClick>(WM_LBUTTONDBLCLK),
        };
        static const MessageMap map(entries, CWnd::GetMessageMap());
        return map;
    }
    int OnCreate(CREATESTRUCT*)
    {
        if (throwOnCreate)
            throw std::runtime_error("no");
        return button.Create("go", WS_VISIBLE, kRect, this, kButtonId) ? 0 : -1;
    }
    void OnDestroy() { m_log.push_back("destroyed"); }
    void OnButton() { m_log.push_back("panel clicked"); }
    LRESULT OnDoubleClick(WPARAM, LPARAM)
    {
        m_log.push_back("double click");
        return 0;
    }

    Log& m_log;
};

class Window : public testing::Test
{
protected:
    test::TestWindow parent;
    Log log;
    WindowPtr<Panel> panel = MakeWindow<Panel>(log);
};

TEST_F(Window, ControlsSeeTheirCommandsFirstAndParentsTheirKeys)
{
    ASSERT_TRUE(panel->CreateIn(parent));
    test::ClickButton(*panel, kButtonId);
    test::PressKey(panel->button, VK_SPACE);
    EXPECT_THAT(log, ElementsAre("button clicked", "panel clicked", "key"));
}

TEST_F(Window, TheDefaultClassTakesDoubleClicks)
{
    ASSERT_TRUE(panel->CreateIn(parent));
    panel->button.ShowWindow(SW_HIDE);
    test::real::Click(*panel, {50, 20});
    test::real::Click(*panel, {50, 20});
    EXPECT_THAT(log, ElementsAre("double click"));
}

TEST_F(Window, OutlivesTheHandlerOfAMemberThatDeletesIt)
{
    ASSERT_TRUE(panel->CreateIn(parent));
    const WindowWatch alive(panel.get());
    panel->button.onProbe = [this] { panel.reset(); };
    panel->button.SendMessage(kProbe);
    EXPECT_FALSE(alive);
    EXPECT_THAT(log, ElementsAre("destroyed", "handler ends", "deleted"));
    EXPECT_TRUE(test::Children(parent).empty());
}

TEST_F(Window, AnExceptionFailsTheCreationAndStopsAtTheWindowProcedure)
{
    panel->throwOnCreate = true;
    test::ExpectCaughtException();
    EXPECT_FALSE(panel->CreateIn(parent));
    EXPECT_EQ(panel->GetSafeHwnd(), nullptr);

    panel->throwOnCreate = false;
    ASSERT_TRUE(panel->CreateIn(parent));
    panel->button.onProbe = [] { throw 1; };
    test::ExpectCaughtException();
    EXPECT_EQ(panel->button.SendMessage(kProbe), 0);
}

TEST_F(Window, ASubclassedControlGetsItsProcedureBack)
{
    const HWND control = CreateWindowA("BUTTON", "", WS_CHILD, 0, 0, 9, 9, parent, nullptr, nullptr, nullptr);
    const LONG_PTR original = GetWindowLongPtrA(control, GWLP_WNDPROC);
    {
        CButton button;
        ASSERT_TRUE(button.SubclassWindow(control));
        EXPECT_EQ(CWnd::FromHandle(control), &button);
    }
    EXPECT_EQ(GetWindowLongPtrA(control, GWLP_WNDPROC), original);
}

class NumberDialog : public CDialog
{
public:
    explicit NumberDialog(HWND parent) : CDialog(IDD_SET_NUMBER, FromHandle(parent)) {}

    int value = 5;
    bool cancelAtOnce = false;

private:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_SET_NUMBER_EDIT, value);
        DDV_MinMaxInt(dx, value, 1, 9);
    }
    BOOL OnInitDialog() override
    {
        SetWindowText("number");
        if (cancelAtOnce)
            OnCancel();
        return CDialog::OnInitDialog();
    }
};

TEST_F(Window, AModalDialogStaysOpenOnARefusedEntry)
{
    test::ExpectDialog("number", [](HWND dialog) {
        EXPECT_EQ(test::TextOf(GetDlgItem(dialog, IDC_SET_NUMBER_EDIT)), "5");
        for (const char* refused : {"x", "10"})
        {
            test::SetText(dialog, IDC_SET_NUMBER_EDIT, refused);
            test::ExpectMessageBox("整数");
            test::ClickButton(dialog, IDOK);
        }
        test::SetText(dialog, IDC_SET_NUMBER_EDIT, "7");
        test::ClickButton(dialog, IDOK);
    });
    NumberDialog dialog(parent);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.value, 7);
}

TEST_F(Window, AModalDialogEndsWithItsOwner)
{
    test::ExpectDialog("number", [this](HWND) { DestroyWindow(parent); });
    EXPECT_EQ(NumberDialog(parent).DoModal(), IDCANCEL);
}

TEST_F(Window, AModelessDialogGetsItsKeysFromAPlainLoopAndOnlyHides)
{
    NumberDialog dialog(parent);
    dialog.cancelAtOnce = true;
    EXPECT_FALSE(dialog.Create(IDD_SET_NUMBER));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);

    dialog.cancelAtOnce = false;
    ASSERT_TRUE(dialog.Create(IDD_SET_NUMBER));
    dialog.ShowWindow(SW_SHOW);
    dialog.SetDlgItemText(IDC_SET_NUMBER_EDIT, "3");
    test::PressKey(*dialog.GetDlgItem(IDC_SET_NUMBER_EDIT), VK_RETURN);
    EXPECT_EQ(dialog.value, 3);
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(dialog.IsWindowVisible());
}
} // namespace
