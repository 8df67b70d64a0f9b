#pragma once

#include "framework/Gdi.h"
#include "framework/String.h"

#include <span>

class CWnd;

/// A device context. It converts to `HDC`, so whatever is not wrapped here is called on GDI directly.
class CDC
{
public:
    CDC() = default;
    /// Draws on a context that somebody else owns.
    explicit CDC(HDC borrowed) : m_hDC(borrowed) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() { DeleteDC(); }

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }

    /// A null `like` stands for the screen.
    bool CreateCompatibleDC(HDC like) { return Attach(::CreateCompatibleDC(like)); }
    /// Takes ownership of `dc`.
    bool Attach(HDC dc);
    void DeleteDC();

    bool IsPrinting() const { return GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER; }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    CRect GetClipBox() const;
    void IntersectClipRect(const RECT& rc) { ::IntersectClipRect(m_hDC, rc.left, rc.top, rc.right, rc.bottom); }

    /// Prefer `ScopedSelect`.
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }

    void MoveTo(int x, int y) { ::MoveToEx(m_hDC, x, y, nullptr); }
    void MoveTo(POINT to) { MoveTo(to.x, to.y); }
    bool LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    bool LineTo(POINT to) { return LineTo(to.x, to.y); }
    void Polyline(std::span<const POINT> points) { ::Polyline(m_hDC, points.data(), static_cast<int>(points.size())); }
    void Polygon(std::span<const POINT> points) { ::Polygon(m_hDC, points.data(), static_cast<int>(points.size())); }
    void Rectangle(const RECT& rc) { ::Rectangle(m_hDC, rc.left, rc.top, rc.right, rc.bottom); }
    void Ellipse(const RECT& rc) { ::Ellipse(m_hDC, rc.left, rc.top, rc.right, rc.bottom); }
    void RoundRect(const RECT& rc, POINT corner)
    {
        ::RoundRect(m_hDC, rc.left, rc.top, rc.right, rc.bottom, corner.x, corner.y);
    }
    void SetPixel(int x, int y, COLORREF colour) { ::SetPixelV(m_hDC, x, y, colour); }
    void FillRect(const RECT& rc, HBRUSH brush) { ::FillRect(m_hDC, &rc, brush); }
    /// Leaves the background colour set to `colour`.
    void FillSolidRect(const RECT& rc, COLORREF colour);
    /// One-pixel edges just inside `rc`.
    void Draw3dRect(const RECT& rc, COLORREF topLeft, COLORREF bottomRight);
    /// Fills `to` with the pixels of `source` that start at `from`.
    void BitBlt(const RECT& to, HDC source, POINT from, DWORD operation = SRCCOPY);

    void TextOut(int x, int y, const CString& text) { ::TextOutA(m_hDC, x, y, text, text.GetLength()); }
    /// Answers the height of the text. An '&' marks a mnemonic unless `flags` has DT_NOPREFIX.
    int DrawText(const CString& text, RECT rc, UINT flags);
    /// The rectangle that `DrawText` would need, grown or shrunk from `rc`.
    CRect CalcTextRect(const CString& text, RECT rc, UINT flags) const;
    CSize GetTextExtent(const CString& text) const;
    TEXTMETRICA GetTextMetrics() const;

protected:
    HDC m_hDC = nullptr;

private:
    bool m_owned = false;
};

/// The context of one WM_PAINT.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(const CWnd* window);
    ~CPaintDC() override { ::EndPaint(m_window, &m_paint); }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

/// The context of a window's client area; that of the screen for a null window.
class CClientDC : public CDC
{
public:
    explicit CClientDC(const CWnd* window);
    ~CClientDC() override { ::ReleaseDC(m_window, m_hDC); }

private:
    HWND m_window;
};
