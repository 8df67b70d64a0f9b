#pragma once

#include "framework/DC.h"

/// A bitmap that the caller has, or one of the library's resources by id or name, loaded for the length of a call.
class BitmapSource
{
public:
    BitmapSource(const CBitmap* bitmap) : m_bitmap(bitmap ? bitmap->GetSafeHandle() : nullptr) {}
    BitmapSource(HBITMAP bitmap) : m_bitmap(bitmap) {}
    BitmapSource(UINT resourceId) : BitmapSource(MAKEINTRESOURCEA(resourceId)) {}
    BitmapSource(const char* resourceName);

    /// Null when there is no such bitmap.
    HBITMAP Handle() const { return m_bitmap; }

private:
    CBitmap m_loaded;
    HBITMAP m_bitmap;
};

/// Colour, bitmap, region, clipboard and system utilities. Bitmaps that are returned are empty on failure.
class CMyInterface
{
public:
    enum class OsVersion
    {
        Win32s,
        OtherNt,
        Windows95,
        Windows98,
        WindowsMe,
        WindowsNt4,
        Windows2000,
        WindowsXp,
    };

    /// `amount` runs from 0, no change, to 255, white or black.
    static COLORREF LightenColor(int amount, COLORREF colour);
    static COLORREF DarkenColor(int amount, COLORREF colour);
    static COLORREF GrayColor(COLORREF colour);
    /// `percent` is the share of `first`.
    static COLORREF MixColors(COLORREF first, int percent, COLORREF second);

    static void GradientRect(CDC& dc, const RECT& rect, COLORREF from, COLORREF to, bool horizontal);
    /// The gradient in bands of four pixels, for a device that cannot draw a smooth one.
    static void BandedGradientRect(CDC& dc, const CRect& rect, COLORREF from, COLORREF to, bool horizontal);
    static void DrawLine(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int style, int width);

    static OsVersion GetOsVersion();
    /// Shows the system's text for `GetLastError`, unless that is 0.
    static void ShowLastError();
    /// The trimmed rest of the line after the first `key`; empty without one.
    static CString GetValueAfterKey(const CString& text, const CString& key);
    /// The number after `symbol`, or after "symbol_index" for an index that is not negative, in an HTML resource.
    static int GetResourceDefine(HMODULE module, const char* resourceName, const char* symbol, int index);

    static CSize GetBitmapSize(const BitmapSource& bitmap);
    /// As much of the screen's top left corner as the rectangle is large.
    static CBitmap CaptureScreen(const CRect& rect);
    static CBitmap CopyBitmapRect(HBITMAP bitmap, const CRect& part);
    static void CopyBitmap(const CBitmap& source, CBitmap& target);
    /// The clipboard takes the bitmap over.
    static void CopyBitmapToClipboard(CBitmap bitmap, HWND owner);
    /// `dib` is a header followed by its colour table and its bits.
    static CBitmap DibToBitmap(const BITMAPINFOHEADER* dib);
    /// Makes `region` of the pixels that do not have the colour, and answers the size of the bitmap.
    static CSize BitmapToRegion(CRgn& region, const BitmapSource& bitmap, COLORREF transparent);

    /// A width or height of 0 is the bitmap's own. Answers the size drawn.
    static CSize DrawBitmap(CDC& dc, const BitmapSource& bitmap, POINT at, CSize size = {});
    static void DrawTransparent(CDC& dc, POINT at, CSize size, const CDC& source, CSize sourceSize,
                                COLORREF transparent);
    static void DrawTransparentStretched(CDC& dc, POINT at, CSize size, COLORREF transparent,
                                         const BitmapSource& bitmap);
};

inline constexpr CMyInterface g_myInterface;
