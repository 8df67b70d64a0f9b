/*
 * Derives the shared month and price axes from the shown curves, and writes the same points as a
 * text table. The months are computed once, on construction, so the curves must not be changed
 * afterwards without building a new object.
 */
#include "term_curve/TermCurves.h"

#include "framework/Number.h"
#include "term_curve/CurveDates.h"

#include <map>
#include <set>

int CurvePoint::Month() const
{
    return LeadingInt(code.Right(4));
}

TermCurves::TermCurves(std::vector<TermCurve> shown) : curves(std::move(shown))
{
    // The set drops repeated months and sorts the rest, which the binary search in MonthIndexOf
    // depends on.
    std::set<int> present;
    std::vector<float> values;
    for (const TermCurve& curve : curves)
    {
        for (const CurvePoint& point : curve.points)
        {
            present.insert(point.Month());
            values.push_back(point.price);
        }
    }
    months.assign(present.begin(), present.end());
    prices = SeriesRange::Of(values);
}

int TermCurves::MonthIndexOf(const CurvePoint& point) const
{
    return static_cast<int>(std::ranges::lower_bound(months, point.Month()) - months.begin());
}

CString TermCurves::ToTable() const
{
    CString table = "合约代码";
    std::map<CString, CStringArray> rows;
    for (std::size_t column = 0; column < curves.size(); ++column)
    {
        table += "\t" + FormatCompactDate(curves[column].date);
        // A new row starts with an empty cell for each curve, so the columns stay aligned: a
        // contract priced 5 on just the second of two dates reads code, tab, tab, 5.00.
        for (const CurvePoint& point : curves[column].points)
            rows.try_emplace(point.code, curves.size()).first->second[column] = FormatText("%.2f", point.price);
    }
    table += "\r\n";

    for (const auto& [code, cells] : rows)
    {
        table += code;
        for (const CString& cell : cells)
            table += "\t" + cell;
        table += "\r\n";
    }
    return table;
}
