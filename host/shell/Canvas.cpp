/*
 * Paints without flicker: the constructor begins the paint and prepares an off-screen bitmap, the
 * drawing methods work on that, and the destructor copies it to the window and ends the paint.
 */
#include "shell/Canvas.h"

#include "shell/Window.h"

namespace qvnhost
{

GdiObject<HFONT> MakeFont(int height, int weight)
{
    // A negative height asks for the height of the characters, without the internal leading.
    const LOGFONTA font{.lfHeight = -height, .lfWeight = weight, .lfCharSet = GB2312_CHARSET, .lfFaceName = "微软雅黑"};
    return GdiObject<HFONT>(CreateFontIndirectA(&font));
}

Canvas::Canvas(HWND window) : m_window(window)
{
    const HDC screen = BeginPaint(window, &m_paint);
    m_dc = CreateCompatibleDC(screen);
    // Reaches from the window's origin to the far corner of the area to paint, so that window
    // coordinates hold in the bitmap unchanged.
    m_bitmap.reset(CreateCompatibleBitmap(screen, m_paint.rcPaint.right, m_paint.rcPaint.bottom));
    SelectObject(m_dc, m_bitmap.get());
    SetBkMode(m_dc, TRANSPARENT);
}

Canvas::~Canvas()
{
    const RECT& area = m_paint.rcPaint;
    BitBlt(m_paint.hdc, area.left, area.top, SizeOf(area).cx, SizeOf(area).cy, m_dc, area.left, area.top, SRCCOPY);
    // Goes before the members release the bitmap and the font, which must not be deleted while
    // selected.
    DeleteDC(m_dc);
    EndPaint(m_window, &m_paint);
}

void Canvas::Fill(const RECT& rect, COLORREF color)
{
    SetDCBrushColor(m_dc, color);
    FillRect(m_dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Canvas::SetFont(int height, int weight)
{
    GdiObject<HFONT> font = MakeFont(height, weight);
    // Selected before the assignment deletes the previous font, for the same reason.
    SelectObject(m_dc, font.get());
    m_font = std::move(font);
}

int Canvas::Text(RECT rect, const std::string& text, COLORREF color, UINT align)
{
    const int length = static_cast<int>(text.size());
    SetTextColor(m_dc, color);
    DrawTextA(m_dc, text.c_str(), length, &rect, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SIZE extent{};
    GetTextExtentPoint32A(m_dc, text.c_str(), length, &extent);
    // The width of the whole text, even where the drawing was cut short with an ellipsis.
    return extent.cx;
}

} // namespace qvnhost
