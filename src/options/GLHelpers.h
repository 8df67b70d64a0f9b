/// Small drawing steps, all on the current OpenGL context.
#pragma once

#include "Vec3.h"

#include <windows.h>

#include <GL/gl.h>

/// Red, green and blue from 0 to 1.
constexpr Vec3 ColorRefToGL(COLORREF color)
{
    return {GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f};
}

void SetGLColor(COLORREF color, float alpha = 1);
void SetGLColor4(const Vec3& color, float alpha);
void AddGLVertex(const Vec3& point);
void DrawGLLine(const Vec3& from, const Vec3& to);

/// The current transformation from model points to window points.
struct GLTransform
{
    GLdouble modelView[16]{};
    GLdouble projection[16]{};
    GLint viewport[4]{};

    static GLTransform Current();
};

/// The model point that the current frame shows at a client point.
Vec3 UnprojectPoint(POINT point);

/// A test surface: rings around the origin.
double RippleHeight(double x, double y);
