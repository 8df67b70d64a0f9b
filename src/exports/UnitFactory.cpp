/*
 * Maps the host's unit type to the class that implements it.
 */
#include "UnitFactory.h"

#include "VSUnit.h"
#include "correlation/XGXUnit.h"
#include "counter_clockwise/PUCUUnit.h"
#include "regression/HGUnit.h"
#include "seasonal/SCUnit.h"
#include "term_curve/PCUnit.h"
#include "volatility/HVUnit.h"

// Only the object is made here. The caller still has to set its key and, for a pair, its
// instruments before creating the window.
WindowPtr<CUnitWnd> MakeUnit(UnitType type)
{
    switch (type)
    {
    case UnitType::Regression:
        return MakeWindow<HGUnit>();
    case UnitType::CounterClockwise:
        return MakeWindow<PUCUUnit>();
    case UnitType::Volatility:
        return MakeWindow<HVUnit>();
    case UnitType::TermCurve:
        return MakeWindow<PCUnit>();
    case UnitType::Seasonal:
        return MakeWindow<SCUnit>();
    case UnitType::OptionVolatility:
        return MakeWindow<VSUnit>();
    case UnitType::Correlation:
    // Shares the last case, so an unknown number still yields a unit.
    default:
        return MakeWindow<CXGXUnit>();
    }
}
