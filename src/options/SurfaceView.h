#pragma once

#include "Instrument.h"
#include "SurfaceScene.h"
#include "framework/Controls.h"
#include "framework/GLSurface.h"

/// Shows z = f(x, y) as a translucent surface in a wire box, which the user turns by dragging.
///
/// The owner sets the captions and the ranges, then has the surface made. Only that asks the host for anything.
class C3DMode : public CStatic
{
public:
    void SetColors(const SurfaceColors& colors);
    void SetCaptions(SurfaceCaptions captions) { m_scene.captions = std::move(captions); }
    void SetRanges(AxisRange x, AxisRange y);

    /// Asks the host's model for every grid point; `record` names the two parameters and the output.
    /// Does nothing with an empty range.
    void SampleSurfaceFromHost(const Instrument& option, OptionModelValue record);
    /// Leaves the empty box.
    void ClearSurface() { ShowSurface({}); }
    void ResetView();

protected:
    const MessageMap& GetMessageMap() const override;
    void PreSubclassWindow() override;

    void ShowSurface(SurfaceGrid grid);

    int m_steps = SurfaceGrid::kMaxSteps;
    AxisRange m_rangeX;
    AxisRange m_rangeY;

private:
    bool InitGL();
    void Render(HDC dc);

    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);

    SurfaceScene m_scene;
    CGLSurface m_surface;
    GLText m_text;
    CPoint m_lastMouse;
    bool m_firstPaint = true;
};

/// A view whose grid can be coarser, and which has a surface of its own to show.
class C3DMode2 : public C3DMode
{
public:
    C3DMode2() { SetSteps(kDefaultSteps); }

    /// At most `SurfaceGrid::kMaxSteps` are used.
    void SetSteps(int steps) { m_steps = steps; }
    void SetRangeZ(AxisRange z) { m_rangeZ = z; }

    /// z = x * x - y. The z range stays as it was set, so the surface may leave the box.
    void ComputeDemoSurface();

private:
    static constexpr int kDefaultSteps = 10;

    AxisRange m_rangeZ;
};
