/*
 * Copies what a window, the screen or a DC shows into an Image that tests can crop, count, search
 * and save. The captures end in a BitBlt to a Canvas, a memory DC over a 32-bit bitmap whose bits
 * the program can read directly. Canvas::Pixels converts them to COLORREFs, stored row by row from
 * the top. An Image owns its pixels, so it outlives the window or DC that it came from.
 */
#include "support/Pixels.h"

#include "support/Files.h"
#include "support/Pump.h"
#include "support/Text.h"
#include "support/WindowSearch.h"

#include <gtest/gtest.h>

#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <unordered_set>

namespace test
{
namespace
{

constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

/// Between a COLORREF and a bitmap's pixel, either way.
DWORD SwapRedAndBlue(DWORD color)
{
    // Swapping 0x00FF8000 gives 0x000080FF. RGB leaves the top byte 0, so whatever a bitmap holds
    // there cannot spoil a comparison of colours.
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

/// Of a window's client area, or of the screen when that is null.
Image CaptureArea(HWND window, const RECT& rect)
{
    // DCX_CACHE asks for a DC from the cache even if the window has its own, whose mapping or
    // origin could shift the copy.
    const HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    Image image = Capture(dc, rect);
    ReleaseDC(window, dc);
    return image;
}

} // namespace

COLORREF Image::At(int x, int y) const
{
    // CLR_INVALID has its top byte set, so it equals no captured pixel. Crop relies on this for
    // the parts of a rectangle that lie outside the image.
    return x >= 0 && x < width && y >= 0 && y < height ? pixels[y * width + x] : CLR_INVALID;
}

Image Image::Crop(const RECT& rect) const
{
    Image part{rect.right - rect.left, rect.bottom - rect.top};
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        for (int x = rect.left; x < rect.right; ++x)
            part.pixels.push_back(At(x, y));
    }
    return part;
}

int Image::Count(COLORREF color) const
{
    return static_cast<int>(std::ranges::count(pixels, color));
}

int Image::DistinctColors() const
{
    return static_cast<int>(std::unordered_set(pixels.begin(), pixels.end()).size());
}

RECT Image::BoundsOf(COLORREF color) const
{
    // Starts inside out, so the first match sets all four sides. Right and bottom are exclusive:
    // matches at x 3 to 5 in row 2 give {3, 2, 6, 3}. Any match makes right at least 1, so 0 at
    // the end means none.
    RECT bounds{width, height, 0, 0};
    for (LONG y = 0; y < height; ++y)
    {
        for (LONG x = 0; x < width; ++x)
        {
            if (At(x, y) == color)
                bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), y + 1};
        }
    }
    return bounds.right == 0 ? RECT{} : bounds;
}

void Image::Save(const std::string& name) const
{
    std::vector<DWORD> bits(pixels.size());
    std::ranges::transform(pixels, bits.begin(), SwapRedAndBlue);
    // The bitmap uses `bits` in place without copying, so they must outlive it. GDI+ has to be
    // started before this.
    Gdiplus::Bitmap bitmap(width, height, width * sizeof(DWORD), PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(bits.data()));
    const std::string folder = ProgramFolder() + "..\\pictures\\";
    // The result is ignored because the folder may exist already. If it cannot be made, the save
    // below fails the test.
    CreateDirectoryA(folder.c_str(), nullptr);
    EXPECT_EQ(bitmap.Save(ToWide(folder + name + ".png").c_str(), &kPngEncoder, nullptr), Gdiplus::Ok);
}

void PrintTo(const Image& image, std::ostream* out)
{
    *out << "an image of " << image.width << " x " << image.height << " in " << image.DistinctColors() << " colours";
}

void Repaint(HWND window)
{
    ASSERT_TRUE(IsWindowVisible(window)) << "A window that is hidden or gone does not paint";
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

Image Capture(HWND window)
{
    Pump();
    EXPECT_TRUE(IsWindowVisible(window)) << "A window that is hidden or gone shows nothing";
    return CaptureArea(window, ClientRectOf(window));
}

Image CaptureScreen(HWND window)
{
    Pump();
    RECT rect = ClientRectOf(window);
    // Converts both corners to screen coordinates. The copy is then taken from the screen, so it
    // includes whatever covers the window.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return CaptureArea(nullptr, rect);
}

Image Capture(HDC dc, const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return {};
    const Canvas copy(width, height);
    BitBlt(copy.Dc(), 0, 0, width, height, dc, rect.left, rect.top, SRCCOPY);
    return copy.Pixels();
}

Canvas::Canvas(int width, int height, COLORREF background)
    : m_width(width), m_height(height), m_dc(CreateCompatibleDC(nullptr))
{
    // The negative height puts the top row first, as Image expects. At 32 bits a pixel the rows
    // have no padding, so the bits can be handled as one run.
    const BITMAPINFO format{
        {.biSize = sizeof(BITMAPINFOHEADER), .biWidth = width, .biHeight = -height, .biPlanes = 1, .biBitCount = 32}};
    m_bitmap = CreateDIBSection(m_dc, &format, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
    SelectObject(m_dc, m_bitmap);
    std::fill_n(m_bits, width * height, SwapRedAndBlue(background));
}

Canvas::~Canvas()
{
    // The DC goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

Image Canvas::Pixels() const
{
    // GDI may still hold drawing calls in a batch, and they must reach the bitmap before its bits
    // are read directly.
    GdiFlush();
    Image image{m_width, m_height, std::vector<COLORREF>(m_width * m_height)};
    std::transform(m_bits, m_bits + image.pixels.size(), image.pixels.begin(), SwapRedAndBlue);
    return image;
}

} // namespace test
