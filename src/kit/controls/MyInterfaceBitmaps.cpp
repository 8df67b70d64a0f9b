#include "controls/MyInterface.h"

#include "framework/Module.h"

#include <algorithm>
#include <cstring>

namespace
{
/// A memory context with a bitmap selected.
class BitmapDC : public CDC
{
public:
    explicit BitmapDC(HBITMAP bitmap)
    {
        CreateCompatibleDC(nullptr);
        SelectObject(bitmap);
    }
};

CBitmap CopyFrom(HDC source, const CRect& part)
{
    CBitmap copy;
    if (!part.IsRectEmpty() && copy.CreateCompatibleBitmap(CClientDC(nullptr), part.Width(), part.Height()))
        BitmapDC(copy).BitBlt(CRect(CPoint(), part.Size()), source, part.TopLeft());
    return copy;
}

/// The rows from the top; empty when they cannot be read.
std::vector<RGBQUAD> ReadPixels(HBITMAP bitmap, CSize size)
{
    std::vector<RGBQUAD> pixels(static_cast<std::size_t>(size.cx) * size.cy);
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB}};
    if (pixels.empty() || !GetDIBits(CClientDC(nullptr), bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS))
        pixels.clear();
    return pixels;
}

std::vector<RECT> OpaqueRuns(std::span<const RGBQUAD> pixels, int width, COLORREF transparent)
{
    std::vector<RECT> runs;
    for (int at = 0; at < std::ssize(pixels); ++at)
    {
        if (RGB(pixels[at].rgbRed, pixels[at].rgbGreen, pixels[at].rgbBlue) == transparent)
            continue;
        const int x = at % width;
        const int y = at / width;
        if (!runs.empty() && runs.back().top == y && runs.back().right == x)
            ++runs.back().right;
        else
            runs.push_back({x, y, x + 1, y + 1});
    }
    return runs;
}

HRGN RegionOf(std::span<const RECT> runs, CSize bounds)
{
    if (runs.empty())
        return CreateRectRgn(0, 0, 0, 0);
    const RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, static_cast<DWORD>(runs.size()), 0,
                               CRect(CPoint(), bounds)};
    std::vector<std::byte> data(sizeof header + runs.size_bytes());
    std::memcpy(data.data(), &header, sizeof header);
    std::memcpy(data.data() + sizeof header, runs.data(), runs.size_bytes());
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}

HPALETTE PaletteOf(std::span<const RGBQUAD> colours)
{
    struct
    {
        WORD version = 0x300;
        WORD count;
        PALETTEENTRY entries[256];
    } palette{.count = static_cast<WORD>(std::min<std::size_t>(colours.size(), 256))};
    std::ranges::transform(colours.first(palette.count), palette.entries, [](RGBQUAD c) {
        return PALETTEENTRY{c.rgbRed, c.rgbGreen, c.rgbBlue, 0};
    });
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette));
}
} // namespace

BitmapSource::BitmapSource(const char* resourceName)
    : m_bitmap(resourceName ? ::LoadBitmapA(AfxGetResourceHandle(), resourceName) : nullptr)
{
    m_loaded.Attach(m_bitmap);
}

CSize CMyInterface::GetBitmapSize(const BitmapSource& bitmap)
{
    BITMAP description{};
    GetObjectA(bitmap.Handle(), sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

CBitmap CMyInterface::CaptureScreen(const CRect& rect)
{
    return CopyFrom(CClientDC(nullptr), {CPoint(), rect.Size()});
}

CBitmap CMyInterface::CopyBitmapRect(HBITMAP bitmap, const CRect& part)
{
    return CopyFrom(BitmapDC(bitmap), part);
}

void CMyInterface::CopyBitmap(const CBitmap& source, CBitmap& target)
{
    target = CopyBitmapRect(source, {CPoint(), source.GetSize()});
}

void CMyInterface::CopyBitmapToClipboard(CBitmap bitmap, HWND owner)
{
    if (!OpenClipboard(owner))
        return;
    if (EmptyClipboard() && SetClipboardData(CF_BITMAP, bitmap))
        bitmap.Detach();
    CloseClipboard();
}

CBitmap CMyInterface::DibToBitmap(const BITMAPINFOHEADER* dib)
{
    CBitmap bitmap;
    if (!dib)
        return bitmap;
    const bool indexed = dib->biBitCount <= 8;
    const DWORD colours = dib->biClrUsed || !indexed ? dib->biClrUsed : 1u << dib->biBitCount;
    const DWORD masks = !indexed && dib->biCompression == BI_BITFIELDS ? 3 : 0;
    const auto* const table = reinterpret_cast<const RGBQUAD*>(dib + 1) + masks;

    CGdiObject<HPALETTE> palette;
    const CClientDC screen(nullptr);
    const ScopedDCState state(screen);
    if (indexed && (screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) && palette.Attach(PaletteOf({table, colours})))
    {
        SelectPalette(screen, palette, FALSE);
        RealizePalette(screen);
    }
    bitmap.Attach(CreateDIBitmap(screen, dib, CBM_INIT, table + colours, reinterpret_cast<const BITMAPINFO*>(dib),
                                 DIB_RGB_COLORS));
    return bitmap;
}

CSize CMyInterface::BitmapToRegion(CRgn& region, const BitmapSource& bitmap, COLORREF transparent)
{
    const CSize size = GetBitmapSize(bitmap);
    const COLORREF key = GetNearestColor(CClientDC(nullptr), transparent);
    region.Attach(RegionOf(OpaqueRuns(ReadPixels(bitmap.Handle(), size), size.cx, key), size));
    return size;
}

CSize CMyInterface::DrawBitmap(CDC& dc, const BitmapSource& bitmap, POINT at, CSize size)
{
    if (!bitmap.Handle())
        return {};
    const CSize natural = GetBitmapSize(bitmap);
    const CSize drawn(size.cx ? size.cx : natural.cx, size.cy ? size.cy : natural.cy);
    StretchBlt(dc, at.x, at.y, drawn.cx, drawn.cy, BitmapDC(bitmap.Handle()), 0, 0, natural.cx, natural.cy, SRCCOPY);
    return drawn;
}

void CMyInterface::DrawTransparent(CDC& dc, POINT at, CSize size, const CDC& source, CSize sourceSize,
                                   COLORREF transparent)
{
    const CSize shown(std::min(size.cx, sourceSize.cx), std::min(size.cy, sourceSize.cy));
    GdiTransparentBlt(dc, at.x, at.y, shown.cx, shown.cy, source, 0, 0, shown.cx, shown.cy, transparent);
}

void CMyInterface::DrawTransparentStretched(CDC& dc, POINT at, CSize size, COLORREF transparent,
                                            const BitmapSource& bitmap)
{
    if (!bitmap.Handle())
        return;
    const CSize natural = GetBitmapSize(bitmap);
    GdiTransparentBlt(dc, at.x, at.y, size.cx, size.cy, BitmapDC(bitmap.Handle()), 0, 0, natural.cx, natural.cy,
                      transparent);
}
