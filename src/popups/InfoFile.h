#pragma once

#include "framework/String.h"

#include <optional>

/// \file
/// An info file is JSON in GBK, read byte for byte: `[{"data": [[id, label, value, type, colour], ...]}]`.
/// An item that is missing or is no string reads as the empty text.

/// Where a row goes. Rows of any other type are not shown.
enum class InfoRowType : char
{
    OneLine = '1',
    UpToTwoLines = '2',
    UpToFourLines = '3',
    LeftHalf = '4',
    /// This one and the next share the line of a left half that comes directly before.
    RightHalf = '5',
    /// No label, and the value aligned to the right.
    RightValue = '6',
};

struct InfoRow
{
    CString label;
    CString value;
    InfoRowType type{};
    /// '2' to '5' are the accents; anything else is the ordinary colour of a value.
    char colourClass = 0;
};

/// Empty when the text is no info file. Of a damaged one, the rows before the damage.
std::optional<std::vector<InfoRow>> ParseInfoRows(std::string_view text);

/// The value of the first row with the label `key`, or the empty text. All white space is dropped first, also inside
/// strings. Empty when the text is no info file, or is damaged before the end of that value.
std::optional<CString> LookUpInfoValue(std::string text, std::string_view key);
