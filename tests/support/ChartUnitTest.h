#pragma once

#include "support/Support.h"
#include "toolbar/UCEdit.h"

#include <utility>

/// Stands for a day on which an instrument was not traded.
inline constexpr float kSuspended = -1;

/// A bar a day from 1 January 2024. The high is 1 above the close, and the volume on day i is 100 + i * i.
inline std::vector<BarRecord> DayBars(const std::vector<float>& closes)
{
    using namespace std::chrono;
    std::vector<BarRecord> bars;
    for (int day = 0; day < std::ssize(closes); ++day)
    {
        if (closes[day] == kSuspended)
            continue;
        BarRecord& bar = bars.emplace_back();
        bar.date = qvnhost::ToBarDate(sys_days(2024y / January / 1) + days(day));
        bar.open = bar.low = bar.close = closes[day];
        bar.high = closes[day] + 1;
        bar.volume = 100.0f + day * day;
    }
    return bars;
}

/// One chart unit, seen and driven from outside the DLL. A test program that uses it links the kit.
class ChartUnitTest : public test::DllTest
{
protected:
    using Texts = std::vector<std::string>;

    ChartUnitTest(UnitType type, const char* section) : m_type(type), m_section(section) {}

    void AddShare(const std::string& code, const std::string& name, const std::vector<float>& closes)
    {
        host.services.GetMarket().Add({.market = 1, .code = code, .name = name}, DayBars(closes));
    }

    void Store(std::initializer_list<std::pair<const char*, std::string>> entries)
    {
        for (const auto& [key, value] : entries)
            test::WriteIni(IniPath(), m_section, key, value);
    }
    std::string Stored(const char* key) const { return test::ReadIni(IniPath(), m_section, key); }
    std::string IniPath() const { return folders.user + "user_tool.ini"; }

    void Open(SIZE size = {1700, 700})
    {
        unit = CreateUnit(m_type, 1, 1, size);
        FinishLoading();
    }

    /// Does not wait for the timer of the first load, but stands in for it.
    void FinishLoading()
    {
        const UINT_PTR timer = m_type == UnitType::Regression || m_type == UnitType::Correlation ? 1001 : 1000;
        if (KillTimer(unit, timer))
            SendMessageA(unit, WM_TIMER, timer, 0);
        test::Pump();
    }

    void Close() { DestroyWindow(GetParent(unit)); }

    /// Everything on show: a new scheme makes the unit draw its still picture too.
    test::Painted Shown()
    {
        test::TextRecorder recorder;
        SetLook(test::Look::Dark);
        return recorder.Take();
    }

    /// The `count` texts that are drawn after `caption`.
    Texts Row(const std::string& caption, int count)
    {
        const Texts texts = Shown().Strings();
        const auto found = std::ranges::find(texts, caption);
        return texts.end() - found > count ? Texts(found + 1, found + 1 + count) : Texts();
    }

    void ExpectOnlyNumbers()
    {
        EXPECT_THAT(Shown().Strings(), Each(Not(AnyOf(testing::HasSubstr("nan"), testing::HasSubstr("inf")))));
    }

    HWND Control(UINT id) const { return GetDlgItem(unit, id); }
    void Choose(UINT comboId, int index) { SendMessageA(unit, WM_UC_COMBOSEL, comboId, index); }

    void ClickCell(UINT selectorId, int cell, int cellCount)
    {
        const RECT rc = test::ClientRectOf(Control(selectorId));
        test::Click(Control(selectorId), {rc.right * (2 * cell + 1) / (2 * cellCount), rc.bottom / 2});
    }

    void Enter(UINT editId, const char* text)
    {
        test::Click(Control(editId));
        const HWND edit = GetDlgItem(Control(editId), UCEdit::kInnerId);
        test::TypeText(edit, text);
        test::PressKey(edit, VK_RETURN);
    }

    HWND unit = nullptr;

private:
    UnitType m_type;
    std::string m_section;
};
