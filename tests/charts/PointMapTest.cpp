/*
 * Drives the point and figure window as a user and the host would, by keys, mouse, menu, buttons
 * and its settings dialog, and judges it by its pixels, its drawn texts, the ini file and the
 * requests that reach the host. Most tests store settings first, then open a chart on generated
 * bars. Marks and Cell translate between pixels and a grid of cells, which lets a test compare the
 * picture with columns worked out by hand. The last test needs no host and works on the settings
 * dialog alone.
 */
#include "ChartsFixture.h"

#include "charts_ids.h"
#include "point_figure/PMSettingDlg.h"
#include "point_figure/PointMap.h"
#include "services/Scheme.h"

#include <cfloat>

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace
{

// The cell size of a chart that has not been zoomed. Cell and Marks rely on it, so they hold only
// at that zoom.
constexpr int kBox = 30;

// Taken from the dark scheme whatever the current look, as the chart keeps its dark colours under
// the light one too.
COLORREF SchemeColor(int index)
{
    return qvnhost::DarkScheme().colors[index];
}

class PointMap : public ChartsFixture
{
protected:
    /// Columns count from the right and rows from the top, both from 1.
    static CRect Cell(HWND chart, int column, int row)
    {
        // Leaves out the margins of 63 pixels at the right and 30 at the top: column 1 spans the
        // pixels from 93 to 63 before the right edge.
        return {CPoint(ClientRectOf(chart).right - 63 - kBox * column, 30 + kBox * (row - 1)), CSize(kBox, kBox)};
    }

    /// The marks in the five rightmost columns of cells, each as its kind and its first and last row.
    static std::string Marks(HWND chart)
    {
        const Image image = Capture(chart);
        std::string text;
        for (int column = 5; column >= 1; --column)
        {
            // The strip starts below the top margin, so that its pixel row 0 is the top of grid
            // row 1.
            const Image strip =
                image.Crop({Cell(chart, column, 1).left, 30, Cell(chart, column, 1).right, image.height});
            for (const auto& [kind, colour] : {std::pair('X', SchemeColor(5)), {'O', SchemeColor(6)}})
            {
                // The bottom of the bounds is exclusive, hence the - 1: marks from 210 to 360 give
                // rows 8 to 12, where 360 itself would count as row 13. Only the outer bounds are
                // taken, so a gap inside a column does not show.
                if (const CRect marks = strip.BoundsOf(colour); !marks.IsRectEmpty())
                    text += qvnhost::Format("%c%ld-%ld", kind, marks.top / kBox + 1, (marks.bottom - 1) / kBox + 1);
            }
            // An empty column leaves just its bar, which keeps the positions of the others
            // readable.
            text += '|';
        }
        return text;
    }

    /// Being told its size has the chart draw its picture anew. Resizing it for real would not do: the window manager
    /// answers a resize late, and may leave the chart a pixel wider after it was put back.
    static Painted Texts(HWND chart)
    {
        // The recorder has to exist before the chart draws, as it can take only what is drawn
        // during its life.
        TextRecorder recorder;
        const CRect client = ClientRectOf(chart);
        SendMessageA(chart, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
        Repaint(chart);
        return recorder.Take();
    }

    // Looks the caption up in a fresh drawing, so the click lands where the button is now.
    static void Press(HWND chart, const char* caption) { Click(chart, Texts(chart).PointOf(caption)); }

    static void ChooseFromMenu(HWND chart, const char* item)
    {
        // The choice is arranged before the click that brings up the menu.
        ExpectMenu(item);
        RightClick(chart, {200, 200});
    }

    // Gives the dialog that is already open, if there is one, with what was entered in it.
    static HWND OpenSettings(HWND chart)
    {
        ChooseFromMenu(chart, "设置");
        return FindTopLevel("设置");
    }

    // The bounds of all trend lines together, and an empty rectangle when there are none.
    static CRect TrendLines(HWND chart) { return Capture(chart).BoundsOf(SchemeColor(9)); }

    std::string Stored(const char* key) const { return ReadIni(IniPath(), "PointMap", key); }
    // How often bars were requested from the host, which tells a reload from a mere redraw.
    std::size_t Loads() const { return host.Calls(HostDataRequest::DayBars).size(); }
};

TEST_F(PointMap, DrawsTheCurrentInstrumentsColumnsBesideTheirPrices)
{
    // Of the stored box size only the leading decimal number counts.
    Store({{"Kinds", "3"}, {"BoxSize", "1.5e1"}});
    const HWND chart = OpenChart(HandWorkedBars());
    EXPECT_EQ(TextOf(chart), "样本%s(600999) 日线点数图");
    EXPECT_EQ(GetWindow(chart, GW_OWNER), HWND{frame});

    // Boxes 11 to 18 in the middle of 17 rows: box 23, or 34.5, is the first row's.
    ASSERT_EQ((ClientRectOf(chart).bottom - 50) / kBox - 2, 17);
    // Row 1 is box 23, so a box stands in row 24 - box: X12-16 becomes rows 8 to 12, O11-15 rows 9
    // to 13 and X12-18 rows 6 to 12. The newest column stands in cell 2, with a blank cell to its
    // right.
    EXPECT_EQ(Marks(chart), "|X8-12|O9-13|X6-12||");
    const Painted texts = Texts(chart);
    EXPECT_THAT(texts.Strings(), IsSupersetOf({"K线数量:3000  格值:1.5  反转格数:1", "34.5", "31.5"}));
    // The row of 33.0, between the two labelled ones, has no label, and the reset button is
    // missing as long as nothing has been moved.
    EXPECT_THAT(texts.Strings(), Not(Contains(testing::AnyOf("33.0", "复位"))));
    EXPECT_NEAR(texts.PointOf("25.5").y, Cell(chart, 1, 7).CenterPoint().y, 1);

    Press(chart, "帮助");
    EXPECT_THAT(host.Calls(HostCommand::OpenLink).at(0).bytes, testing::EndsWith("pophelp|OXGraph|点数图"));

    const Image dark = Capture(chart);
    SetLook(Look::Light);
    // Forces a redraw, without which the comparison could pass on the old pixels.
    Texts(chart);
    EXPECT_EQ(Capture(chart), dark);
}

TEST_F(PointMap, MarksMonthsAndYears)
{
    // Three columns a month, from November 2020 on.
    Store({{"IsClose", "1"}});
    const HWND chart = OpenChart(Zigzag(15, 30, 35, 3));
    const Painted texts = Texts(chart);
    EXPECT_THAT(texts.Strings(), IsSupersetOf({"12月", "2021年", "2月", "3月"}));
    // January is marked by its year instead of its month.
    EXPECT_THAT(texts.Strings(), Not(Contains("1月")));

    const Image image = Capture(chart);
    const auto dotsAbove = [&](const char* label) {
        const int x = texts.Find(label).value().rect.left;
        return image.Crop({x, 40, x + 1, 140}).Count(SchemeColor(3));
    };
    // The strip is one pixel wide and 100 high, so 50 pixels are a line with every second one set.
    // Above a month's label there is much less.
    EXPECT_EQ(dotsAbove("2021年"), 50);
    EXPECT_LT(dotsAbove("2月"), 20);
}

TEST_F(PointMap, ActsOnceForEachKeyAndZoomsByWheelAndButtons)
{
    Store({{"IsClose", "1"}});
    const HWND chart = OpenChart(Zigzag(60, 30, 35));
    const Image start = Capture(chart);

    // A host that forwards every key it takes from its queue.
    PostMessageA(chart, WM_KEYDOWN, VK_UP, 0);
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageA(&message))
    {
        // Each key reaches the chart twice, forwarded here and dispatched by the loop, but may
        // zoom only once.
        if (message.message == WM_KEYDOWN)
            ForwardKey(static_cast<UINT>(message.wParam));
    }
    const Image zoomed = Capture(chart);
    EXPECT_NE(zoomed, start);
    // A key that is only forwarded has to act as well, while the next one is meant for another
    // tool and must leave the chart alone.
    ForwardKey(VK_DOWN);
    dll->QVN_ProcessMsg(ShowGNType::NotepadAppend, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(Capture(chart), start);

    Wheel(chart, {200, 200}, 1);
    EXPECT_EQ(Capture(chart), zoomed);
    Press(chart, "加");
    EXPECT_EQ(Capture(chart), start);
    Press(chart, "减");
    EXPECT_EQ(Capture(chart), zoomed);
    // Returns to the first zoom, which Marks needs.
    PressKey(chart, VK_DOWN);

    EXPECT_EQ(Marks(chart), "O8-12|X7-11|O8-12|X7-11||");
    PressKey(chart, VK_LEFT);
    // One step left moves the picture one cell to the right: the newest column enters the blank
    // cell, and rising and falling columns change places.
    EXPECT_EQ(Marks(chart), "X7-11|O8-12|X7-11|O8-12|X7-11|");
    Press(chart, "复位");
    EXPECT_EQ(Capture(chart), start);
}

TEST_F(PointMap, KeepsTrendLinesOnTheirBoxes)
{
    const HWND chart = OpenChart(Zigzag(60, 30, 35));
    const auto centre = [&](int column, int row) { return Cell(chart, column, row).CenterPoint(); };
    const auto expectLine = [&](int column, int row) {
        const CRect line = TrendLines(chart);
        EXPECT_NEAR(line.left, Cell(chart, column, row).left, 2);
        // Line ends snap to the lower left corner of their cell, so a line from column 10 to
        // column 6 is four boxes wide.
        EXPECT_NEAR(line.top, Cell(chart, column, row).bottom, 2);
        EXPECT_NEAR(line.Width(), 4 * kBox, 4);
    };
    const auto drawLine = [&] {
        ChooseFromMenu(chart, "画线");
        MouseDown(chart, centre(10, 5));
        MouseMove(chart, centre(6, 9), MK_LBUTTON);
        // The line already shows while the button is down.
        expectLine(10, 5);
        MouseUp(chart, centre(6, 9));
    };

    // Outside line mode a drag moves the view, here by three columns to the right and two rows
    // down.
    MouseDown(chart, centre(10, 5));
    MouseMove(chart, centre(7, 7), MK_LBUTTON);
    MouseUp(chart, centre(7, 7));
    drawLine();
    expectLine(10, 5);
    Press(chart, "复位");
    // The reset takes that move back, and the line goes along with its boxes: from column 10, row
    // 5 to column 13, row 3. The left key then brings it to column 12.
    expectLine(13, 3);
    ForwardKey(VK_LEFT);
    expectLine(12, 3);

    // A press outside the grid starts no line, and the first undo only leaves line mode.
    ChooseFromMenu(chart, "画线");
    Drag(chart, {10, 200}, centre(3, 3));
    ChooseFromMenu(chart, "撤销上条画线");
    expectLine(12, 3);
    ChooseFromMenu(chart, "撤销上条画线");
    EXPECT_TRUE(TrendLines(chart).IsRectEmpty());
    // With no line left, another undo must do no harm.
    ChooseFromMenu(chart, "撤销上条画线");

    drawLine();
    ChooseFromMenu(chart, "清除所有画线");
    EXPECT_TRUE(TrendLines(chart).IsRectEmpty());
    drawLine();
    MakeCurrent(HandWorkedBars(), "600998", "另一个");
    Press(chart, "载入当前股票");
    // Lines belong to the instrument they were drawn on and go when another one is loaded.
    EXPECT_TRUE(TrendLines(chart).IsRectEmpty());
    EXPECT_EQ(TextOf(chart), "另一个(600998) 日线点数图");
}

TEST_F(PointMap, IsReusedUntilTheUserClosesItAndSavesOnlyThen)
{
    Store({{"Kinds", "3"}, {"BoxSize", "-1"}, {"SetKNum", "1"}, {"FanZ", "999"}});
    const HWND chart = OpenChart(HandWorkedBars());
    ShowWindow(chart, SW_MINIMIZE);
    // The window manager may confirm the minimising only after the first restoring.
    EXPECT_TRUE(PumpUntil([&] { return ShowTool(ShowGNType::PointFigure) == 1 && !IsIconic(chart); }));
    // The notice that the main frame has closed neither ends the chart nor saves its settings: the
    // next call finds it without a second load, and the key that was not stored is still missing.
    dll->QVN_MainFrameClosed();
    EXPECT_EQ(ShowTool(ShowGNType::PointFigure), 1);
    EXPECT_EQ(Loads(), 1u);
    EXPECT_EQ(Stored("Per"), kNoKey);

    const HWND settings = OpenSettings(chart);
    // The Enter key closes the chart, which takes the settings dialog along and writes the file.
    PressKey(chart, VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(chart));
    EXPECT_FALSE(IsWindow(settings));
    // Values out of range are saved as the nearest limit: a box of -1 as 0.0625, 1 bar as 300 and
    // a reversal of 999 as 30.
    EXPECT_THAT(ReadBytes(IniPath()), testing::HasSubstr("Kinds=3\r\nBoxSize=0.0625\r\nSetKNum=300\r\nFanZ=30\r\n"
                                                         "Per=1.0000\r\nATR=20\r\nIsClose=0"));
    EXPECT_EQ(ShowTool(ShowGNType::PointFigure), 1);
    EXPECT_EQ(Loads(), 2u);
}

TEST_F(PointMap, OpensOnlyWithBarsAndExplainsOnlyTheirLack)
{
    // Without a chart, a forwarded key has nothing to act on and must be harmless; the same holds
    // after an opening that failed.
    ForwardKey(VK_LEFT);
    MakeCurrent(Closes({10}));
    ExpectMessageBox("无当前品种或K线数据过少！");
    EXPECT_EQ(ShowTool(ShowGNType::PointFigure), 0);
    ForwardKey(VK_LEFT);

    // From here on no message is expected: only too few bars are explained to the user, while the
    // other failures just return 0.
    host.On(HostCommand::PrepareInstrument, [](const CommandCall&) { return 0; });
    EXPECT_EQ(ShowTool(ShowGNType::PointFigure), 0);
    host.services.SetCurrent(nullptr);
    EXPECT_EQ(ShowTool(ShowGNType::PointFigure), 0);
    Restart(kNoCallbacks);
    EXPECT_EQ(ShowTool(ShowGNType::PointFigure), 0);
    EXPECT_EQ(FindChart(), nullptr);
    // A chart that never opened writes no settings.
    EXPECT_EQ(Stored("Kinds"), kNoKey);
}

TEST_F(PointMap, PaintsAnyBarsAtAnySize)
{
    Store({{"Kinds", "3"}, {"BoxSize", "0.0625"}});
    const Bars withoutColumns{MakeBar(0, 10, 10, 10), MakeBar(1, 12, 8, 10)};
    // Covers bars that give no column at all, prices at both ends of the float range, and columns
    // of 1,000,000 / 0.0625 = 16 million boxes.
    for (const Bars& bars : {withoutColumns, Zigzag(50, -FLT_MAX, FLT_MAX), Zigzag(50, 0, 1e6f)})
    {
        const HWND chart = OpenChart(bars);
        ForwardKey(VK_LEFT, 2);
        EXPECT_THAT(Texts(chart).Strings(), Contains("K线数量:3000  格值:0.0625  反转格数:1"));
        // Narrower than the two side margins of 63 pixels, so there is no room for even one cell.
        SetWindowPos(chart, nullptr, 0, 0, 120, 60, SWP_NOMOVE | SWP_NOZORDER);
        Repaint(chart);
        // Closes the chart, so that the next bars get a new one.
        SendCommand(chart, IDCANCEL);
    }
}

TEST_F(PointMap, AppliesOnlyValidChangesFromItsSettingsDialog)
{
    const HWND chart = OpenChart(Zigzag(400, 30, 35));
    const HWND dialog = OpenSettings(chart);
    const auto shownEdits = [dialog] {
        std::vector<std::string> texts;
        for (const HWND edit : FindAllByClass(dialog, "Edit"))
        {
            if (IsWindowVisible(edit))
                texts.push_back(TextOf(edit));
        }
        return texts;
    };
    EXPECT_THAT(shownEdits(), ElementsAre("3000", "1"));
    // Applying unchanged settings must not load the bars again, as the count of loads further down
    // confirms.
    ClickButton(dialog, IDC_PM_APPLY);

    ClickButton(dialog, IDC_PM_ATR);
    SetText(dialog, IDC_PM_ATR_LENGTH, "30");
    SetText(dialog, IDC_PM_BAR_COUNT, "200");
    ExpectMessageBox("300 至 30000");
    ClickButton(dialog, IDC_PM_OK);
    ClickButton(dialog, IDC_PM_PERCENTAGE);
    SetText(dialog, IDC_PM_PERCENT, "5001");
    ExpectMessageBox("0.0001 至 5000");
    ClickButton(dialog, IDC_PM_APPLY);
    ClickButton(dialog, IDC_PM_ATR);
    // Changing the kind drops the rejected ATR length of 30 and shows the one in force, but the
    // bar count, which all kinds share, stays as typed.
    EXPECT_THAT(shownEdits(), ElementsAre("20", "200", "1"));
    EXPECT_EQ(Loads(), 1u);

    SetText(dialog, IDC_PM_BAR_COUNT, "300");
    ClickButton(dialog, IDC_PM_CLOSES);
    EXPECT_EQ(OpenSettings(chart), dialog);
    // Enter in a field confirms the dialog, which applies the settings and hides it.
    PressKey(GetDlgItem(dialog, IDC_PM_BAR_COUNT), VK_RETURN);
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_THAT(Texts(chart).Strings(), Contains("K线数量:300  格值:ATR  ATR长度:20  反转格数:1"));
    EXPECT_TRUE(IsDlgButtonChecked(OpenSettings(chart), IDC_PM_CLOSES));
}

TEST_F(PointMap, ShowsItsCorrectionsInTheSettingsDialog)
{
    const HWND chart = OpenChart(Closes({3, 3.5f}));
    const HWND dialog = OpenSettings(chart);
    ClickButton(dialog, IDC_PM_ATR);
    ExpectMessageBox("ATR设置天数高于实际K线数");
    ClickButton(dialog, IDC_PM_APPLY);
    // Two bars have only one range with a previous close, so the length drops to 1.
    EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_PM_ATR_LENGTH)), "1");

    // That length is below the field's range, which must not stand in the way of another kind.
    ClickButton(dialog, IDC_PM_PERCENTAGE);
    ExpectMessageBox("百分比设置过低");
    ClickButton(dialog, IDC_PM_APPLY);
    EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_PM_PERCENT)), "1.7857");
    EXPECT_THAT(Texts(chart).Strings(), Contains("K线数量:3000  格值:百分比  比率:1.7857％  反转格数:1"));

    // The chart is replaced while its message shows.
    ExpectMessageBox([&](const MessageBoxCall&) {
        // Closes the chart that owns the dialog and opens another before the message returns, so
        // the click handler resumes after its dialog is gone.
        SendCommand(chart, IDCANCEL);
        OpenChart(HandWorkedBars());
        return IDOK;
    });
    ClickButton(dialog, IDC_PM_RELOAD);
    EXPECT_FALSE(IsWindow(dialog));
    // Written when the first chart closed, with the corrected percentage.
    EXPECT_EQ(Stored("Per"), "1.7857");
}

