/*
 * Turns the markup of a tip into coloured runs, places their lines, and works out the outline
 * around them. The steps build on each other: ParseTipMarkup gives the runs, LayOutTipText their
 * offsets and total size, and TipShape::Around the window, body and pointer for that size.
 * TextRect, ButtonRect and CloseBox derive from the body, so they need the same text size that the
 * shape was made with. All sizes are plain pixels.
 */
#include "TipLayout.h"

#include "Utilities.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr char kDefaultCode = '0';
constexpr int kOpeningTagLength = 3;
constexpr int kLineHeight = 20;
constexpr int kPadding = 10;
/// The side of the close box, and the height of the button.
constexpr int kControlSize = 20;
constexpr int kPointerLength = 10;
constexpr int kPointerHalfBase = 5;
// Keeps every corner of the pointer within the range of a short: 32762 + 5 = 32767.
constexpr int kFarthestOffset = std::numeric_limits<short>::max() - kPointerHalfBase;
} // namespace

std::vector<TipSegment> ParseTipMarkup(const CString& markup)
{
    int open = markup.Find('<');
    if (open < 0)
        return {{kDefaultCode, markup}};

    std::vector<TipSegment> runs;
    while (open >= 0)
    {
        // Any next '<' ends the run. In "<1>ab</1><2>c</2>" the first run opens at 0 and ends at
        // 5, so its text is the 2 bytes from 3; the search for the next run finds 9. Without a
        // further '<' the run keeps its code but gets no text.
        const int close = markup.Find('<', open + 1);
        const int start = open + kOpeningTagLength;
        // After a '<' at the very end, the code is the terminator.
        runs.push_back({markup.GetString()[open + 1], close > start ? markup.Mid(start, close - start) : CString()});
        open = close < 0 ? close : markup.Find('<', close + 1);
    }
    return runs;
}

TipText LayOutTipText(std::span<const TipSegment> runs, const TextWidth& widthOf)
{
    TipText text;
    CPoint pen;
    for (const TipSegment& run : runs)
    {
        CStringArray lines;
        SplitString(run.text, lines, "\n", false);
        // If "ab" is 20 wide and the next run is "c\nd", then c goes to (20, 0) and d to (20, 20).
        // A third run would go on after d.
        const int runStart = pen.x;
        for (CString& line : lines)
        {
            if (&line != &lines.front())
                pen = {runStart, pen.y + kLineHeight};
            line.Remove('\r');
            text.pieces.push_back({{run.code, line}, pen});
            pen.x += widthOf(line);
            text.size.cx = std::max(text.size.cx, pen.x);
        }
    }
    text.size.cy = pen.y + kLineHeight;
    return text;
}

TipShape TipShape::Around(CSize text, int buttonWidth, TipSide side, int pointerOffset)
{
    // A text of 100 by 20 without a button gives 100 + 0 + 20 + 30 = 150 by 40. For TipSide::Top
    // the window is 150 by 50 and the body starts at 10; an offset of 30 puts the pointer's base
    // from 25 to 35 and its tip at (30, 0).
    const int width = text.cx + buttonWidth + kControlSize + 3 * kPadding;
    const int height = text.cy + 2 * kPadding;
    const CSize content(width, height);
    const CSize taller(width, height + kPointerLength);
    const CSize wider(width + kPointerLength, height);
    const int tip = std::clamp(pointerOffset, -kFarthestOffset, kFarthestOffset);
    const int from = tip - kPointerHalfBase;
    const int to = tip + kPointerHalfBase;
    switch (side)
    {
    case TipSide::Top:
        return {taller, {{0, kPointerLength}, content}, {{{from, kPointerLength}, {to, kPointerLength}, {tip, 0}}}};
    case TipSide::Right:
        // The base lies one pixel inside the body, here and for the bottom, so that the joined
        // outlines leave no gap.
        return {wider, {{0, 0}, content}, {{{width - 1, from}, {width - 1, to}, {wider.cx, tip}}}};
    case TipSide::Bottom:
        return {taller, {{0, 0}, content}, {{{from, height - 1}, {to, height - 1}, {tip, taller.cy}}}};
    case TipSide::Left:
        return {wider, {{kPointerLength, 0}, content}, {{{kPointerLength, from}, {kPointerLength, to}, {0, tip}}}};
    }
    return {};
}

CRect TipShape::TextRect(CSize text) const
{
    // In that example the text area runs from 10 to 120, just where the close box starts. A button
    // 60 wide fills 120 to 180 and moves the close box to 180.
    return {body.TopLeft() + CSize(kPadding, kPadding), CSize(text.cx + kPadding, text.cy)};
}

CRect TipShape::ButtonRect(CSize text, int width) const
{
    return {CPoint(TextRect(text).right, CloseBox().top), CSize(width, kControlSize)};
}

CRect TipShape::CloseBox() const
{
    const CPoint corner(body.right - kPadding - kControlSize, body.CenterPoint().y - kControlSize / 2);
    return {corner, CSize(kControlSize, kControlSize)};
}
