#pragma once

#include "framework/String.h"

/// So many decimals. A value that rounds to zero shows no sign, as a scale that passes zero would else read -0.00.
inline CString FormatFixed(double value, int decimals)
{
    const CString text = FormatText("%.*f", decimals, value);
    return text.StartsWith("-") && text.FindOneOf("123456789") < 0 ? text.Mid(1) : text;
}
