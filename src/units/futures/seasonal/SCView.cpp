/*
 * Turns a pointer position into the chart, month column, day or table row beneath it, and keeps
 * the selections within the number of years compared.
 */
#include "seasonal/SCView.h"

#include "framework/Number.h"
#include "seasonal/SeasonStudy.h"

namespace
{
SCHover OverPlot(SCHover::Area area, CPoint point, const SeasonPlot& plot, int startMonth)
{
    SCHover hover{area, point, point.x > plot.area.left && point.x < plot.area.right};
    if (!hover.crosshair)
        return hover;
    // Columns of whole pixels leave a strip before the right axis.
    hover.column = plot.ColumnAt(point).value_or(static_cast<int>(plot.columns.size()) - 1);
    // At 4 pixels a day, a point 12 pixels into its column is day 3, the fourth of the month. The
    // clamp keeps the index within the month that the column stands for.
    const int day = ToPixel(SafeDivide(point.x - plot.columns[hover.column].left, plot.DayStep()));
    hover.day = std::clamp(day, 0, LastDayIndex(startMonth + hover.column));
    return hover;
}
} // namespace

SCHover SCHover::At(CPoint point, const SCLayout& layout, int startMonth)
{
    if (layout.main.PtInRect(point))
        return OverPlot(Area::MainChart, point, layout.mainPlot, startMonth);
    if (layout.comparisonPlot.area.PtInRect(point))
        return OverPlot(Area::Comparison, point, layout.comparisonPlot, startMonth);
    if (!layout.table.PtInRect(point))
        return {};
    return {.area = Area::Table,
            .point = point,
            .column = layout.TableColumnAt(point.x),
            .tableRow = layout.TableRowAt(point.y)};
}

void SCView::LimitYears(int years)
{
    // A year must always be selected, so it falls back to offset 0, while the table row may be
    // none. Going from 5 years to 3 resets offset 4 but keeps 2.
    if (selectedYear >= years)
        selectedYear = 0;
    if (selectedTableRow >= years)
        selectedTableRow = -1;
}
