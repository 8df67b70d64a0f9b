#include "services/Scheme.h"

namespace qvnhost
{
namespace
{

constexpr SchemeFont kTextFont = {"微软雅黑", 18};
constexpr SchemeFont kChartFont = {"微软雅黑", 16};

constexpr Scheme kDark = {
    {
        RGB(0, 0, 0),       // background
        RGB(24, 26, 31),    // panel
        RGB(220, 220, 220), // text
        RGB(72, 76, 84),    // grid
        RGB(144, 150, 160), // dim text
        RGB(255, 72, 72),   // rise
        RGB(64, 224, 224),  // fall
        RGB(64, 220, 96),   // gain
        RGB(255, 255, 255), // unchanged
        RGB(240, 200, 80),  // trend line
        RGB(255, 232, 64),  // highlight
    },
    {kTextFont, kChartFont, kChartFont},
};

constexpr Scheme kLight = {
    {
        RGB(255, 255, 255), // background
        RGB(243, 244, 247), // panel
        RGB(32, 32, 32),    // text
        RGB(200, 204, 212), // grid
        RGB(104, 110, 120), // dim text
        RGB(216, 32, 32),   // rise
        RGB(0, 136, 72),    // fall
        RGB(0, 152, 0),     // gain
        RGB(0, 0, 0),       // unchanged
        RGB(32, 96, 208),   // trend line
        RGB(192, 112, 0),   // highlight
    },
    {kTextFont, kChartFont, kChartFont},
};

} // namespace

const Scheme& DarkScheme()
{
    return kDark;
}

const Scheme& LightScheme()
{
    return kLight;
}

} // namespace qvnhost
