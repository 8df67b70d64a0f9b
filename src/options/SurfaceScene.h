#pragma once

#include "GLText.h"
#include "SurfaceCamera.h"
#include "SurfaceGrid.h"
#include "framework/GLSurface.h"

struct SurfaceColors
{
    COLORREF axisX = RGB(176, 0, 0);
    COLORREF axisY = RGB(0, 255, 0);
    COLORREF axisZ = RGB(0, 0, 255);
    COLORREF background = RGB(0, 0, 0);
    COLORREF box = RGB(255, 255, 255);
    COLORREF surfaceStart = RGB(255, 0, 0); ///< at the smallest x
    COLORREF surfaceEnd = RGB(0, 255, 0);   ///< at the largest x

    /// The colours of a view that follows a scheme.
    static constexpr SurfaceColors On(COLORREF background, COLORREF box)
    {
        return {.axisZ = RGB(84, 255, 255), .background = background, .box = box};
    }
};

struct SurfaceCaptions
{
    CString x;
    CString y;
    CString z;
};

/// All that a frame shows.
struct SurfaceScene
{
    SurfaceGrid grid;
    SurfaceCaptions captions;
    SurfaceColors colors;
    SurfaceCamera camera;
};

/// Gives a new context the state that every frame relies on.
void PrepareSceneState();
/// Draws a frame in that part of the current context's drawable, with the font that `text` has selected.
void DrawScene(const SurfaceScene& scene, const CGLSurface::Viewport& viewport, GLText& text);
