/*
 * Records drawn text by intercepting the DrawText, TextOut and ExtTextOut functions for as long as
 * a TextRecorder lives. The handlers work out where the text will lie from the DC's present font
 * and alignment, log it with its colour and font height, and then call the real function, so
 * painting goes on as usual. Take pumps messages and empties the log into a Painted, whose lookups
 * search backwards from the last text drawn.
 */
#include "support/PaintedText.h"

#include "support/Intercept.h"
#include "support/Pixels.h"
#include "support/Pump.h"
#include "support/Text.h"
#include "support/WindowSearch.h"

#include <gtest/gtest.h>

#include <utility>

namespace test
{
namespace
{

std::string ToText(const char* text, int length)
{
    // A negative length means that the text ends at its NUL.
    return !text ? "" : length < 0 ? std::string(text) : std::string(text, length);
}

std::string ToText(const wchar_t* text, int length)
{
    // Wide text is converted to GBK, so a test compares both kinds of call with the same strings.
    return !text ? "" : ToGbk(length < 0 ? std::wstring_view(text) : std::wstring_view(text, length));
}

/// Where DrawText puts the text inside `box`.
RECT PlaceInBox(HDC dc, const std::string& text, const RECT& box, UINT format)
{
    RECT rect = box;
    // DT_CALCRECT measures without drawing and fits the rectangle to the text. DT_MODIFYSTRING
    // must go, since the string passed is const. The vertical flags are applied by hand below.
    DrawTextA(dc, text.c_str(), -1, &rect, (format | DT_CALCRECT) & ~(DT_MODIFYSTRING | DT_VCENTER | DT_BOTTOM));
    const LONG spareX = box.right - rect.right;
    // DrawText honours vertical centring and bottom alignment only for a single line.
    const LONG spareY = (format & DT_SINGLELINE) ? box.bottom - rect.bottom : 0;
    // Shifts the measured rectangle by the room left over. Text 40 wide in a box from 0 to 100
    // leaves 60, so centred it lies from 30 to 70, and right-aligned from 60 to 100.
    OffsetRect(&rect,
               (format & DT_CENTER)  ? spareX / 2
               : (format & DT_RIGHT) ? spareX
                                     : 0,
               (format & DT_VCENTER)  ? spareY / 2
               : (format & DT_BOTTOM) ? spareY
                                      : 0);
    return rect;
}

/// Where TextOut puts the text, given the DC's alignment.
RECT PlaceAtPoint(HDC dc, const std::string& text, int x, int y)
{
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const UINT align = GetTextAlign(dc);
    // TA_CENTER (6) contains the bit of TA_RIGHT (2), and TA_BASELINE (24) that of TA_BOTTOM (8),
    // so the larger value is compared whole and first. Centred text 40 wide at x = 100 starts at
    // 80.
    x -= (align & TA_CENTER) == TA_CENTER ? size.cx / 2 : (align & TA_RIGHT) ? size.cx : 0;
    y -= (align & TA_BASELINE) == TA_BASELINE ? metrics.tmAscent : (align & TA_BOTTOM) ? size.cy : 0;
    return {x, y, x + size.cx, y + size.cy};
}

template <typename Predicate>
std::optional<PaintedText> FindLast(const std::vector<PaintedText>& items, Predicate matches)
{
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    return found == items.rend() ? std::nullopt : std::optional(*found);
}

struct TextLog
{
    void Record(HDC dc, const std::string& text, RECT rect)
    {
        if (text.empty())
            return;
        // A RECT is laid out as two POINTs, so one call converts both corners. This happens at
        // once because the mapping, font and colour may change before the next drawing.
        LPtoDP(dc, reinterpret_cast<POINT*>(&rect), 2);
        LOGFONTA font{};
        GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
        painted.items.push_back({text, rect, GetTextColor(dc), font.lfHeight});
    }

    /// A handler for the functions that take (dc, text, length, box, format, ...).
    auto InBox()
    {
        return [this](auto real, HDC dc, auto text, int length, RECT* box, UINT format, auto... rest) {
            // Calls with DT_CALCRECT only measure and draw nothing. The others are logged before
            // the real call, which may alter the box or the text.
            if (!(format & DT_CALCRECT))
                Record(dc, ToText(text, length), PlaceInBox(dc, ToText(text, length), *box, format));
            return real(dc, text, length, box, format, rest...);
        };
    }

    auto AtPoint()
    {
        return [this](auto real, HDC dc, int x, int y, auto text, int length) {
            Record(dc, ToText(text, length), PlaceAtPoint(dc, ToText(text, length), x, y));
            return real(dc, x, y, text, length);
        };
    }

    auto AtPointExtended()
    {
        return [this](auto real, HDC dc, int x, int y, UINT options, auto box, auto text, UINT length, auto spacing) {
            const std::string copy = ToText(text, static_cast<int>(length));
            Record(dc, copy, PlaceAtPoint(dc, copy, x, y));
            return real(dc, x, y, options, box, text, length, spacing);
        };
    }

    Painted painted;
};

} // namespace

// The log is in the base class, so it exists before the interceptions whose handlers point to it,
// and is destroyed after them.
struct TextRecorder::State : TextLog
{
    Interception<"DrawTextA", decltype(DrawTextA)> drawTextA{InBox()};
    Interception<"DrawTextW", decltype(DrawTextW)> drawTextW{InBox()};
    Interception<"DrawTextExA", decltype(DrawTextExA)> drawTextExA{InBox()};
    Interception<"TextOutA", decltype(TextOutA)> textOutA{AtPoint()};
    Interception<"TextOutW", decltype(TextOutW)> textOutW{AtPoint()};
    Interception<"ExtTextOutA", decltype(ExtTextOutA)> extTextOutA{AtPointExtended()};
    Interception<"ExtTextOutW", decltype(ExtTextOutW)> extTextOutW{AtPointExtended()};
};

std::vector<std::string> Painted::Strings() const
{
    std::vector<std::string> strings;
    for (const PaintedText& item : items)
        strings.push_back(item.text);
    return strings;
}

std::optional<PaintedText> Painted::Find(std::string_view text) const
{
    return FindLast(items, [&](const PaintedText& item) { return item.text == text; });
}

std::optional<PaintedText> Painted::FindPart(std::string_view part) const
{
    return FindLast(items, [&](const PaintedText& item) { return item.text.find(part) != std::string::npos; });
}

POINT Painted::PointOf(std::string_view text) const
{
    const std::optional<PaintedText> found = Find(text);
    EXPECT_TRUE(found) << text << " is not among " << testing::PrintToString(Strings());
    // After the recorded failure the test goes on with a point outside the client area.
    return found ? CenterOf(found->rect) : POINT{-1, -1};
}

TextRecorder::TextRecorder() : m_state(std::make_unique<State>()) {}

// Defined here, where State is complete, as the unique_ptr needs for deleting it.
TextRecorder::~TextRecorder() = default;

Painted TextRecorder::Take()
{
    Pump();
    return std::exchange(m_state->painted, {});
}

Painted PaintedTexts(HWND window)
{
    // Must exist before the repaint, or the texts would be drawn unrecorded.
    TextRecorder recorder;
    Repaint(window);
    return recorder.Take();
}

} // namespace test
