/*
 * Reads the rows of an info file out of JSON, either all of them for display or the value of a
 * single label. Both ways go through Parse, which checks the outer shape and notes whether the
 * reader reached the end. TextOf then reads single items and turns whatever is missing or of
 * another kind into the empty text.
 */
#include "InfoFile.h"

#include "JsonText.h"

namespace
{
enum Item : Json::ArrayIndex
{
    kLabel = 1,
    kValue,
    kType,
    kColourClass,
};

struct Document
{
    Json::Value rows;
    /// False when the reader gave up part-way; `rows` is then what it had read.
    bool whole;
};

std::optional<Document> Parse(std::string_view text)
{
    std::optional<JsonReading> reading = ReadJson(text);
    if (!reading)
        return std::nullopt;
    Json::Value& root = reading->root;
    if (!root.isArray() || !root[0].isObject() || !root[0].isMember("data"))
        return std::nullopt;
    Json::Value& rows = root[0]["data"];
    // A null "data" counts as a list without rows, but only in a whole text. In a damaged one it
    // may stand for a list that was never read.
    if (!rows.isArray() && !(reading->whole && rows.isNull()))
        return std::nullopt;
    return Document{std::move(rows), reading->whole};
}

const char* TextOf(const Json::Value& row, Item item)
{
    return row.isArray() && row[item].isString() ? row[item].asCString() : "";
}

bool IsWhiteSpace(char byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}
} // namespace

std::optional<std::vector<InfoRow>> ParseInfoRows(std::string_view text)
{
    const std::optional<Document> document = Parse(text);
    if (!document)
        return std::nullopt;
    std::vector<InfoRow> rows;
    rows.reserve(document->rows.size());
    // A row that is no array still gives an entry, with type '\0'. For the type and the colour the
    // first byte counts, so "12" reads as '1'.
    for (const Json::Value& row : document->rows)
        rows.push_back(
            {TextOf(row, kLabel), TextOf(row, kValue), InfoRowType{*TextOf(row, kType)}, *TextOf(row, kColourClass)});
    return rows;
}

std::optional<CString> LookUpInfoValue(std::string text, std::string_view key)
{
    // No byte of a GBK character is hit, since the second byte is 0x40 or higher. The key isn't
    // stripped, so a key with a space in it matches nothing.
    std::erase_if(text, [](char byte) { return IsWhiteSpace(byte); });
    const std::optional<Document> document = Parse(text);
    if (!document)
        return std::nullopt;
    for (const Json::Value& row : document->rows)
    {
        if (row.isArray() && TextOf(row, kLabel) == key)
            return document->whole || row[kValue].isString() ? std::optional<CString>(TextOf(row, kValue))
                                                             : std::nullopt;
    }
    // When the text is damaged, the label might have come after the damage, so its absence proves
    // nothing.
    return document->whole ? std::optional(CString()) : std::nullopt;
}
