/*
 * Formats, trims and draws text, and answers the measured size of what was drawn. The variants for
 * a rectangle end in DrawTextInRect and those for a point in DrawTextRight, so colour and
 * measuring are handled in these two.
 */
#include "drawing/DrawKit.h"

#include "nexil/Nexil.h"

namespace
{
constexpr int kMaxFormattedBytes = 700;

CString FormatLimited(const char* format, va_list arguments)
{
    CString text;
    text.FormatV(format, arguments);
    return text.Left(kMaxFormattedBytes);
}

/// A negative number keeps the blanks that align it.
CString TrimUnlessNegative(const CString& text)
{
    // AllTrim works on a copy, and the return through c_str() ends the text at its first null.
    std::string buffer(text.View());
    if (!text.StartsWith("-"))
        AllTrim(buffer.data());
    return buffer.c_str();
}
} // namespace

CSize DrawKit::DrawTextInRect(CDC& dc, const RECT& rc, COLORREF colour, UINT flags, const CString& text)
{
    // Nothing is drawn for an empty text, and the context keeps its text colour.
    if (text.IsEmpty())
        return {};
    dc.SetTextColor(colour);
    // DT_NOPREFIX makes an ampersand appear as itself.
    dc.DrawText(text, rc, flags | DT_NOPREFIX);
    return MeasureText(dc, text);
}

CSize DrawKit::DrawTextAt(CDC& dc, int x, int y, COLORREF colour, const CString& text)
{
    return DrawTextRight(dc, x, y, colour, 0, text);
}

CSize DrawKit::DrawTextRight(CDC& dc, int x, int y, COLORREF colour, int width, const CString& text)
{
    const CSize extent = MeasureText(dc, text);
    dc.SetTextColor(colour);
    // With x 100, width 50 and a text 30 wide, drawing starts at 120. A width of 0 or less means
    // left-aligned at x.
    dc.TextOut(width > 0 ? x + width - extent.cx : x, y, text);
    return extent;
}

CSize DrawKit::DrawLabel(CDC& dc, const RECT& rc, COLORREF colour, UINT flags, const CString& text)
{
    return DrawTextInRect(dc, rc, colour, flags, TrimUnlessNegative(text.Left(kMaxFormattedBytes)));
}

CSize DrawKit::DrawFormattedText(CDC& dc, const RECT& rc, COLORREF colour, UINT flags, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const CString text = FormatLimited(format, arguments);
    va_end(arguments);
    return DrawLabel(dc, rc, colour, flags, text);
}

CSize DrawKit::DrawFormattedTextAt(CDC& dc, int x, int y, COLORREF colour, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const CString text = FormatLimited(format, arguments);
    va_end(arguments);
    // Blanks around the text survive here, whereas the other two formatted variants trim them.
    return DrawTextAt(dc, x, y, colour, text);
}

CSize DrawKit::DrawFormattedTextRight(CDC& dc, int x, int y, COLORREF colour, int width, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const CString text = FormatLimited(format, arguments);
    va_end(arguments);
    return DrawTextRight(dc, x, y, colour, width, TrimUnlessNegative(text));
}
