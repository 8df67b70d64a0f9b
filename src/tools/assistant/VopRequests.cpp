#include "assistant/VopRequests.h"

#include "JsonText.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace vop
{
namespace
{
constexpr char kRangeShares[] = "AG";
constexpr std::array<const char*, 3> kRangesOfKind = {kRangeShares, "JJ", "ZS"};
constexpr char kRangeKey[] = "RANG";

constexpr Json::ArrayIndex kStatusItem = 0;
constexpr Json::ArrayIndex kPayloadItem = 3;

/// The JSON form of one character of a string's content.
std::string EscapedCharacter(std::string_view character)
{
    if (character.size() > 1)
        return std::string(character);
    const auto byte = static_cast<unsigned char>(character.front());
    if (byte == '"' || byte == '\\')
        return {'\\', static_cast<char>(byte)};
    if (byte < 0x20)
    {
        std::array<char, 8> escape{};
        std::snprintf(escape.data(), escape.size(), "\\u%04x", byte);
        return escape.data();
    }
    return std::string(character);
}

/// A JSON string of the value, escaped, whose characters are dropped from the end until it has at most `room` bytes.
std::string Quoted(std::string_view value, std::size_t& room)
{
    std::string quoted = "\"";
    for (std::size_t at = 0; at < value.size();)
    {
        const std::size_t length = gbk::CharLength(value, at);
        const std::string piece = EscapedCharacter(value.substr(at, length));
        if (piece.size() > room)
            break;
        quoted += piece;
        room -= piece.size();
        at += length;
    }
    return quoted + '"';
}

/// Pieces of a request: fixed JSON text, or a string value that is cut to what the fixed text leaves.
struct Piece
{
    std::string_view text;
    bool isValue = false;
};

/// The values at the end are the short codes: they keep their room, and a long value before them is cut.
CString Compose(std::initializer_list<Piece> pieces)
{
    std::size_t fixed = 0;
    for (const Piece& piece : pieces)
        fixed += piece.isValue ? 2 : piece.text.size();
    std::size_t room = kMaxRequestLength > static_cast<int>(fixed) ? kMaxRequestLength - fixed : 0;
    std::vector<std::string> parts(pieces.size());
    for (std::size_t i = pieces.size(); i-- > 0;)
    {
        const Piece& piece = pieces.begin()[i];
        parts[i] = piece.isValue ? Quoted(piece.text, room) : std::string(piece.text);
    }
    std::string request;
    for (const std::string& part : parts)
        request += part;
    return CString(std::move(request));
}

Piece Value(const CString& text)
{
    return {text.View(), true};
}
} // namespace

CString RangeOfKind(int kind)
{
    return kind >= 0 && kind < std::ssize(kRangesOfKind) ? kRangesOfKind[kind] : kRangeShares;
}

CString CleanQuestion(const CString& question)
{
    CString clean = question;
    for (const char removed : {'\'', '"', '\\', ':'})
        clean.Remove(removed);
    return clean;
}

CString StockSelectRequest(const CString& question, const CString& range)
{
    return Compose({{R"([{"message":)"}, Value(question), {R"(,"RANG":)"}, Value(range), {R"(,"forward":"1"}])"}});
}

CString CheckDeleteRequest(const CString& requestId)
{
    return Compose({{R"([{"nlpse_id":)"}, Value(requestId), {R"(,"op_flag":1,"forward":"1"}])"}});
}

CString QueryRequest(const CString& requestId, const CString& serverRange)
{
    // The blank that starts " POS" belongs to the key.
    return Compose({{R"([{"nlpse_id":)"},
                    Value(requestId),
                    {R"(," POS":0,"COUNT":700,"op_flag":1,"forward":"1","RANG":)"},
                    Value(serverRange),
                    {R"(,"source":"2"}])"}});
}

namespace
{
/// A text of the reply, back in GBK.
CString TextOf(const Json::Value& value)
{
    return CString(gbk::FromUtf8(value.asString()));
}

/// Null unless the text is JSON; a text nested too deeply is none. The reply is GBK, whose second bytes can look like
/// a backslash to a parser, so it reads the text in UTF-8.
std::optional<Json::Value> Parse(std::string_view text)
{
    std::optional<JsonReading> reading = ReadJson(gbk::ToUtf8(text));
    if (!reading || !reading->whole)
        return std::nullopt;
    return std::move(reading->root);
}

/// Item [outer][0], or null when either level is missing or no array.
const Json::Value* FirstOf(const Json::Value& root, Json::ArrayIndex outer)
{
    if (!root.isArray() || root.size() <= outer)
        return nullptr;
    const Json::Value& inner = root[outer];
    if (!inner.isArray() || inner.empty())
        return nullptr;
    return &inner[0];
}
} // namespace

Reply ParseReply(std::string_view text)
{
    Reply reply;
    const std::optional<Json::Value> root = Parse(text);
    if (!root)
        return reply;
    if (const Json::Value* status = FirstOf(*root, kStatusItem); status && status->isInt())
        reply.status = status->asInt();
    if (const Json::Value* payload = FirstOf(*root, kPayloadItem); payload && payload->isString())
        reply.payload = TextOf(*payload);
    return reply;
}

CString RangeOfPayload(const CString& payload)
{
    const std::optional<Json::Value> root = Parse(payload.View());
    if (!root || !root->isObject())
        return {};
    const Json::Value& range = std::as_const(*root)[kRangeKey];
    return range.isString() ? TextOf(range) : CString();
}
} // namespace vop
