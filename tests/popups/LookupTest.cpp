#include "PopupTest.h"

namespace
{
constexpr char kUntouched = '#';

class Lookup : public PopupTest
{
protected:
    /// Empty for the answer 0. Also checks that the buffer is written exactly as far as it may be.
    std::optional<std::string> Get(const char* key, const std::string& path)
    {
        std::string buffer(kSubJsonStrSize + 8, kUntouched);
        const int answer = dll->QVN_GetSubJsonStr(key, path.c_str(), buffer.data());
        std::string expected = answer ? buffer.c_str() : "";
        const std::string value = expected;
        expected.resize(answer ? kSubJsonStrSize : 0);
        expected.resize(buffer.size(), kUntouched);
        EXPECT_EQ(buffer, expected);
        return answer ? std::optional(value) : std::nullopt;
    }
};

TEST_F(Lookup, AnswersByLabelOrRefusesTheFile)
{
    const auto rows = [](const std::string& text) { return R"([{"data":[)" + text + "]}]"; };
    const std::string whole(1021, 'x');
    const struct
    {
        std::string file;
        const char* key;
        std::optional<std::string> answer;
    } cases[] = {
        {kSampleInfo, "涨幅", "+1.20%"},
        {kSampleInfo, "S&P", "5100"},
        {kSampleInfo, "s&p", ""},
        {rows(R"(["","a b","1"],["","ab","2"])"), "ab", "1"},
        {rows(R"(["","a",")" + whole + R"(yz"])"), "a", whole + "y"},
        {rows(R"(["","a",")" + whole + R"(中"])"), "a", whole},
        {rows(R"(7,{"a":1},"a",[0,["a"]],["","a",5])"), "a", ""},
        {R"([{"data":null}])", "a", ""},

        {" \r\n", "a", {}},
        {R"({"data":[]})", "a", {}},
        {R"([{"rows":[]}])", "a", {}},
        {R"([[1]])", "a", {}},
        {R"([{"data":"a"}])", "a", {}},
        {R"([{"data":)" + std::string(100000, '['), "a", {}},

        {R"([{"data":[["","a","12"],["","b","3)", "a", "12"},
        {R"([{"data":[["","a","12"],["","b","3)", "b", {}},
        {R"([{"data":[["","a","12"],)", "c", {}},
    };
    for (const auto& [file, key, answer] : cases)
        EXPECT_EQ(Get(key, Write(file)), answer) << key << " in " << file.substr(0, 80);
    EXPECT_FALSE(Get("a", folders.home + "missing.json"));
    EXPECT_FALSE(Get(nullptr, Write(kSampleInfo)));
}

TEST_F(Lookup, DamagedFilesHarmNeitherTheLookupNorThePopup)
{
    std::mt19937 random(1);
    for (int round = 0; round < 3000 && !HasFailure(); ++round)
    {
        const std::string path = Write(Mutated(kSampleInfo, R"([]{}",:\/*u123456%)", random));
        Get("说明", path);
        dll->QVN_INFPutFile(0, 1, "标题", path.c_str(), 0, 1);
    }
}
} // namespace
