#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace qvnhost
{

struct GdiDeleter
{
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

/// The host's face at a character height in pixels.
GdiObject<HFONT> MakeFont(int height, int weight = FW_NORMAL);

/// One answer to WM_PAINT: draws off screen, and shows the result when it ends.
class Canvas
{
public:
    explicit Canvas(HWND window);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Fill(const RECT& rect, COLORREF color);
    void SetFont(int height, int weight = FW_NORMAL);

    /// Draws one line, centred vertically, and returns its width.
    int Text(RECT rect, const std::string& text, COLORREF color, UINT align = DT_LEFT);

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_dc;
    GdiObject<HBITMAP> m_bitmap;
    GdiObject<HFONT> m_font;
};

} // namespace qvnhost
