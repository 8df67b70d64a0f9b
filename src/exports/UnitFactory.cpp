#include "UnitFactory.h"

#include "VSUnit.h"
#include "regression/HGUnit.h"
#include "volatility/HVUnit.h"

WindowPtr<CUnitWnd> MakeUnit(UnitType type)
{
    switch (type)
    {
    case UnitType::Regression:
        return MakeWindow<HGUnit>();
    case UnitType::CounterClockwise:
        return MakeWindow<CUnitWnd>();
    case UnitType::Volatility:
        return MakeWindow<HVUnit>();
    case UnitType::TermCurve:
        return MakeWindow<CUnitWnd>();
    case UnitType::Seasonal:
        return MakeWindow<CUnitWnd>();
    case UnitType::OptionVolatility:
        return MakeWindow<VSUnit>();
    case UnitType::Correlation:
    default:
        return MakeWindow<CUnitWnd>();
    }
}
