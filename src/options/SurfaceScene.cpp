#include "SurfaceScene.h"

#include <GL/glu.h>

#include <array>
#include <cmath>

namespace
{
constexpr double kFieldOfView = 45;
constexpr double kNearPlane = 0.1;
constexpr double kFarPlane = 100;

constexpr float kAxisLength = 0.5f;
constexpr GLushort kAxisStipple = 0x0FFF;
constexpr int kTickIntervals = 6;
constexpr float kTickLength = 0.02f;
constexpr float kLabelGap = 0.065f;
constexpr float kSurfaceAlpha = 0.8f;

/// An edge of the box is named by the direction in which it lies from the centre: 0 along the edge, otherwise 1 or -1.
/// Its ticks point the same way.
struct TickEdges
{
    Vec3 x;
    Vec3 y;
    Vec3 z;
};

constexpr TickEdges kTickEdgesByQuadrant[] = {
    {{0, -1, -1}, {1, 0, -1}, {-1, -1, 0}},
    {{0, -1, -1}, {-1, 0, -1}, {-1, 1, 0}},
    {{0, 1, -1}, {-1, 0, -1}, {1, 1, 0}},
    {{0, 1, -1}, {1, 0, -1}, {1, -1, 0}},
};

struct Axis
{
    const char* prefix;
    const CString& caption;
    COLORREF color;
    AxisRange range;
    Vec3 direction;
    Vec3 tickEdge;
};

constexpr Vec3 Scaled(const Vec3& vector, float factor)
{
    return {vector.x * factor, vector.y * factor, vector.z * factor};
}

std::array<Axis, 3> AxesOf(const SurfaceScene& scene)
{
    const TickEdges& edges = kTickEdgesByQuadrant[scene.camera.Quadrant()];
    return {{{"+X ", scene.captions.x, scene.colors.axisX, scene.grid.RangeX(), {1, 0, 0}, edges.x},
             {"+Y ", scene.captions.y, scene.colors.axisY, scene.grid.RangeY(), {0, 1, 0}, edges.y},
             {"+Z ", scene.captions.z, scene.colors.axisZ, scene.grid.RangeZ(), {0, 0, 1}, edges.z}}};
}

void SetProjection(const CGLSurface::Viewport& viewport)
{
    const auto [origin, size] = viewport;
    glViewport(origin.x, origin.y, size.cx, size.cy);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, static_cast<double>(size.cx) / size.cy, kNearPlane, kFarPlane);
}

/// Stands the model's Z axis upright, and turns a corner of the box towards the reset camera.
void SetModelView(const SurfaceCamera& camera)
{
    const Vec3 eye = camera.Eye();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, 0, 0, 0, 0, 1, 0);
    glRotatef(-90, 1, 0, 0);
    glRotatef(235, 0, 0, 1);
}

void DrawBox(COLORREF color)
{
    // Bits 0, 1 and 2 of a corner's number are its sides along X, Y and Z; the ends of an edge differ in one of them.
    constexpr int kCorners = 8;
    const auto corner = [](int number) {
        const auto side = [number](int bit) { return (number & bit) != 0 ? kBoxReach : -kBoxReach; };
        return Vec3{side(1), side(2), side(4)};
    };

    SetGLColor(color);
    for (const int bit : {1, 2, 4})
    {
        for (int number = 0; number < kCorners; ++number)
        {
            if (!(number & bit))
                DrawGLLine(corner(number), corner(number | bit));
        }
    }
}

/// Where the ticks stand, from 0 to 1 along their edge. A range of one value has one tick.
std::vector<float> TickPlaces(const AxisRange& range)
{
    if (std::abs(range.Span()) < kSameValue)
        return {0.5f};
    std::vector<float> places;
    for (int i = 0; i <= kTickIntervals; ++i)
        places.push_back(static_cast<float>(i) / kTickIntervals);
    return places;
}

/// The point that lies `outwards` of the axis' tick edge.
Vec3 BesideEdge(const Axis& axis, float place, float outwards)
{
    Vec3 point = Scaled(axis.tickEdge, kBoxReach + outwards);
    AddVec3(point, Scaled(axis.direction, LerpValue(-kBoxReach, kBoxReach, place)));
    return point;
}

