#include "GLText.h"

#include "framework/DC.h"

#include <GL/glu.h>

#include <cstring>

namespace
{
/// Room for a few frames' worth of different labels.
constexpr std::size_t kMostKeptTexts = 100;

/// One bit a pixel, rows upwards and padded to four bytes: the form that `glBitmap` takes.
struct MonochromeLayout
{
    BITMAPINFOHEADER header;
    RGBQUAD colors[2] = {{0, 0, 0}, {255, 255, 255}};
};

void DrawAsBitmap(const CString& text, HFONT font)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const ScopedSelect selectedFont(dc, font);
    const CSize size = dc.GetTextExtent(text);

    const MonochromeLayout layout{
        {.biSize = sizeof layout.header, .biWidth = size.cx, .biHeight = size.cy, .biPlanes = 1, .biBitCount = 1}};
    void* bits = nullptr;
    CBitmap bitmap;
    if (!bitmap.Attach(
            CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&layout), DIB_RGB_COLORS, &bits, nullptr, 0)))
        return;

    const ScopedSelect selectedBitmap(dc, bitmap);
    dc.SetBkColor(RGB(0, 0, 0));
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(0, 0, text);
    GdiFlush();
    glBitmap(size.cx, size.cy, 0, static_cast<GLfloat>(dc.GetTextMetrics().tmDescent), static_cast<GLfloat>(size.cx), 0,
             static_cast<const GLubyte*>(bits));
}

bool IsRasterPositionValid()
{
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    return valid != GL_FALSE;
}

/// A raster position outside the viewport is invalid, and would hide the whole text. This one starts at a valid place
/// of the same depth, the viewport's centre, and moves from there to where the model point lies, which may be outside.
/// False for a point in front of the near or behind the far plane, which is not drawn.
bool MoveRasterTo(const Vec3& position)
{
    GLdouble modelView[16]{};
    GLdouble projection[16]{};
    GLint viewport[4]{};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble x = 0, y = 0, depth = 0;
    if (!gluProject(position.x, position.y, position.z, modelView, projection, viewport, &x, &y, &depth) ||
        !(depth >= 0 && depth <= 1))
        return false;

    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos3d(0, 0, 2 * depth - 1);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(matrixMode));
    if (!IsRasterPositionValid())
        return false;

    GLfloat centre[4]{};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, centre);
    glBitmap(0, 0, 0, 0, static_cast<GLfloat>(x) - centre[0], static_cast<GLfloat>(y) - centre[1], nullptr);
    return true;
}
} // namespace

void GLText::SelectGLFont(int height, BYTE charset, const CString& face)
{
    LOGFONTA description{.lfHeight = height,
                         .lfWeight = FW_MEDIUM,
                         .lfCharSet = charset,
                         .lfQuality = NONANTIALIASED_QUALITY,
                         .lfPitchAndFamily = FF_SWISS};
    face.CopyToField(description.lfFaceName);
    if (std::memcmp(&description, &m_description, sizeof description) == 0)
        return;

    DeleteLists();
    m_description = description;
    m_font.CreateFontIndirect(description);
}

void GLText::DrawGLText(const CString& text)
{
    if (m_lists.size() >= kMostKeptTexts)
        DeleteLists();
    const auto [entry, isNew] = m_lists.try_emplace(text);
    if (isNew)
    {
        entry->second = glGenLists(1);
        glNewList(entry->second, GL_COMPILE);
        DrawAsBitmap(text, m_font);
        glEndList();
    }
    glCallList(entry->second);
}

void GLText::DrawGLTextAt(const Vec3& position, const CString& text)
{
    glRasterPos3f(position.x, position.y, position.z);
    if (IsRasterPositionValid() || MoveRasterTo(position))
        DrawGLText(text);
}

void GLText::DeleteLists()
{
    for (const auto& [text, list] : m_lists)
        glDeleteLists(list, 1);
    m_lists.clear();
}
