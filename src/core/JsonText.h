#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

/// What the reader made of a text.
struct JsonReading
{
    Json::Value root;
    /// False when the reader gave up part-way; `root` is then what it had read by then.
    bool whole = false;
};

/// Null for a text nested too deeply for the reader; otherwise whatever it could read.
std::optional<JsonReading> ReadJson(std::string_view text);
