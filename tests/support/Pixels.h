/// What a window, a DC or the screen shows.
#pragma once

#include <windows.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace test
{

struct Image
{
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; ///< Row by row from the top.

    /// CLR_INVALID outside the image.
    COLORREF At(int x, int y) const;
    COLORREF At(POINT point) const { return At(point.x, point.y); }

    Image Crop(const RECT& rect) const;

    int Count(COLORREF color) const;
    int DistinctColors() const;

    /// The smallest rectangle around all pixels of the colour; empty when there is none.
    RECT BoundsOf(COLORREF color) const;

    /// For a look: writes build/<preset>/pictures/<name>.png.
    void Save(const std::string& name) const;

    bool operator==(const Image&) const = default;
};

/// Keeps a failed comparison from printing every pixel.
void PrintTo(const Image& image, std::ostream* out);

/// Makes the window and its children paint all of themselves, now.
void Repaint(HWND window);

/// The client area with its children, once pending paints are done. Nothing is invalidated, so a missing repaint shows.
Image Capture(HWND window);

/// The same area as the user sees it. The screen may lag behind the window: look inside PumpUntil.
Image CaptureScreen(HWND window);

Image Capture(HDC dc, const RECT& rect);

/// A memory DC with a true-colour bitmap, for code that draws without a window.
class Canvas
{
public:
    Canvas(int width, int height, COLORREF background = RGB(0, 0, 0));
    ~Canvas();

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc; }
    Image Pixels() const;

private:
    int m_width;
    int m_height;
    DWORD* m_bits = nullptr;
    HDC m_dc;
    HBITMAP m_bitmap;
};

} // namespace test
