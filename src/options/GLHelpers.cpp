#include "GLHelpers.h"

#include <GL/glu.h>

#include <cmath>

void SetGLColor(COLORREF color, float alpha)
{
    SetGLColor4(ColorRefToGL(color), alpha);
}

void SetGLColor4(const Vec3& color, float alpha)
{
    glColor4f(color.x, color.y, color.z, alpha);
}

void AddGLVertex(const Vec3& point)
{
    glVertex3f(point.x, point.y, point.z);
}

void DrawGLLine(const Vec3& from, const Vec3& to)
{
    glBegin(GL_LINES);
    AddGLVertex(from);
    AddGLVertex(to);
    glEnd();
}

GLTransform GLTransform::Current()
{
    GLTransform transform;
    glGetDoublev(GL_MODELVIEW_MATRIX, transform.modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, transform.projection);
    glGetIntegerv(GL_VIEWPORT, transform.viewport);
    return transform;
}

Vec3 UnprojectPoint(POINT point)
{
    const GLTransform transform = GLTransform::Current();
    const GLint row = transform.viewport[3] - 1 - point.y;
    GLfloat depth = 0;
    glReadPixels(point.x, row, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);

    GLdouble x = 0, y = 0, z = 0;
    gluUnProject(point.x, row, depth, transform.modelView, transform.projection, transform.viewport, &x, &y, &z);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

double RippleHeight(double x, double y)
{
    return std::cos(std::hypot(x, y));
}