TEST_F(PointMap, HidesWithItsSettingsDialogWhenAReloadFails)
{
    const HWND chart = OpenChart(HandWorkedBars());
    const HWND dialog = OpenSettings(chart);
    // Makes the reload fail, as there is no current instrument to load.
    host.services.SetCurrent(nullptr);
    SetText(dialog, IDC_PM_REVERSAL, "2");
    ClickButton(dialog, IDC_PM_OK);
    EXPECT_FALSE(IsWindowVisible(chart));
    // The dialog is hidden but not destroyed, and since the user did not close the chart, the new
    // reversal is not saved.
    EXPECT_TRUE(IsWindow(dialog) && !IsWindowVisible(dialog));
    EXPECT_EQ(Stored("FanZ"), kNoKey);
}

/// The ATR kind's label, length and range, hidden when they show; before the dialog has its window, nothing.
TEST(PointMapSettings, HideTheAtrLine)
{
    CPointMap chart(nullptr);
    chart.SetSettings({.kind = PMBoxKind::Atr});
    const WindowPtr<CPMSetting> dialog = MakeWindow<CPMSetting>(chart);
    // There are no controls yet, and the call must not be remembered either: the line shows once
    // the dialog is created.
    dialog->HideAtrLine();
    ASSERT_TRUE(dialog->Create(IDD_PM_SETTING));

    const auto shown = [&dialog](int id) {
        // Reads the control's own style, because IsWindowVisible would also depend on whether the
        // dialog itself is shown.
        return (GetWindowLongA(GetDlgItem(dialog->GetSafeHwnd(), id), GWL_STYLE) & WS_VISIBLE) != 0;
    };
    const int line[] = {IDC_PM_ATR_LABEL, IDC_PM_ATR_LENGTH, IDC_PM_ATR_RANGE};
    for (const int id : line)
        EXPECT_TRUE(shown(id)) << id;
    dialog->HideAtrLine();
    for (const int id : line)
        EXPECT_FALSE(shown(id)) << id;
    EXPECT_TRUE(shown(IDC_PM_BAR_COUNT));
    // A second call must keep the line hidden, not toggle it.
    dialog->HideAtrLine();
    EXPECT_FALSE(shown(IDC_PM_ATR_LENGTH));
}

} // namespace
