#pragma once

#include "drawing/DrawKit.h"
#include "seasonal/MonthBars.h"
#include "seasonal/SCPalette.h"
#include "seasonal/SCView.h"

/// Those of the first three curves of the comparison chart; the last goes by the end year.
inline constexpr std::array kComparisonNames{"最大值", "最小值", "平均值"};

/// All that the seasonal unit shows. The layout and a loaded study are always those of the settings.
struct SCScene
{
    SCSettings settings;
    SeasonStudy study;
    SCLayout layout;
    SCView view;
    SCPalette palette;

    int MonthIndexOf(int column) const { return settings.startMonth - 1 + column; }
    /// The month of the statistics panel.
    int SelectedMonthIndex() const { return MonthIndexOf(view.selectedColumn); }
    CString YearText(int offset) const { return FormatText("%d", settings.endYear - offset); }
    CString ComparisonName(int curve) const
    {
        return curve < std::ssize(kComparisonNames) ? CString(kComparisonNames[curve]) : YearText(0);
    }
};

/// Draws one paint of the seasonal unit.
class SCPainter
{
public:
    SCPainter(CDC& dc, const CUnitWnd& unit, const DrawKit& kit, const SCScene& scene);

    /// What stays while the pointer moves.
    void DrawStill() const;
    /// What follows the pointer.
    void DrawOverlay() const;

private:
    struct Figure
    {
        const char* label;
        CString value;
    };

    // SCPainter.cpp
    int S(int size) const { return m_unit.Scale(size); }
    /// A band of one line's height around `y`.
    CRect LineAround(int left, int y, int right) const;
    void Text(const CRect& rc, UINT flags, const CString& text) const { Text(rc, flags, text, m_palette.text); }
    void Text(const CRect& rc, UINT flags, const CString& text, COLORREF colour) const;
    void Line(int x1, int y1, int x2, int y2) const { DrawKit::DrawLine(m_dc, x1, y1, x2, y2, m_palette.lines); }
    void DottedLine(int x1, int y1, int x2, int y2) const;
    void DrawTitleBar(const CRect& panel, const CString& title) const;
    /// A close or a spread with two decimals, a ratio with four.
    CString FormatValue(double value) const;
    static CString FormatFigure(double value) { return FormatText("%.2f", value); }
    static CString FormatPercent(SeasonValue value) { return value ? FormatFigure(*value) + "％" : CString(kNoValue); }
    void DrawToolbarLabels() const;
    void DrawDropList() const;

    // SCPainterCharts.cpp
    void DrawMainChart() const;
    void DrawComparisonChart() const;
    void FillSelectedColumn(const SeasonPlot& plot) const;
    void DrawValueGrid(const SeasonPlot& plot, int pitch, UINT alignment) const;
    void DrawCurve(const SeasonPlot& plot, const DayCurve& curve, COLORREF colour, const CString& name) const;
    void DrawFlag(CPoint tip, COLORREF colour, const CString& name) const;
    double ValueAt(const SeasonPlot& plot, int y) const;
    const DayCurve& ComparisonCurve(int index) const;
    void DrawCrosshair() const;
    void DrawMainLegend() const;
    void DrawComparisonLegend() const;
    /// The curve's value on the day under the pointer, if that is in `area`.
    SeasonValue HoveredValue(const DayCurve& curve, SCHover::Area area) const;
    /// Takes its room from `rest`.
    void DrawLegendEntry(CRect& rest, int series, const CString& label, SeasonValue value) const;

    // SCPainterTable.cpp
    void DrawRowLabels() const;
    void DrawHeatTable() const;
    void DrawHeatLegend() const;
    void DrawReturnTip() const;

    // SCPainterStatistics.cpp
    void DrawStatistics() const;
    void DrawReturns(const MonthBars& month) const;
    void DrawAmplitudes(const MonthBars& month) const;
    void DrawBarAxes(const CRect& chart, const char* title) const;
    void DrawBarLabel(const CRect& chart, int y, const CString& text) const;
    void DrawBars(const MonthBars& month, COLORREF aboveZero, COLORREF others) const;
    void DrawFigures(int top, std::initializer_list<Figure> figures) const;

    static constexpr char kNoValue[] = "---";

    CDC& m_dc;
    const CUnitWnd& m_unit;
    const DrawKit& m_kit;
    const SCScene& m_scene;
    const SCSettings& m_settings = m_scene.settings;
    const SeasonStudy& m_study = m_scene.study;
    const SCLayout& m_layout = m_scene.layout;
    const SCView& m_view = m_scene.view;
    const SCPalette& m_palette = m_scene.palette;
};
