#pragma once

#include "drawing/Fonts.h"
#include "drawing/Icons.h"
#include "framework/DC.h"

#include <memory>
#include <span>

/// `DrawText` flags for one line that is centred vertically.
inline constexpr UINT kTextLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
inline constexpr UINT kTextCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
inline constexpr UINT kTextRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;

/// The drawing operations of the self-drawn windows. Only those that use the red pens or the icons need an object.
///
/// An operation that is given a colour brings its own pen; the others draw with the selected pen and brush. Frames and
/// bars include their right and bottom edge.
class DrawKit
{
public:
    enum PenIndex
    {
        kDottedPen,
        kSolidPen
    };

    DrawKit();

    /// Whether a background of this colour calls for the dark palette.
    static constexpr bool IsDarkColor(COLORREF colour)
    {
        return GetRValue(colour) < kDarkBelow && GetGValue(colour) < kDarkBelow && GetBValue(colour) < kDarkBelow;
    }

    // Selection. Each answers the previous object; within one scope, prefer `ScopedSelect`.
    HGDIOBJ SelectPen(CDC& dc, PenIndex index) const;
    static HGDIOBJ SelectObject(CDC& dc, HGDIOBJ object) { return dc.SelectObject(object); }
    static void RestoreObject(CDC& dc, HGDIOBJ previous) { dc.SelectObject(previous); }
    static HGDIOBJ SelectFont(CDC& dc, HFONT font) { return dc.SelectObject(font); }
    static void RestoreFont(CDC& dc, HGDIOBJ previous) { dc.SelectObject(previous); }

    // Lines.
    static void MoveLine(CDC& dc, int x1, int y1, int x2, int y2);
    /// A wide line also gets the pixel above its start.
    static void DrawLine(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int style = PS_SOLID, int width = 1);
    /// A solid line through all the points, fast also for tens of thousands of them.
    static void DrawSeries(CDC& dc, std::span<const POINT> points, COLORREF colour, int width = 1);
    /// A pixel every `step`, up to but without the far end. Step 5 is a PS_DOT pen; otherwise a sloped line is red.
    void DrawDottedLine(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int step) const;
    void DrawDottedRect(CDC& dc, const RECT& rc, COLORREF colour, int step) const;
    /// Red, and only horizontal or vertical.
    void DrawDashedLine(CDC& dc, int x1, int y1, int x2, int y2) const;
    /// The head is at (x2, y2); its strokes are 0.4 of the length.
    static void DrawArrow(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int style = PS_SOLID,
                          int width = 1);
    /// An S-curve from left to right that leaves and reaches its ends horizontally.
    static void DrawParabola(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int width);
    /// The same from top to bottom, with vertical ends.
    static void DrawParabolaVert(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int width);

    // Shapes.
    static void DrawPixel(CDC& dc, int x, int y, COLORREF colour) { dc.SetPixel(x, y, colour); }
    static void DrawCross(CDC& dc, int x, int y, int halfSize);
    static void DrawCircle(CDC& dc, int x, int y, const COLORREF* fill, int radius);
    static void DrawRectOutline(CDC& dc, const RECT& rc);
    static void DrawFrame(CDC& dc, const RECT& rc, COLORREF colour, int style = PS_SOLID, int width = 1);
    /// The selected brush fills the inside.
    static void DrawRoundFrame(CDC& dc, const RECT& rc, POINT corner, COLORREF colour, int width);
    /// Without the right and bottom edge. Leaves the background colour set to `colour`.
    static void FillRect(CDC& dc, const RECT& rc, COLORREF colour) { dc.FillSolidRect(rc, colour); }
    /// Fills `ratio` of the frame, from the left or from the bottom; `markOnly` draws just the line where that ends.
    static void DrawRatioBar(CDC& dc, const RECT& rc, float ratio, COLORREF frame, COLORREF fill, bool vertical,
                             bool markOnly);
    /// A full bar in one colour.
    static void FillBar(CDC& dc, const RECT& rc, COLORREF colour)
    {
        DrawRatioBar(dc, rc, 1.0f, colour, colour, true, false);
    }

    // Text, in the selected font and background mode. Each answers the extent of the text, and an '&' is drawn as it
    // stands. A formatted text is cut at 700 bytes; a trimmed one loses its outer blanks unless it starts with '-'.
    static CSize MeasureText(CDC& dc, const CString& text) { return dc.GetTextExtent(text); }
    static CSize DrawTextInRect(CDC& dc, const RECT& rc, COLORREF colour, UINT flags, const CString& text);
    static CSize DrawTextAt(CDC& dc, int x, int y, COLORREF colour, const CString& text);
    /// The text ends at x + width; without a width it starts at x.
    static CSize DrawTextRight(CDC& dc, int x, int y, COLORREF colour, int width, const CString& text);
    /// Trims.
    static CSize DrawFormattedText(CDC& dc, const RECT& rc, COLORREF colour, UINT flags, const char* format, ...)
        QVN_PRINTF(5, 6);
    /// `DrawFormattedText` for a finished text.
    static CSize DrawLabel(CDC& dc, const RECT& rc, COLORREF colour, UINT flags, const CString& text);
    static CSize DrawFormattedTextAt(CDC& dc, int x, int y, COLORREF colour, const char* format, ...) QVN_PRINTF(5, 6);
    /// Trims.
    static CSize DrawFormattedTextRight(CDC& dc, int x, int y, COLORREF colour, int width, const char* format, ...)
        QVN_PRINTF(6, 7);

    // Pictures.
    static void DrawBitmapRes(CDC& dc, int x, int y, UINT id);
    /// `number` is an `IconNumber`; a width or height below 1 is the natural one. False when there is no such icon.
    bool DrawImage(CDC& dc, int x, int y, int width, int height, int number) const;
    bool DrawImage(CDC& dc, int x, int y, int number) const { return DrawImage(dc, x, y, 0, 0, number); }

private:
    static constexpr int kDarkBelow = 100;

    CPen m_penDotted;
    CPen m_penSolid;
    std::shared_ptr<IconSet> m_images;
};

// These draw with the selected pen and brush.
bool DrawSegment(CDC& dc, int x1, int y1, int x2, int y2);
void DrawCrossMark(CDC& dc, int x, int y, int halfSize);
/// The strokes of the head are 50 long, whatever the length of the line.
void DrawArrowLine(CDC& dc, POINT from, POINT to);
void DrawCircleOutline(CDC& dc, int x, int y, int radius);
