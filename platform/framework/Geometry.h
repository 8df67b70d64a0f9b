#pragma once

#include <windows.h>

struct CSize : SIZE
{
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int width, int height) : SIZE{width, height} {}
    constexpr CSize(SIZE size) : SIZE(size) {}

    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
};

struct CPoint : POINT
{
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int atX, int atY) : POINT{atX, atY} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    /// The signed coordinates of a mouse message.
    static constexpr CPoint FromLParam(LPARAM packed)
    {
        return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
    }

    constexpr CPoint operator+(SIZE by) const { return {x + by.cx, y + by.cy}; }
    constexpr CPoint operator-(SIZE by) const { return {x - by.cx, y - by.cy}; }
    constexpr CSize operator-(POINT from) const { return {x - from.x, y - from.y}; }
    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

/// The right and bottom edges lie outside the rectangle.
struct CRect : RECT
{
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(POINT at) const { return at.x >= left && at.x < right && at.y >= top && at.y < bottom; }

    constexpr void SetRect(int l, int t, int r, int b) { *this = {l, t, r, b}; }
    constexpr void SetRectEmpty() { *this = {}; }
    constexpr void OffsetRect(int dx, int dy) { SetRect(left + dx, top + dy, right + dx, bottom + dy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { SetRect(left + l, top + t, right - r, bottom - b); }
    constexpr void DeflateRect(int dx, int dy) { DeflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    bool IntersectRect(const RECT& first, const RECT& second) { return ::IntersectRect(this, &first, &second); }
    bool UnionRect(const RECT& first, const RECT& second) { return ::UnionRect(this, &first, &second); }

    constexpr bool operator==(const CRect& other) const
    {
        return TopLeft() == other.TopLeft() && BottomRight() == other.BottomRight();
    }
};
