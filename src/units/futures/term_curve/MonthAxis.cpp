/*
 * Spreads contract months over a width in whole pixels and chooses which of them get a label.
 */
#include "term_curve/MonthAxis.h"

#include <algorithm>

namespace
{
constexpr int kLabelPitch = 100;
} // namespace

MonthAxis::MonthAxis(int monthCount, int width) : sparse(width >= kLabelPitch && monthCount - 1 > width / kLabelPitch)
{
    if (!sparse)
    {
        for (int month = 0; month < monthCount; ++month)
        {
            // The `std::max` keeps a single month from dividing by zero.
            offsets.push_back(month * width / std::max(monthCount - 1, 1));
            labelled.push_back(month);
        }
        return;
    }

    // For 12 months on 450 pixels there are 4 stretches: labels fall on months 0, 3, 6, 9 and 11,
    // at 0, 100, 200, 300 and 400 pixels.
    const int stretches = width / kLabelPitch;
    for (int k = 0; k <= stretches; ++k)
        labelled.push_back(std::min(k * monthCount / stretches, monthCount - 1));
    for (int k = 0; k < stretches; ++k)
    {
        const int months = labelled[k + 1] - labelled[k];
        for (int j = 0; j < months; ++j)
            offsets.push_back(k * kLabelPitch + j * kLabelPitch / months);
    }
    // Each stretch leaves its end to the next one, so the last month is still to be added.
    offsets.push_back(stretches * kLabelPitch);
}
