/*
 * Compares a heavily configured unit with a light one of the same type, for reloading a term curve
 * and for moving the pointer over a seasonal chart. Each test opens both units while it builds the
 * arguments of the comparison, so only the messages sent afterwards are timed. The light unit does
 * the same steps in its own pane, and the ratio shows what the extra dates or years cost.
 */
#include "services/FuturesMarkets.h"
#include "support/Bench.h"
#include "term_curve/CurveDates.h"

using namespace test;

namespace
{
constexpr UINT_PTR kLoadTimer = 1000;

class CurvesBench : public DllTest
{
protected:
    /// A loaded unit in a pane of its own; panes 0 and 1 do not cover each other.
    HWND Open(UnitType type, int pane, const std::vector<std::pair<std::string, std::string>>& settings)
    {
        // The settings go into the section of this pane, such as Test_1_0, and have to be there
        // before the unit is created and loaded.
        for (const auto& [key, value] : settings)
            WriteIni(folders.user + "user_tool.ini", "Test_1_" + std::to_string(pane), key, value);
        const HWND unit = CreateUnit(type, 1, pane, {1200, 520});
        // A pane is 520 high, so pane 1 starts where pane 0 ends. A covered window would have
        // nothing to paint, and UpdateWindow would then cost nothing.
        SetWindowPos(GetParent(unit), nullptr, 0, 520 * pane, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Sending the timer message runs its handler at once, without waiting for the timer to
        // elapse.
        SendMessageA(unit, WM_TIMER, kLoadTimer, 0);
        Pump();
        return unit;
    }
};

TEST_F(CurvesBench, TermCurveReload)
{
    host.services.Get<qvnhost::FuturesMarkets>().Start();
    const auto reloads = [this](int pane, int dates) {
        std::vector<std::pair<std::string, std::string>> settings;
        for (int i = 0; i < dates; ++i)
            settings.emplace_back("Check_" + std::to_string(i), "1");
        // The capture opens the unit once, when the closure is made. C++ does not fix which of the
        // two closures is made first, which does not matter as each has its own pane.
        return [unit = Open(UnitType::TermCurve, pane, settings)] {
            // Picks the variety with a contract in every month from the title's table, and has it painted.
            for (int i = 0; i < 5; ++i)
            {
                SendMessageA(unit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 15));
                SendMessageA(unit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(320, 58));
                UpdateWindow(unit);
            }
        };
    };
    bench::Compare("term curve: reload 8 dates / 1 date", 1.5, reloads(0, kCurveCount), reloads(1, 1));
}

TEST_F(CurvesBench, SeasonalPointerMove)
{
    const auto moves = [this](int pane, const char* years) {
        return [unit = Open(UnitType::Seasonal, pane, {{"Years", years}})] {
            // That makes 100 moves, from x = 100 to 496, each painted before the next so that they
            // cannot merge into one paint.
            for (int x = 100; x < 500; x += 4)
            {
                SendMessageA(unit, WM_MOUSEMOVE, 0, MAKELPARAM(x, 150));
                UpdateWindow(unit);
            }
        };
    };
    bench::Compare("seasonal: pointer move, 10 years / 2", 1.5, moves(0, "10"), moves(1, "2"));
}
} // namespace
