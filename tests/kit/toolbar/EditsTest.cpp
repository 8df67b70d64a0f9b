#include "kit_ids.h"
#include "support/Support.h"
#include "toolbar/DateDlg.h"
#include "toolbar/EditEx.h"
#include "toolbar/SetNumDlg.h"
#include "toolbar/UCMessages.h"

#include <commctrl.h>

namespace
{
class Edits : public testing::Test
{
protected:
    Edits()
    {
        // The parent is one of ours, for that is what hands an edit its own notifications.
        m_parent.Create(nullptr, nullptr, WS_VISIBLE, {0, 0, 300, 100}, CWnd::FromHandle(m_window), 1);
        m_filtered.Create(WS_VISIBLE | ES_AUTOHSCROLL, {0, 0, 200, 20}, &m_parent, 1);
        m_number.Create(WS_VISIBLE | ES_AUTOHSCROLL, {0, 120, 200, 140}, CWnd::FromHandle(m_window), 2);
    }

    static std::string Typed(CEdit& edit, const char* keys)
    {
        edit.SetWindowText("");
        test::TypeText(edit, keys);
        return test::TextOf(edit);
    }

    test::TestWindow m_window;
    CWnd m_parent;
    CEditEx m_filtered;
    CEditNum m_number;
};

TEST_F(Edits, FilterDropsTypedCharactersAndCutsPastedText)
{
    // The second byte of 淺 is a backslash, and that of 東 a vertical bar.
    const struct
    {
        UINT mode;
        const char *input, *typed, *pasted;
    } cases[] = {{CEditEx::kAnyText, "a/1.", "a/1.", "a/1."},        {7, "a/1.", "a/1.", "a/1."},
                 {CEditEx::kDigits, "12a34", "1234", "12"},          {CEditEx::kDecimal, "1.2.3x4", "1.234", "1.2.3"},
                 {CEditEx::kHexDigits, "0aFg1", "0aF1", "0aF"},      {CEditEx::kFileTitle, "淺a.b", "淺ab", "淺a"},
                 {CEditEx::kFileName, "東a.b|c", "東a.bc", "東a.b"}, {CEditEx::kFolderName, "a\\b", "ab", "a"}};
    for (const auto& [mode, input, typed, pasted] : cases)
    {
        m_filtered.SetMode(mode);
        EXPECT_EQ(Typed(m_filtered, input), typed) << mode;
        m_filtered.SetSel(0, -1);
        m_filtered.ReplaceSel(input);
        EXPECT_EQ(test::TextOf(m_filtered), pasted) << mode;
    }
}

TEST_F(Edits, NumberTakesOnlyWhatCanBecomeANumber)
{
    EXPECT_EQ(Typed(m_number, ".-1x.2.345"), "1.23");
    m_number.SetSel(0, -1);
    test::TypeText(m_number, "7.5");
    m_number.SetIntegerOnly(false);
    EXPECT_EQ(m_number.GetWindowText(), "7.5");
    m_number.SetIntegerOnly(true);
    EXPECT_EQ(m_number.GetWindowText(), "7");
    EXPECT_EQ(Typed(m_number, "12.5\b"), "12");

    m_number.SetWindowText("1.2345");
    m_number.SetDecimals(3);
    EXPECT_EQ(m_number.GetWindowText(), "1.234");
}

TEST_F(Edits, NumberIsClampedAndReportedAtEveryEnterAndLossOfFocus)
{
    const struct
    {
        bool integer;
        double min, max;
        const char *text, *validated;
    } cases[] = {{true, DBL_MIN, DBL_MAX, "", "0"},   {true, 2, 100, "1", "2"},
                 {true, 2, 100, "150", "100"},        {true, 2, 100, "007", "007"},
                 {true, 2, 100, "0x10", "0x10"},      {true, 2, 100, "inf", "100"},
                 {false, 0.5, 10, "12.345", "10.00"}, {false, DBL_MIN, DBL_MAX, ".5", "0.00"},
                 {false, 0.5, 10, "-5", "0.50"},      {false, 0.5, 10, "nan", "0.50"},
                 {false, 0.5, 10, "1e400", "10.00"},  {false, 0.5, 10, "-1e400", "0.50"}};
    m_number.SetFocus();
    for (const auto& [integer, min, max, text, validated] : cases)
    {
        m_number.SetIntegerOnly(integer);
        m_number.SetRange(min, max);
        m_number.SetWindowText(text);
        m_number.SendMessage(WM_KEYDOWN, VK_RETURN);
        EXPECT_EQ(test::TextOf(m_number), validated) << text;
    }
    m_number.SetWindowText("99");
    m_filtered.SetFocus();
    EXPECT_EQ(m_number.GetWindowText(), "10.00");

    m_number.SetFocus();
    m_number.DestroyWindow();
    EXPECT_EQ(std::ranges::count(m_window.received, WM_UC_SELECT, &test::WindowMessage::message),
              std::ssize(cases) + 1);
}

TEST(NumberDialog, GivesTheEntryOnlyWhenAccepted)
{
    const auto ask = [](bool integerOnly, const char* shown, const char* keys, UINT closingKey) {
        test::ExpectDialog("设置数目", [=](HWND window) {
            const HWND edit = GetDlgItem(window, IDC_SET_NUMBER_EDIT);
            EXPECT_EQ(test::TextOf(edit), shown);
            test::TypeText(edit, keys);
            if (closingKey == VK_ESCAPE)
                test::Capture(window).Save("number-dialog");
            PostMessageA(edit, WM_KEYDOWN, closingKey, 0); // for the dialog's own loop
        });
        CSetNumDlg dialog(integerOnly);
        dialog.SetValue(20.5);
        EXPECT_EQ(dialog.DoModal(), closingKey == VK_RETURN ? IDOK : IDCANCEL);
        return dialog.GetValue();
    };
    EXPECT_EQ(ask(false, "20.5", "12.5", VK_RETURN), 12.5);
    EXPECT_EQ(ask(true, "20", "1234.567", VK_RETURN), 123456.0);
    EXPECT_EQ(ask(true, "20", "\b", VK_RETURN), 0.0);
    EXPECT_EQ(ask(true, "20", "7", VK_ESCAPE), 20.5);
}

TEST(DateDialog, OffersNoDayOutside1970ToToday)
{
    const CTime nextMonth = CTime::Now() + CTimeSpan::Days(30);
    const auto ask = [&](CTime initial, int button) {
        test::ExpectDialog("时间选择", [&](HWND window) {
            const SYSTEMTIME later = nextMonth.GetAsSystemTime();
            EXPECT_FALSE(MonthCal_SetCurSel(GetDlgItem(window, IDC_DATE_CALENDAR), &later));
            test::ClickButton(window, button);
        });
        CDateDlg dialog(initial);
        EXPECT_EQ(dialog.DoModal(), button);
        return dialog.GetDate();
    };
    EXPECT_EQ(ask(CTime(-5), IDOK).GetYear(), CTime().GetYear());
    EXPECT_EQ(ask(nextMonth, IDOK).GetYmd(), CTime::Now().GetYmd());
    EXPECT_EQ(ask(nextMonth, IDCANCEL), nextMonth);
}
} // namespace
