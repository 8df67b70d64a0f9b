/*
 * Makes price bars for the chart tests and opens the charts on them. MakeBar and the helpers built
 * on it give bars with predictable dates, and the fixture then shows them in one of two ways:
 * OpenChart makes them the host's current instrument and asks for the tool, while OpenCurve
 * creates a unit and pushes a data block to it. Settings reach a chart through the ini file, so
 * tests store them before it opens.
 */
#pragma once

#include "framework/Geometry.h"
#include "services/Text.h"
#include "support/Support.h"

using Bars = std::vector<BarRecord>;

/// Bar `index` of a calendar that starts on 2020-11-01 and has `perMonth` bars in every month.
inline BarRecord MakeBar(int index, float low, float high, float close, float volume = 0, int perMonth = 28)
{
    // Counts months from January 2020 as 0, so the calendar starts at 10: with 28 bars a month,
    // index 56 gives month 12, which is January 2021, day 1.
    const int month = 10 + index / perMonth;
    const BarDate date{static_cast<std::uint16_t>(2020 + month / 12), static_cast<std::uint8_t>(month % 12 + 1),
                       static_cast<std::uint8_t>(index % perMonth + 1)};
    return {.date = date, .open = close, .high = high, .low = low, .close = close, .volume = volume};
}

inline Bars Closes(const std::vector<float>& closes, int perMonth = 28)
{
    Bars bars;
    for (const float close : closes)
        bars.push_back(MakeBar(static_cast<int>(bars.size()), close, close, close, 0, perMonth));
    return bars;
}

/// Every bar turns back, and so starts a column.
inline Bars Zigzag(int count, float low, float high, int perMonth = 28)
{
    std::vector<float> closes;
    for (int i = 0; i < count; ++i)
        closes.push_back(i % 2 ? high : low);
    return Closes(closes, perMonth);
}

/// Up, down and up again, across the price at which the traditional box doubles.
inline Bars HandWorkedBars()
{
    return {MakeBar(0, 17, 19, 18),    MakeBar(1, 18, 20, 19.5f), MakeBar(2, 19, 23, 22),    MakeBar(3, 21, 24, 23.5f),
            MakeBar(4, 19, 22, 19.5f), MakeBar(5, 16, 20, 17),    MakeBar(6, 17, 21, 20.5f), MakeBar(7, 20, 26, 25)};
}

class ChartsFixture : public test::DllTest
{
protected:
    // The default name holds a "%s" that tests expect back verbatim, so a title that used it as a
    // format string would show.
    void MakeCurrent(Bars bars, const char* code = "600999", const char* name = "样本%s")
    {
        host.services.SetCurrent(
            &host.services.GetMarket().Add({.market = 1, .code = code, .name = name}, std::move(bars)));
    }

    std::string IniPath() const { return folders.user + "user.ini"; }

    void Store(std::initializer_list<std::pair<const char*, const char*>> settings) const
    {
        for (const auto& [key, value] : settings)
            test::WriteIni(IniPath(), "PointMap", key, value);
    }

    static HWND FindChart() { return test::FindTopLevel("日线点数图"); }

    HWND OpenChart(Bars bars)
    {
        MakeCurrent(std::move(bars));
        EXPECT_EQ(ShowTool(ShowGNType::PointFigure), 1);
        return FindChart();
    }

    void ForwardKey(UINT key, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            dll->QVN_ProcessMsg(ShowGNType::PointFigure, WM_KEYDOWN, key, 0);
    }

    void Forward(HWND unit, UINT message, WPARAM wParam = 0)
    {
        // The message goes to the unit's parent, not to the unit itself.
        dll->QvnRun_ProcessMsg(GetParent(unit), message, wParam, 0);
    }

    static UnitDataBlock BlockOf(const Bars& bars)
    {
        // The block points into `bars`, which must therefore outlive its use.
        return {1, "600999", "样本%s", static_cast<int>(bars.size()), bars.data()};
    }

    void SendBlock(HWND unit, const UnitDataBlock& block)
    {
        Forward(unit, WM_UNIT_SETDATA, reinterpret_cast<WPARAM>(&block));
    }

    HWND OpenCurve(const Bars& bars, SIZE size = {600, 650})
    {
        const HWND unit = CreateUnit(UnitType::CounterClockwise, 1, 1, size);
        SendBlock(unit, BlockOf(bars));
        return unit;
    }
};
