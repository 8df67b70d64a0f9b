/*
 * Computes the rectangles of the seasonal unit from the canvas, the scale and the settings, and
 * finds table columns and chart months from points. The constructor runs the placing steps in a
 * fixed order because later ones build on earlier results: the main chart starts where the toolbar
 * ends, and the comparison panel hangs below the statistics panel. The return table takes its
 * columns from the main plot, so its cells line up with the months above them.
 */
#include "seasonal/SCLayout.h"

#include "seasonal/SeasonStudy.h"
#include "toolbar/ToolbarRow.h"

namespace
{
// Also the top of the statistics panel, which therefore starts level with the second toolbar row.
constexpr int kSecondRowTop = 32;
/// From the right edge: where the left half ends, and where the panels start.
constexpr int kLeftHalfEnd = 600;
// Two less than `kLeftHalfEnd`, which leaves a narrow gap between the halves.
constexpr int kPanelWidth = 598;
constexpr int kBelowTable = 50;
constexpr int kFiguresWidth = 145;

std::vector<CRect> Columns(int left, double width, int count, int top, int bottom)
{
    // Both edges come from the same formula, so a column's right edge equals the next one's left
    // edge and no gap opens. A width of 33.5 from 0 gives edges 0, 33, 67 and 100, hence widths of
    // 33, 34 and 33.
    std::vector<CRect> columns;
    for (int i = 0; i < count; ++i)
        columns.emplace_back(static_cast<int>(left + i * width), top, static_cast<int>(left + (i + 1) * width), bottom);
    return columns;
}
} // namespace

std::optional<int> SeasonPlot::ColumnAt(POINT point) const
{
    // `PtInRect` leaves out the right and bottom edges, so a shared edge belongs to the column on
    // its right.
    const auto found = std::ranges::find_if(columns, [point](const CRect& column) { return column.PtInRect(point); });
    return found != columns.end() ? std::optional<int>(found - columns.begin()) : std::nullopt;
}

double SeasonPlot::DayStep() const
{
    // Needs at least one column. The first one's width serves for the whole plot, though the
    // widths of the comparison columns can differ by a pixel.
    return static_cast<double>(columns.front().Width()) / kDaySlots;
}

SCLayout::SCLayout(const CUnitWnd& unit, const CRect& whole, const SCSettings& settings)
    : canvas(whole), rowHeight(unit.Scale(kRow))
{
    PlaceToolbar(unit);
    PlaceMainChart(unit, settings);
    PlaceStatistics(unit);
    PlaceComparison(unit, settings.MonthCount());
}

void SCLayout::PlaceToolbar(const CUnitWnd& unit)
{
    ToolbarRow first(unit, unit.Scale(ToolbarRow::kMargin));
    mode = first.Next(5, 245);
    instruments[0] = first.Next(10, 160);
    sign = first.Next(0, 20);
    instruments[1] = first.Next(0, 150);
    help = first.HelpButton(canvas.right, ToolbarRow::kWideHelpWidth);

    ToolbarRow second(unit, unit.Scale(kSecondRowTop));
    yearsLabel = second.Next(5, 45);
    years = second.Next(2, 30);
    endYearLabel = second.Next(2, 60);
    endYear = second.Next(2, 50);
    startMonthLabel = second.Next(20, 80);
    startMonth = second.Next(2, 30);
    endMonthLabel = second.Next(2, 60);
    endMonth = second.Next(2, 30);
    charts = {canvas.left, years.bottom, canvas.right, canvas.bottom};
}

