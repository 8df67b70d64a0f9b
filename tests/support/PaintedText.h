/// The texts that our code draws with DrawText, TextOut and ExtTextOut. Windows' own controls are not seen here: read
/// them with WindowSearch.h.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test
{

struct PaintedText
{
    std::string text;
    RECT rect; ///< Where the text itself lies, in pixels of the window or back buffer that it was drawn on.
    COLORREF color;
    int fontHeight;
};

/// Texts in the order of their drawing.
struct Painted
{
    std::vector<PaintedText> items;

    /// For matchers, which print them all on failure: `EXPECT_THAT(painted.Strings(), Contains("日线"))`.
    std::vector<std::string> Strings() const;

    /// The last one drawn that is, or that contains, the text.
    std::optional<PaintedText> Find(std::string_view text) const;
    std::optional<PaintedText> FindPart(std::string_view part) const;

    /// The middle of a text, to click on. Fails the test when it was not drawn.
    POINT PointOf(std::string_view text) const;
};

/// Records from its creation on. A chart that keeps its picture draws its texts only when that changes, so create the
/// recorder before the action, and call Take after it.
class TextRecorder
{
public:
    TextRecorder();
    ~TextRecorder();

    /// Lets pending paints happen, then hands over what was drawn since the last call.
    Painted Take();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// What the window and its children draw when they are made to repaint now.
Painted PaintedTexts(HWND window);

} // namespace test
