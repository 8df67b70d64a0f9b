#pragma once

#include "framework/Number.h"
#include "framework/String.h"

#include <cstdlib>
#include <type_traits>

/// A row's properties are stored as texts; real numbers keep five decimals.
template <class Value>
CString ToPropertyText(const Value& value)
{
    if constexpr (std::is_floating_point_v<Value>)
        return FormatText("%.5f", value);
    else if constexpr (std::is_integral_v<Value>)
        return std::to_string(value);
    else
        return value;
}

template <class Value>
Value FromPropertyText(const CString& text, Value whenEmpty)
{
    if (text.IsEmpty())
        return whenEmpty;
    if constexpr (std::is_floating_point_v<Value>)
        return static_cast<Value>(LeadingDouble(text));
    else if constexpr (std::is_integral_v<Value>)
        return static_cast<Value>(_atoi64(text));
    else
        return text;
}
