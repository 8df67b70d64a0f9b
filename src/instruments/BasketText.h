/// A basket as text: a line "market,code,weight" for each constituent.
#pragma once

#include "Basket.h"

#include <optional>

CString FormatBasket(const Basket& basket);

/// Leaves out repeated and incomplete lines and those that the host does not know. A weight that is missing or too
/// small is 1; one that still reads as it does for `shown` keeps all its digits. Empty when a weight is not finite.
std::optional<Basket> ParseBasket(CString text, const Basket& shown);
