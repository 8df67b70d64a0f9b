#pragma once

#include "framework/Geometry.h"

#include <utility>

/// Owns one GDI object. Creating another into it deletes the one it held.
template <class Handle>
class CGdiObject
{
public:
    CGdiObject() = default;
    CGdiObject(CGdiObject&& other) noexcept : m_handle(other.Detach()) {}
    CGdiObject& operator=(CGdiObject&& other) noexcept
    {
        Attach(other.Detach());
        return *this;
    }
    ~CGdiObject() { DeleteObject(); }

    operator Handle() const { return m_handle; }
    Handle GetSafeHandle() const { return m_handle; }

    bool Attach(Handle handle)
    {
        if (const Handle previous = std::exchange(m_handle, handle))
            ::DeleteObject(previous);
        return handle != nullptr;
    }
    Handle Detach() { return std::exchange(m_handle, nullptr); }
    void DeleteObject() { Attach(nullptr); }

private:
    Handle m_handle = nullptr;
};

class CPen : public CGdiObject<HPEN>
{
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }

    bool CreatePen(int style, int width, COLORREF colour) { return Attach(::CreatePen(style, width, colour)); }
};

class CBrush : public CGdiObject<HBRUSH>
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    bool CreateSolidBrush(COLORREF colour) { return Attach(::CreateSolidBrush(colour)); }
};

class CFont : public CGdiObject<HFONT>
{
public:
    bool CreateFontIndirect(const LOGFONTA& description) { return Attach(::CreateFontIndirectA(&description)); }

    /// All zero for a null font.
    static LOGFONTA Describe(HFONT font)
    {
        LOGFONTA description{};
        ::GetObjectA(font, sizeof description, &description);
        return description;
    }
};

class CBitmap : public CGdiObject<HBITMAP>
{
public:
    bool CreateCompatibleBitmap(HDC dc, int width, int height)
    {
        return Attach(::CreateCompatibleBitmap(dc, width, height));
    }
    /// From the library's own resources.
    bool LoadBitmap(UINT id);
    CSize GetSize() const;
};

class CRgn : public CGdiObject<HRGN>
{
};

/// Keeps a pen, brush, font or bitmap selected until the end of the scope. Declare it after the object it selects.
class ScopedSelect
{
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr) {}
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;
    ~ScopedSelect()
    {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Puts the whole state of a device context back at the end of the scope: clipping, origins, colours, selections.
class ScopedDCState
{
public:
    explicit ScopedDCState(HDC dc) : m_dc(dc), m_saved(::SaveDC(dc)) {}
    ScopedDCState(const ScopedDCState&) = delete;
    ScopedDCState& operator=(const ScopedDCState&) = delete;
    ~ScopedDCState() { ::RestoreDC(m_dc, m_saved); }

private:
    HDC m_dc;
    int m_saved;
};
