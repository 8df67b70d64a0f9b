/*
 * Decodes PNG resources into plain pixel arrays and draws them through GDI+, which must be running
 * for both. IconSet loads a picture on the first request and keeps it, so that later requests only
 * look it up.
 */
#include "drawing/Icons.h"

#include "framework/Module.h"
#include "kit_ids.h"

#include <objidl.h>
#include <shlwapi.h>
#include <wrl/client.h>

#include <gdiplus.h>

namespace
{
constexpr int kBytesPerPixel = sizeof(std::uint32_t);

Microsoft::WRL::ComPtr<IStream> OpenResource(HMODULE module, int id, const char* type)
{
    Microsoft::WRL::ComPtr<IStream> stream;
    const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), type);
    // SHCreateMemStream answers a reference that already belongs to the caller, so Attach takes it
    // over without counting it again.
    if (const void* const bytes = found ? LockResource(LoadResource(module, found)) : nullptr)
        stream.Attach(SHCreateMemStream(static_cast<const BYTE*>(bytes), SizeofResource(module, found)));
    return stream;
}
} // namespace

bool PngImage::Draw(HDC dc, CPoint at, CSize drawnSize) const
{
    // GDI+ only reads the pixels.
    auto* const pixels = reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(argb.data()));
    // The bitmap borrows the pixels instead of copying them, so it must not outlive the array.
    Gdiplus::Bitmap bitmap(size.cx, size.cy, size.cx * kBytesPerPixel, PixelFormat32bppARGB, pixels);
    Gdiplus::Graphics graphics(dc);
    if (drawnSize != size)
    {
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
    }
    return graphics.DrawImage(&bitmap, Gdiplus::Rect(at.x, at.y, drawnSize.cx, drawnSize.cy)) == Gdiplus::Ok;
}

std::optional<PngImage> LoadPngResource(HMODULE module, int id, const char* type)
{
    const auto stream = OpenResource(module, id, type);
    if (!stream)
        return std::nullopt;
    // GDI+ may read from the stream for as long as the bitmap exists, so the stream is declared
    // first and destroyed last.
    Gdiplus::Bitmap bitmap(stream.Get());
    if (bitmap.GetLastStatus() != Gdiplus::Ok)
        return std::nullopt;

    const Gdiplus::Rect whole(0, 0, static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()));
    PngImage image{{whole.Width, whole.Height}, std::vector<std::uint32_t>(bitmap.GetWidth() * bitmap.GetHeight())};
    // With the user buffer flag, LockBits converts the pixels straight into the vector, where they
    // stay after UnlockBits.
    Gdiplus::BitmapData copy{.Stride = whole.Width * kBytesPerPixel, .Scan0 = image.argb.data()};
    constexpr UINT kReadIntoOwnBuffer = Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf;
    if (bitmap.LockBits(&whole, kReadIntoOwnBuffer, PixelFormat32bppARGB, &copy) != Gdiplus::Ok)
        return std::nullopt;
    bitmap.UnlockBits(&copy);
    return image;
}

std::shared_ptr<IconSet> IconSet::Share()
{
    // A weak pointer does not keep the set alive. Once the last holder lets go, the next call
    // starts with an empty set.
    static std::weak_ptr<IconSet> shared;
    std::shared_ptr<IconSet> set = shared.lock();
    if (!set)
        shared = set = std::make_unique<IconSet>();
    return set;
}

const PngImage* IconSet::Find(int number)
{
    if (number < kIconList || number > kIconEye)
        return nullptr;
    // kIconHelp is 15 and gives index 2, so the resource ids must run in the order of the
    // enumeration.
    const int index = number - kIconList;
    std::optional<PngImage>& image = m_images[index];
    // A failed load leaves the slot empty and is tried again at the next request. A filled slot is
    // not replaced, so the pointer holds as long as the set.
    if (!image)
        image = LoadPngResource(AfxGetResourceHandle(), IDR_ICON_LIST + index, "PNG");
    return image ? &*image : nullptr;
}
