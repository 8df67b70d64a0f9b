#include "assistant/VopRequests.h"

#include <gmock/gmock.h>

using namespace vop;

namespace
{
/// Its second byte is a backslash.
constexpr char kBackslashCharacter[] = "誠";

std::string Text(const CString& text)
{
    return std::string(text.View());
}
} // namespace

TEST(Requests, KeepTheServicesOrderAndEscapeWhatTheServiceSent)
{
    EXPECT_EQ(Text(StockSelectRequest(CleanQuestion(R"(a'b"c\d:e)") + kBackslashCharacter, "JJ")),
              std::string(R"([{"message":"abcde)") + kBackslashCharacter + R"(","RANG":"JJ","forward":"1"}])");
    EXPECT_EQ(Text(CheckDeleteRequest("id\"7\\\n")), R"([{"nlpse_id":"id\"7\\\u000a","op_flag":1,"forward":"1"}])");
    EXPECT_EQ(Text(QueryRequest("42", "ZS")),
              R"([{"nlpse_id":"42"," POS":0,"COUNT":700,"op_flag":1,"forward":"1","RANG":"ZS","source":"2"}])");
    EXPECT_EQ(Text(RangeOfKind(0)), "AG");
    EXPECT_EQ(Text(RangeOfKind(1)), "JJ");
    EXPECT_EQ(Text(RangeOfKind(2)), "ZS");
    EXPECT_EQ(Text(RangeOfKind(5)), "AG");
    EXPECT_EQ(Text(RangeOfKind(-1)), "AG");
}

TEST(Requests, CutALongValueBetweenCharactersAndEscapes)
{
    std::string question;
    for (int i = 0; i < 700; ++i)
        question += kBackslashCharacter;
    const std::string request = Text(StockSelectRequest(CString(question), "AG"));
    EXPECT_LE(request.size(), static_cast<std::size_t>(kMaxRequestLength));
    EXPECT_GT(request.size(), static_cast<std::size_t>(kMaxRequestLength) - 2);
    EXPECT_TRUE(request.ends_with(R"(","RANG":"AG","forward":"1"}])"));
    const std::size_t start = std::string(R"([{"message":")").size();
    const std::size_t kept = request.size() - start - std::string(R"(","RANG":"AG","forward":"1"}])").size();
    EXPECT_EQ(kept % 2, 0u) << "a character was cut in two";

    // An escape is never cut: a request of backslashes ends with whole pairs.
    const std::string id = Text(CheckDeleteRequest(CString(std::string(2000, '\\'))));
    EXPECT_LE(id.size(), static_cast<std::size_t>(kMaxRequestLength));
    const std::size_t slashes = id.find_first_not_of('\\', std::string(R"([{"nlpse_id":")").size());
    EXPECT_EQ((slashes - std::string(R"([{"nlpse_id":")").size()) % 2, 0u);
}

TEST(Requests, RepliesAreCheckedBeforeTheyAreRead)
{
    struct Case
    {
        std::string reply;
        std::optional<int> status;
        std::string payload;
    };
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const Case cases[] = {
        {R"([[0],[],[],["id-1"]])", 0, "id-1"},
        {R"([[99812]])", 99812, ""},
        {std::string(R"([[0],["名)") + kBackslashCharacter + R"("],[],["值)" + kBackslashCharacter + R"("]])", 0,
         std::string("值") + kBackslashCharacter},
        {"not json", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"[]", std::nullopt, ""},
        {"{}", std::nullopt, ""},
        {R"([["0"],[],[],[7]])", std::nullopt, ""},
        {R"([0,1,2,3])", std::nullopt, ""},
        {R"([[0.5],[],[],[{}]])", std::nullopt, ""},
        {R"([[0],[],[],"id"])", 0, ""},
        {deep, std::nullopt, ""},
    };
    for (const Case& test : cases)
    {
        const Reply reply = ParseReply(test.reply);
        EXPECT_EQ(reply.status, test.status) << test.reply.substr(0, 40);
        EXPECT_EQ(Text(reply.payload), test.payload) << test.reply.substr(0, 40);
    }

    EXPECT_EQ(Text(RangeOfPayload(R"({"RANG":"ZS","x":1})")), "ZS");
    for (const char* payload : {R"({"RANG":5})", R"(["RANG"])", "RANG", "", R"({"rang":"ZS"})"})
        EXPECT_EQ(Text(RangeOfPayload(payload)), "") << payload;
}
