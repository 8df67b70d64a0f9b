/*
 * Times a lookup in a 10,000-row JSON file against jsoncpp parsing the same text, and holds the
 * largest bitmap created for a popup over that file against the part of it that fits on the
 * screen. The fixture builds the text in memory and writes it to disk before either case starts.
 */
#include "support/Bench.h"

#include <json/json.h>

namespace
{
constexpr int kRows = 10000;

class PopupBench : public test::DllTest
{
protected:
    PopupBench()
    {
        // The last row ends in "]}]" instead of a comma, which closes the data array, the object
        // and the outer array opened in `text`.
        for (int row = 1; row <= kRows; ++row)
            text +=
                R"(["0", "项目)" + std::to_string(row) + R"(", "12.34%", "1", "2"])" + (row < kRows ? ",\r\n" : "]}]");
        test::WriteBytes(path, text);
    }

    std::string text = R"([{"data": [)";
    const std::string path = folders.home + "rows.json";
};

TEST_F(PopupBench, Lookup)
{
    char value[kSubJsonStrSize] = "";
    const auto lookUp = [&] { dll->QVN_GetSubJsonStr("项目10000", path.c_str(), value); };
    const auto parse = [&] {
        Json::Value root;
        bench::Keep(Json::Reader().parse(text, root));
    };
    bench::Compare("look up the last of 10,000 rows / jsoncpp parsing them", 1.5, lookUp, parse);
    // Without this check a lookup that failed early would pass for a fast one.
    EXPECT_STREQ(value, "12.34%");
}

TEST_F(PopupBench, Paint)
{
    double largest = 0;
    const auto log = QVN_INTERCEPT(CreateCompatibleBitmap, [&](auto real, HDC dc, int width, int height) {
        // Starting with 1.0 makes the product a double, so a very tall bitmap can't overflow an
        // int.
        largest = std::max(largest, 1.0 * width * height);
        return real(dc, width, height);
    });
    ASSERT_EQ(dll->QVN_INFPutFile(0, 1, "标题", path.c_str(), 0, 1), 1);
    test::Pump();
    // With no bitmap seen, the figure would be 0 and the limit would count as met.
    ASSERT_GT(largest, 0);

    // At 4 bytes a pixel a megabyte holds 262,144 pixels, so 337 x 1080 on the screen comes to
    // about 1.39 MB.
    constexpr double kPixelsAMegabyte = (1 << 20) / 4;
    constexpr int kPopupWidth = 337;
    const double onScreen = kPopupWidth * GetSystemMetrics(SM_CYVIRTUALSCREEN);
    bench::Limit("back buffer of a 10,000-row popup / its part on the screen", largest / kPixelsAMegabyte,
                 onScreen / kPixelsAMegabyte, "MB");
}
} // namespace