void DrawTicks(const Axis& axis)
{
    SetGLColor(axis.color);
    for (const float place : TickPlaces(axis.range))
        DrawGLLine(BesideEdge(axis, place, 0), BesideEdge(axis, place, kTickLength));
}

void DrawLabels(const Axis& axis, GLText& text)
{
    SetGLColor(axis.color);
    text.DrawGLTextAt(Scaled(axis.direction, kAxisLength), axis.prefix + axis.caption);

    const std::vector<float> places = TickPlaces(axis.range);
    const int decimals = places.size() > 1 ? axis.range.Decimals() : kUsualDecimals;
    for (const float place : places)
    {
        const float value = LerpValue(axis.range.min, axis.range.max, place);
        text.DrawGLTextAt(BesideEdge(axis, place, kTickLength + kLabelGap), FormatText("%.*f", decimals, value));
    }
}

/// All lines of a kind come together, and then all texts: a change between them is dear to a software renderer.
void DrawAxes(const SurfaceScene& scene, GLText& text)
{
    const std::array<Axis, 3> axes = AxesOf(scene);
    for (const Axis& axis : axes)
        DrawTicks(axis);

    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, kAxisStipple);
    for (const Axis& axis : axes)
    {
        SetGLColor(axis.color);
        DrawGLLine({}, Scaled(axis.direction, kAxisLength));
    }
    glDisable(GL_LINE_STIPPLE);

    for (const Axis& axis : axes)
        DrawLabels(axis, text);
}

void DrawCell(const SurfaceGrid& grid, int i, int j, const Vec3& rowColor, const Vec3& nextRowColor)
{
    const Vec3 corners[] = {grid.PointInBox(i, j), grid.PointInBox(i + 1, j), grid.PointInBox(i + 1, j + 1),
                            grid.PointInBox(i, j + 1)};
    const Vec3 normal = CrossProduct(corners[2] - corners[0], corners[3] - corners[1]);
    glNormal3f(normal.x, normal.y, normal.z);
    SetGLColor4(rowColor, kSurfaceAlpha);
    AddGLVertex(corners[0]);
    SetGLColor4(nextRowColor, kSurfaceAlpha);
    AddGLVertex(corners[1]);
    AddGLVertex(corners[2]);
    SetGLColor4(rowColor, kSurfaceAlpha);
    AddGLVertex(corners[3]);
}

void DrawSurface(const SurfaceGrid& grid, const SurfaceColors& colors)
{
    const auto colorOfRow = [&](int i) {
        return LerpVec3(ColorRefToGL(colors.surfaceStart), ColorRefToGL(colors.surfaceEnd),
                        static_cast<float>(i) / grid.Steps());
    };

    glBegin(GL_QUADS);
    for (int i = 0; i < grid.Steps(); ++i)
    {
        const Vec3 rowColor = colorOfRow(i);
        const Vec3 nextRowColor = colorOfRow(i + 1);
        for (int j = 0; j < grid.Steps(); ++j)
            DrawCell(grid, i, j, rowColor, nextRowColor);
    }
    glEnd();
}
} // namespace

void PrepareSceneState()
{
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLineWidth(1);

    // A light at the eye. It shows only with GL_LIGHTING, which stays off: a surface's colour tells its x alone.
    constexpr GLfloat kAmbient[] = {0.5f, 0.5f, 0.5f, 0.5f};
    constexpr GLfloat kDiffuse[] = {1, 1, 1, 0.5f};
    constexpr GLfloat kPosition[] = {0, 0, 0, 1};
    glLightfv(GL_LIGHT1, GL_AMBIENT, kAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, kDiffuse);
    glLightfv(GL_LIGHT1, GL_POSITION, kPosition);
    glEnable(GL_LIGHT1);
}

void DrawScene(const SurfaceScene& scene, const CGLSurface::Viewport& viewport, GLText& text)
{
    const Vec3 background = ColorRefToGL(scene.colors.background);
    glClearColor(background.x, background.y, background.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetProjection(viewport);
    SetModelView(scene.camera);

    // The surface comes last, so that what lies behind it shows through.
    glEnable(GL_BLEND);
    glEnable(GL_LINE_SMOOTH);
    DrawBox(scene.colors.box);
    DrawAxes(scene, text);
    DrawSurface(scene.grid, scene.colors);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);
}
