#pragma once

#include "framework/DC.h"

/// A bitmap that stands for an area of another context, and is drawn on in that context's coordinates.
class OffscreenDC : public CDC
{
public:
    ~OffscreenDC() override { Release(); }

    /// The pixels are undefined afterwards. False, covering nothing, for an empty area or when memory is short.
    bool Cover(HDC target, const CRect& area);
    void Release();
    const CRect& GetArea() const { return m_rcArea; }

protected:
    CRect m_rcArea;

private:
    CBitmap m_bmpBuffer;
};

/// Flicker-free painting: what is drawn here reaches the target's clip box in one copy, at the end of the scope. The
/// area starts in the target's background colour. A printer is drawn on directly.
class CMemDC : public OffscreenDC
{
public:
    explicit CMemDC(CDC& target);
    ~CMemDC() override;

private:
    CDC& m_target;
    bool m_bBuffered;
};
