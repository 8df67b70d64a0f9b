/*
 * Parses with comments dropped, and turns the reader's exception into an empty optional, keeping
 * partial results otherwise.
 */
#include "JsonText.h"

#include <json/reader.h>

std::optional<JsonReading> ReadJson(std::string_view text)
{
    try
    {
        JsonReading reading;
        reading.whole = Json::Reader().parse(text.data(), text.data() + text.size(), reading.root, false);
        return reading;
    }
    catch (const Json::Exception&)
    {
        return std::nullopt;
    }
}
