#include "controls/MyInterface.h"

#include "framework/Module.h"
#include "framework/Presses.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kFullChannel = 255;
constexpr int kBandThickness = 4;

/// Applies `combine` to the reds, the greens and the blues, and keeps each result within a byte.
template <class Combine>
COLORREF CombineChannels(COLORREF first, COLORREF second, Combine combine)
{
    const auto channel = [&](int shift) {
        const int value = combine(static_cast<BYTE>(first >> shift), static_cast<BYTE>(second >> shift));
        return std::clamp(value, 0, kFullChannel);
    };
    return RGB(channel(0), channel(8), channel(16));
}

TRIVERTEX Vertex(LONG x, LONG y, COLORREF colour)
{
    const auto widen = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
    return {x, y, widen(GetRValue(colour)), widen(GetGValue(colour)), widen(GetBValue(colour)), 0};
}
} // namespace

COLORREF CMyInterface::LightenColor(int amount, COLORREF colour)
{
    return CombineChannels(colour, 0, [=](int c, int) { return c + MulDiv(kFullChannel - c, amount, kFullChannel); });
}

COLORREF CMyInterface::DarkenColor(int amount, COLORREF colour)
{
    return CombineChannels(colour, 0, [=](int c, int) { return MulDiv(c, kFullChannel - amount, kFullChannel); });
}

COLORREF CMyInterface::GrayColor(COLORREF colour)
{
    const int gray = (GetRValue(colour) + GetGValue(colour) + GetBValue(colour)) / 3;
    return RGB(gray, gray, gray);
}

COLORREF CMyInterface::MixColors(COLORREF first, int percent, COLORREF second)
{
    return CombineChannels(first, second,
                           [=](int a, int b) { return MulDiv(a, percent, 100) + MulDiv(b, 100 - percent, 100); });
}

void CMyInterface::GradientRect(CDC& dc, const RECT& rect, COLORREF from, COLORREF to, bool horizontal)
{
    TRIVERTEX corners[] = {Vertex(rect.left, rect.top, from), Vertex(rect.right, rect.bottom, to)};
    GRADIENT_RECT mesh{0, 1};
    if (!GdiGradientFill(dc, corners, 2, &mesh, 1, horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V))
        BandedGradientRect(dc, rect, from, to, horizontal);
}

void CMyInterface::BandedGradientRect(CDC& dc, const CRect& rect, COLORREF from, COLORREF to, bool horizontal)
{
    dc.FillSolidRect(rect, to);
    const int last = (horizontal ? rect.Width() : rect.Height()) - kBandThickness;
    for (int offset = 0; offset <= last; offset += kBandThickness)
    {
        const CRect band = horizontal
                               ? CRect(CPoint(rect.left + offset, rect.top), CSize(kBandThickness, rect.Height()))
                               : CRect(CPoint(rect.left, rect.top + offset), CSize(rect.Width(), kBandThickness));
        const auto between = [=](int a, int b) { return a + MulDiv(b - a, offset, std::max(last, 1)); };
        dc.FillSolidRect(band, CombineChannels(from, to, between));
    }
}

void CMyInterface::DrawLine(CDC& dc, int x1, int y1, int x2, int y2, COLORREF colour, int style, int width)
{
    const CPen pen(style, width, colour);
    const ScopedSelect selected(dc, pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

CMyInterface::OsVersion CMyInterface::GetOsVersion()
{
    OSVERSIONINFOA system{sizeof system};
    if (!GetVersionExA(&system))
        ShowLastError();
    const DWORD major = system.dwMajorVersion;
    const DWORD minor = system.dwMinorVersion;
    if (system.dwPlatformId == VER_PLATFORM_WIN32_NT)
    {
        if (major == 5 && minor <= 1)
            return minor == 0 ? OsVersion::Windows2000 : OsVersion::WindowsXp;
        return major == 4 ? OsVersion::WindowsNt4 : OsVersion::OtherNt;
    }
    if (major == 4 && (minor == 10 || minor == 90))
        return minor == 10 ? OsVersion::Windows98 : OsVersion::WindowsMe;
    return major >= 4 ? OsVersion::Windows95 : OsVersion::Win32s;
}

void CMyInterface::ShowLastError()
{
    const DWORD code = GetLastError();
    if (code == ERROR_SUCCESS)
        return;
    char text[1024];
    const bool known = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                      LANG_NEUTRAL, text, sizeof text, nullptr) != 0;
    framework::PressOpens();
    MessageBoxA(framework::ModalOwner(nullptr),
                known ? CString(text) : FormatText("Error message 0x%lx not found", code), "QvnW", MB_ICONINFORMATION);
}

CString CMyInterface::GetValueAfterKey(const CString& text, const CString& key)
{
    const int at = text.Find(key);
    if (at < 0)
        return {};
    const CString rest = text.Mid(at + key.GetLength()) + '\n';
    return rest.Left(rest.Find('\n')).Trim();
}

int CMyInterface::GetResourceDefine(HMODULE module, const char* resourceName, const char* symbol, int index)
{
    const HRSRC resource = FindResourceA(module, resourceName, RT_HTML);
    const void* const bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes)
        return 0;
    const CString text = CString::FromField(static_cast<const char*>(bytes), SizeofResource(module, resource));
    const CString value = GetValueAfterKey(text, index < 0 ? CString(symbol) : FormatText("%s_%d", symbol, index));
    return static_cast<int>(std::strtoll(value, nullptr, value.StartsWith("0x") ? 16 : 10));
}