void SCLayout::PlaceMainChart(const CUnitWnd& unit, const SCSettings& settings)
{
    const int right = canvas.right - unit.Scale(kLeftHalfEnd);
    const int tableBottom = canvas.bottom - unit.Scale(kBelowTable);
    legend = {unit.Scale(2), charts.top, right, charts.top + rowHeight};
    // One row for each year and one for the means. The table grows upwards from a fixed bottom,
    // and the main chart gets the height that is left.
    table = {canvas.left, tableBottom - rowHeight * (settings.years + 1), right, tableBottom};
    heatLegend = {right / 2 - unit.Scale(200), tableBottom + unit.Scale(10), right / 2 + unit.Scale(200),
                  tableBottom + unit.Scale(30)};
    main = {canvas.left, legend.bottom, right, table.top};

    mainPlot.area = main;
    mainPlot.area.DeflateRect(unit.Scale(kSide), 0, unit.Scale(kSide), unit.Scale(kLine));
    // Whole pixels, so all columns are equally wide, as `TableColumnAt` requires. With 880 pixels
    // for 12 months each gets 73, and the last 4 stay free on the right.
    const int columnWidth = (main.Width() - unit.Scale(2 * kSide)) / settings.MonthCount();
    // The columns reach down to the bottom of `main`, past the plot area, so the strip of month
    // labels belongs to them too.
    mainPlot.columns = Columns(mainPlot.area.left, columnWidth, settings.MonthCount(), main.top, main.bottom);
}

void SCLayout::PlaceStatistics(const CUnitWnd& unit)
{
    const int top = unit.Scale(kSecondRowTop);
    statistics = {canvas.right - unit.Scale(kPanelWidth), top, canvas.right, top + (canvas.Height() - top) / 2};

    // On a canvas 500 high at a scale of 1 the panel runs from 32 to 266 and `half` is 106. The
    // return chart then spans 76 to 138 and the amplitude chart 182 to 222.
    const int half = (statistics.Height() - rowHeight) / 2;
    const int left = statistics.left + unit.Scale(kSide);
    const int right = statistics.right - unit.Scale(kFiguresWidth);
    returnChart = {left, top + unit.Scale(2 * kRow), right, top + half};
    amplitudeChart = {left, returnChart.bottom + unit.Scale(2 * kRow), right, returnChart.bottom + half - rowHeight};

    // The figures of each chart start a title's height below the top of its half of the panel. Near the least height
    // those of the amplitudes would then run out of the panel into the title below it, so they end on its edge.
    returnFiguresTop = top + rowHeight;
    // On that same canvas the first term is 149 + 22 = 171 and the second 266 - 100 = 166, so the
    // second one wins.
    amplitudeFiguresTop =
        std::min(statistics.CenterPoint().y + rowHeight, statistics.bottom - kFigureRows * unit.Scale(kLine));
}

void SCLayout::PlaceComparison(const CUnitWnd& unit, int monthCount)
{
    constexpr int kCheckBoxPitch = 75;
    comparison = {statistics.left, statistics.bottom, canvas.right, canvas.bottom};
    const int boxBottom = comparison.top + unit.Scale(49);
    for (int i = 0; i < kComparisonCurves; ++i)
    {
        checkBoxes[i] = {comparison.left + unit.Scale(5 + i * kCheckBoxPitch), comparison.top + unit.Scale(27),
                         comparison.left + unit.Scale(70 + i * kCheckBoxPitch), boxBottom};
    }
    comparisonArea = {comparison.left - unit.Scale(1), boxBottom, comparison.right, canvas.bottom};
    comparisonLegend = {comparison.left + unit.Scale(kSide), boxBottom, comparison.right, boxBottom + rowHeight};

    CRect& area = comparisonPlot.area;
    area = {comparisonLegend.left, comparisonLegend.bottom, comparison.right - unit.Scale(kSide),
            comparison.bottom - rowHeight};
    // Unlike in the main chart, the width keeps its fraction, so the columns fill the plot: 478
    // pixels for 12 months give columns 39 or 40 wide.
    const double columnWidth = static_cast<double>(comparison.Width() - unit.Scale(2 * kSide)) / monthCount;
    comparisonPlot.columns = Columns(area.left, columnWidth, monthCount, area.top, area.bottom);
}

CRect SCLayout::TableCell(int row, int column) const
{
    const CRect& above = mainPlot.columns[column];
    return {above.left, table.top + rowHeight * row, above.right, table.top + rowHeight * (row + 1)};
}

int SCLayout::TableColumnAt(int x) const
{
    // Needs a layout that has been placed, since a default one has no columns. A position outside
    // the plot is clamped to the first or last column.
    const CRect& first = mainPlot.columns.front();
    return std::clamp<int>((x - first.left) / first.Width(), 0, static_cast<int>(mainPlot.columns.size()) - 1);
}
