/*
 * Names the keys that hold a start and an end date.
 */
#pragma once

#include "UnitSettings.h"

inline constexpr DateKeys kStartKeys{"syear", "smonth", "sday"};
inline constexpr DateKeys kEndKeys{"eyear", "emonth", "eday"};
