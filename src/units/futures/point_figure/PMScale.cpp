/*
 * Converts between prices and box indexes, either with one fixed box or with the traditional table
 * of bands. The offsets let both directions use one continuous numbering, so columns can step
 * across a band limit by adding or subtracting 1.
 */
#include "point_figure/PMScale.h"

#include "framework/Number.h"

namespace
{
constexpr int kIndexLimit = 1 << 28;

/// Within a band, index = ceil(price / box) + offset; the offsets number the boxes without a gap.
struct Band
{
    float highestPrice;
    float box;
    // For example, 0.25 ends the first band at index 4, and 0.375 in the next gives 3 + 2 = 5.
    int offset;
};

// clang-format off
constexpr Band kBands[] = {
    {0.25f, 0.0625f, 0},
    {1,     0.125f,  2},
    {5,     0.25f,   6},
    {20,    0.5f,    16},
    {100,   1,       36},
    {200,   2,       86},
    {500,   4,       136},
    {1000,  5,       161},
    {25000, 50,      341},
    {std::numeric_limits<float>::infinity(), 500, 791},
};
// clang-format on

/// The lowest band that `reaches` far enough, or else the open one at the top.
template <class Test>
const Band& FindBand(Test reaches)
{
    // The last band is left out of the search, so a test that none of the others passes yields it.
    return *std::find_if(std::begin(kBands), std::end(kBands) - 1, reaches);
}

const Band& BandOfPrice(float price)
{
    return FindBand([price](const Band& band) { return price <= band.highestPrice; });
}

double PriceInBand(const Band& band, int index)
{
    return (index - band.offset) * double{band.box};
}
} // namespace

int CountDecimals(double value)
{
    const CString text = FormatText("%.5f", value);
    const int point = text.Find('.');
    // 0.0625 prints as 0.06250, whose last digit other than 0 stands 4 after the point. For a
    // whole number the point itself is found, giving 0.
    return point < 0 ? 0 : static_cast<int>(text.View().find_last_not_of('0')) - point;
}

CString FormatWithDecimals(double value, int decimals)
{
    return FormatText("%.*f", decimals >= 0 && decimals < kMaxBoxDecimals ? decimals : kMaxBoxDecimals, value);
}

double TraditionalBoxSize(float price)
{
    return BandOfPrice(price).box;
}

PMScale::PMScale(double box) : m_box(FiniteOrZero(box) > 0 ? box : kSmallestBox) {}

int PMScale::PriceToBoxIndex(float price) const
{
    if (m_box)
        return SaturateToInt(std::ceil(price / *m_box), kIndexLimit);
    const Band& band = BandOfPrice(price);
    return SaturateToInt(std::ceil(price / band.box), kIndexLimit) + band.offset;
}

double PMScale::BoxIndexToPrice(int index) const
{
    if (m_box)
        return index * *m_box;
    // Tries the index in each band from the lowest. Index 11 would be 0.6875 and then 1.125, both
    // past their band's limit, and the third band gives 1.25.
    const auto holdsIndex = [index](const Band& band) { return PriceInBand(band, index) <= band.highestPrice; };
    return PriceInBand(FindBand(holdsIndex), index);
}

CString PMScale::FormatBoxPrice(int index, int mostDecimals) const
{
    const double price = BoxIndexToPrice(index);
    return FormatWithDecimals(price, std::min(CountDecimals(m_box.value_or(price)), mostDecimals));
}
