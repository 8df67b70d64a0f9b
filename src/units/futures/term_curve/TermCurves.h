#pragma once

#include "Instrument.h"
#include "SeriesRange.h"

struct CurvePoint
{
    CString code;
    float price;

    /// The contract month as yymm: the last four characters of the code.
    int Month() const;
};

/// The prices of a variety's contracts on one date, in the order of the contract table.
struct TermCurve
{
    int index; ///< of the look-back date or in the custom list; it chooses the colour
    BarDate date;
    std::vector<CurvePoint> points;
};

/// The shown curves, and the extent of the two axes that they share.
struct TermCurves
{
    TermCurves() = default;
    explicit TermCurves(std::vector<TermCurve> shown);

    bool HasData() const { return !months.empty(); }
    int MonthIndexOf(const CurvePoint& point) const;
    /// Tab-separated: a column for each curve, and a row for each contract in the order of the codes.
    CString ToTable() const;

    std::vector<TermCurve> curves;
    std::vector<int> months; ///< yymm, ascending
    SeriesRange prices;
};
