#pragma once

#include "framework/Geometry.h"
#include "support/Support.h"

#include <random>

inline constexpr char kSampleInfo[] = R"([{"data": [
    ["1", "最新", "10.25", "4", "2"], ["2", "涨幅", "+1.20%", "6", "3"], /* a comment */
    ["3", "S&P", "5 100", "1", "5"], ["4", "隐藏", "x", "9", "1"], ["5", "说明", "正常", "3", "1"]]}])";

class PopupTest : public test::DllTest
{
protected:
    std::string Write(std::string_view text) const
    {
        const std::string path = folders.home + "信息.json";
        test::WriteBytes(path, text);
        return path;
    }

    /// The popups and tips that show, or all of them; their settings dialogs have a title.
    static std::vector<HWND> Windows(bool hiddenToo = false)
    {
        std::vector<HWND> windows = test::TopLevelWindows();
        std::erase_if(windows, [=](HWND window) {
            return test::ClassOf(window) != test::kDialogClass || !test::TextOf(window).empty() ||
                   !(hiddenToo || IsWindowVisible(window));
        });
        return windows;
    }

    /// Waits for the window manager, which takes a new window over in its own time.
    static HWND Settled(HWND window)
    {
        EXPECT_TRUE(test::PumpUntil(
            [=] { return test::CaptureScreen(window).At(25, 25) == test::Capture(window).At(25, 25); }));
        return window;
    }

    static CRect OnScreen(HWND window) { return test::RectIn(window, nullptr); }
};

/// `text` with a few bytes replaced, inserted or removed, mostly by those of `syntax`, or with its end cut off.
inline std::string Mutated(std::string text, std::string_view syntax, std::mt19937& random)
{
    for (int edits = 1 + random() % 4; edits > 0 && !text.empty(); --edits)
    {
        const std::size_t at = random() % text.size();
        const char byte = random() % 3 ? syntax[random() % syntax.size()] : static_cast<char>(random());
        switch (random() % 7)
        {
        case 0:
            text.resize(at);
            break;
        case 1:
            text.erase(at, 1 + random() % 8);
            break;
        case 2:
            text.insert(at, 1 + random() % 1500, byte);
            break;
        default:
            text[at] = byte;
        }
    }
    return text;
}
