#pragma once

#include <vector>

/// Where the contract months lie across a plot, in pixels from its left edge.
///
/// With 100 pixels or more for each month, they are spread evenly and all are labelled. Otherwise there is a label
/// every 100 pixels, and the other months share the room between the labels.
struct MonthAxis
{
    MonthAxis() = default;
    MonthAxis(int monthCount, int width);

    std::vector<int> offsets;  ///< of each month
    std::vector<int> labelled; ///< indexes of `offsets`
    bool sparse = false;
};
