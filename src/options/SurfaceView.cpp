/*
 * Runs a child window that draws a sampled surface with OpenGL and lets the mouse turn it.
 * Attaching the window sets up the context; the owner then sets ranges and has a grid sampled into
 * m_scene. Painting only draws that scene, so a drag changes the camera and invalidates, without
 * sampling again.
 */
#include "SurfaceView.h"

#include "HostBridge.h"
#include "Scheme.h"

const MessageMap& C3DMode::GetMessageMap() const
{
    static constexpr MessageEntry entries[] = {
        on::Destroy<&C3DMode::OnDestroy>(),
        on::Size<&C3DMode::OnSize>(),
        on::EraseBkgnd<&C3DMode::OnEraseBkgnd>(),
        on::Paint<&C3DMode::OnPaint>(),
        on::LButtonDown<&C3DMode::OnLButtonDown>(),
        on::LButtonUp<&C3DMode::OnLButtonUp>(),
        on::MouseMove<&C3DMode::OnMouseMove>(),
        on::DoubleClickAsPress(), // a static asks for double clicks; a quick second press starts a drag too
    };
    static const MessageMap map(entries, CStatic::GetMessageMap());
    return map;
}

void C3DMode::PreSubclassWindow()
{
    // Without SS_NOTIFY a static lets the mouse through; OpenGL wants the other two.
    ModifyStyle(0, SS_NOTIFY | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    // The result can be ignored: without a current context, Render fills the background instead.
    InitGL();
}

bool C3DMode::InitGL()
{
    if (!m_surface.Create(m_hWnd))
        return false;
    const CGLSurface::Scope current(m_surface);
    if (!current)
        return false;
    // OpenGL calls act on the current context, so this has to run inside the scope.
    PrepareSceneState();
    return true;
}

void C3DMode::OnDestroy()
{
    Default();
    m_surface.Destroy();
    m_text = {};
}

void C3DMode::SetColors(const SurfaceColors& colors)
{
    m_scene.colors = colors;
    Invalidate(false);
}

void C3DMode::SetRanges(AxisRange x, AxisRange y)
{
    // Nothing is redrawn here; the ranges count from the next surface on.
    m_rangeX = x;
    m_rangeY = y;
}

void C3DMode::SampleSurfaceFromHost(const Instrument& option, OptionModelValue record)
{
    if (m_rangeX.IsEmpty() || m_rangeY.IsEmpty())
        return;
    const auto askHost = [&](float x, float y) -> float {
        record.x = x;
        record.y = y;
        // The record is reused for every point, so this keeps the last point's answer from passing
        // for this one's if the host writes none.
        record.z = FLT_MAX;
        host::EvaluateOptionModel(option, record);
        return record.z;
    };
    // The constructor makes all the calls before it returns, 21 * 21 = 441 with 20 steps, and
    // keeps no reference to the lambda.
    ShowSurface({m_rangeX, m_rangeY, m_steps, askHost});
}

void C3DMode::ShowSurface(SurfaceGrid grid)
{
    m_scene.grid = std::move(grid);
    // A new surface also undoes the user's turning.
    ResetView();
}

void C3DMode::ResetView()
{
    m_scene.camera = {};
    Invalidate(false);
}

void C3DMode::OnSize(UINT, int, int)
{
    Default();
    Invalidate(false);
}

void C3DMode::OnPaint()
{
    CPaintDC dc(this);
    Render(dc);
}

void C3DMode::Render(HDC dc)
{
    const CRect client = GetClientRect();
    // The projection divides by the height.
    if (client.IsRectEmpty())
        return;
    const CGLSurface::Viewport viewport = m_surface.Resize(client.Size());
    const CGLSurface::Scope current(m_surface);
    if (!current)
        return CDC(dc).FillSolidRect(client, m_scene.colors.background);

    const SchemeFont& font = g_scheme.ChartFont();
    m_text.SelectGLFont(static_cast<std::int16_t>(font.size), DEFAULT_CHARSET, font.face);
    DrawScene(m_scene, viewport, m_text);
    m_surface.Present(dc);

    // The first frame may come while the owner is still appearing, so one more follows it.
    if (std::exchange(m_firstPaint, false))
        Invalidate();
}

void C3DMode::OnLButtonDown(UINT, CPoint point)
{
    // With the capture, a drag goes on outside the window, and OnMouseMove can tell a drag from
    // mere hovering.
    SetCapture();
    m_lastMouse = point;
    Default();
}

void C3DMode::OnLButtonUp(UINT, CPoint)
{
    if (HasCapture())
        ReleaseCapture();
    Default();
}

void C3DMode::OnMouseMove(UINT, CPoint point)
{
    if (HasCapture() && point != m_lastMouse)
    {
        // The exchange stores the new point while the old one is subtracted, so each move counts
        // once: from x = 100 to 110 turns by 10 degrees.
        const CSize moved = point - std::exchange(m_lastMouse, point);
        m_scene.camera.Turn(moved.cx, moved.cy);
        Invalidate(false);
    }
    Default();
}

void C3DMode2::ComputeDemoSurface()
{
    ShowSurface({m_rangeX, m_rangeY, m_steps, [](float x, float y) { return x * x - y; }, m_rangeZ});
}
