/*
 * Draws the statistics panel for the selected month: one bar per year for the return and one for
 * the amplitude, each chart with a column of figures beside it. DrawStatistics has MonthBars work
 * out the geometry and the summary, then passes them to DrawReturns and DrawAmplitudes, which
 * share the helpers for axes, labels, bars and figures. SCUnit::SelectBar builds its MonthBars
 * from the same inputs, so a click is tested against the bars that were drawn.
 */
#include "seasonal/SCPainter.h"

namespace
{
constexpr int kAmplitudeGridLines = 3;

// Design sizes. Those of the figures are measured from the panel's right edge.
constexpr int kTextGap = 2;
constexpr int kYearLabelOverhang = 5;
constexpr int kFigureLabelLeft = 140;
constexpr int kFigureValueLeft = 70;
constexpr int kFigureValueRight = 5;

CString FormatCount(int count)
{
    return FormatText("%d", count);
}
} // namespace

void SCPainter::DrawStatistics() const
{
    const int month = m_scene.SelectedMonthIndex();
    DrawTitleBar(m_layout.statistics, FormatText("%d月季节性", month + 1));
    // The title bar stands even while a recalculation has emptied the study; everything below it
    // needs loaded data.
    if (!m_study.IsLoaded())
        return;
    DrawReturns(MonthBars::OfReturns(m_unit, m_layout, m_study, month));
    DrawAmplitudes(MonthBars::OfAmplitudes(m_unit, m_layout, m_study, month));
}

void SCPainter::DrawReturns(const MonthBars& month) const
{
    const CRect& chart = month.chart;
    const int zero = month.zeroLine;
    DottedLine(chart.left, zero, chart.right, zero);
    DottedLine(chart.left, chart.top, chart.right, chart.top);
    DrawBarAxes(chart, "涨幅");
    DrawBarLabel(chart, chart.top, FormatFigure(month.topValue));
    // A bottom of exactly zero is written as a bare 0, without the decimals FormatFigure may give
    // it.
    DrawBarLabel(chart, chart.bottom, month.bottomValue != 0 ? FormatFigure(month.bottomValue) : CString("0"));
    if (std::min(chart.bottom - zero, zero - chart.top) > S(SCLayout::kLine))
        DrawBarLabel(chart, zero, FormatFigure(0));
    DrawBars(month, SCPalette::kRise, SCPalette::kFall);

    const MonthSummary& summary = month.summary;
    // The selected year may have no value, so it goes to FormatPercent still wrapped. Falls are
    // the counted years that are not rises: 7 counted with 4 rises show 3 falls.
    DrawFigures(m_layout.returnFiguresTop, {{"当前涨幅:", FormatPercent(summary.byYear[m_view.selectedYear])},
                                            {"统计次数:", FormatCount(summary.count)},
                                            {"上涨次数:", FormatCount(summary.rises)},
                                            {"下跌次数:", FormatCount(summary.count - summary.rises)},
                                            {"期望收益:", FormatPercent(summary.mean.value_or(0))}});
}

void SCPainter::DrawAmplitudes(const MonthBars& month) const
{
    const CRect& chart = month.chart;
    DrawBarAxes(chart, "振幅");
    // The lines lie at the top and at one and two thirds down; the bottom is already the axis and
    // gets no label.
    for (int k = 0; k < kAmplitudeGridLines; ++k)
    {
        // The label is worked out from the rounded depth, so it names the value at the pixel
        // really drawn. At a height of 100, k = 1 gives depth 33 and a label of 0.67 times the top
        // value.
        const int depth = chart.Height() * k / kAmplitudeGridLines;
        DottedLine(chart.left, chart.top + depth, chart.right, chart.top + depth);
        DrawBarLabel(chart, chart.top + depth, FormatFigure(month.topValue * (1.0 - 1.0 * depth / chart.Height())));
    }
    DrawBars(month, m_palette.amplitude, m_palette.amplitude);

    const MonthSummary& summary = month.summary;
    const SeasonValue current = summary.byYear[m_view.selectedYear];
    // The strength text needs a real number, hence the test before the dereference.
    DrawFigures(m_layout.amplitudeFiguresTop, {{"当前振幅:", FormatPercent(current)},
                                               {"最大振幅:", FormatPercent(summary.range.high)},
                                               {"最小振幅:", FormatPercent(summary.range.low)},
                                               {"平均振幅:", FormatPercent(summary.mean.value_or(0))},
                                               {"振幅强度:", current ? m_study.StrengthText(*current) : kNoValue}});
}

void SCPainter::DrawBarAxes(const CRect& chart, const char* title) const
{
    Line(chart.left, chart.top, chart.left, chart.bottom);
    Line(chart.left, chart.bottom, chart.right, chart.bottom);
    const CRect heading(chart.left, chart.top - m_layout.rowHeight, chart.right, chart.top);
    Text(heading, kTextLeft, "(％)");
    Text(heading, kTextCenter, title);
}

void SCPainter::DrawBarLabel(const CRect& chart, int y, const CString& text) const
{
    Text(LineAround(m_layout.statistics.left, y, chart.left - S(kTextGap)), kTextRight, text);
}

void SCPainter::DrawBars(const MonthBars& month, COLORREF aboveZero, COLORREF others) const
{
    for (int offset = 0; offset < std::ssize(month.places); ++offset)
    {
        // A year without a bar is still labelled below. A value of exactly zero takes the second
        // colour.
        if (const std::optional<CRect>& bar = month.bars[offset])
            DrawKit::FillBar(m_dc, *bar, month.summary.byYear[offset] > 0.0f ? aboveZero : others);

        const CRect& place = month.places[offset];
        // The year text may be wider than its bar, so its box reaches past the place on both
        // sides.
        const CRect label(place.left - S(kYearLabelOverhang), place.bottom + S(kTextGap),
                          place.right + S(kYearLabelOverhang), place.bottom + S(SCLayout::kLine));
        Text(label, kTextCenter, m_scene.YearText(offset),
             offset == m_view.selectedYear ? m_palette.selectedYear : m_palette.text);
    }
}

void SCPainter::DrawFigures(int top, std::initializer_list<Figure> figures) const
{
    // Both columns are right-aligned and counted back from the panel's right edge: labels from 140
    // to 70, values from 70 to 5, in design sizes.
    const int right = m_layout.statistics.right;
    int y = top;
    for (const Figure& figure : figures)
    {
        const int bottom = y + S(SCLayout::kLine);
        Text({right - S(kFigureLabelLeft), y, right - S(kFigureValueLeft), bottom}, kTextRight, figure.label);
        Text({right - S(kFigureValueLeft), y, right - S(kFigureValueRight), bottom}, kTextRight, figure.value);
        y = bottom;
    }
}
