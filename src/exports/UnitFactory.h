#pragma once

#include "UnitWnd.h"

/// A unit without a window. An unknown type gives the correlation matrix.
WindowPtr<CUnitWnd> MakeUnit(UnitType type);
