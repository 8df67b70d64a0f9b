#include "GLText.h"

#include "framework/DC.h"

#include <GL/glu.h>

#include <algorithm>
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

struct BitmapSize
{
    CSize size;
    int descent = 0;
};

/// Draws the text at the raster position, its baseline there, and advances the position past it.
BitmapSize DrawAsBitmap(const CString& text, HFONT font)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const ScopedSelect selectedFont(dc, font);
    const BitmapSize measured{dc.GetTextExtent(text), dc.GetTextMetrics().tmDescent};
    const CSize size = measured.size;

    const MonochromeLayout layout{
        {.biSize = sizeof layout.header, .biWidth = size.cx, .biHeight = size.cy, .biPlanes = 1, .biBitCount = 1}};
    void* bits = nullptr;
    CBitmap bitmap;
    if (!bitmap.Attach(
            CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&layout), DIB_RGB_COLORS, &bits, nullptr, 0)))
        return {};

    const ScopedSelect selectedBitmap(dc, bitmap);
    dc.SetBkColor(RGB(0, 0, 0));
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(0, 0, text);
    GdiFlush();
    glBitmap(size.cx, size.cy, 0, static_cast<GLfloat>(measured.descent), static_cast<GLfloat>(size.cx), 0,
             static_cast<const GLubyte*>(bits));
    return measured;
}

/// `from` moved into [low, high] by the least amount; to `low` when the room is too small.
double MoveInto(double from, double low, double high)
{
    return std::max(low, std::min(from, high));
}

/// Sets the raster position to a point of the window, given with its depth, through identity matrices: a position
/// inside the viewport is always valid.
void SetWindowRasterPosition(double x, double y, double depth, const GLint (&viewport)[4])
{
    GLint matrixMode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos3d(2 * (x - viewport[0]) / viewport[2] - 1, 2 * (y - viewport[1]) / viewport[3] - 1, 2 * depth - 1);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(matrixMode));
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

const GLText::Label& GLText::LabelOf(const CString& text)
{
    if (m_lists.size() >= kMostKeptTexts)
        DeleteLists();
    const auto [entry, isNew] = m_lists.try_emplace(text);
    Label& label = entry->second;
    if (isNew)
    {
        label.list = glGenLists(1);
        glNewList(label.list, GL_COMPILE);
        const BitmapSize measured = DrawAsBitmap(text, m_font);
        glEndList();
        label.size = measured.size;
        label.descent = measured.descent;
    }
    return label;
}

void GLText::DrawGLTextAt(const Vec3& position, const CString& text)
{
    const GLTransform transform = GLTransform::Current();
    const GLint(&viewport)[4] = transform.viewport;
    GLdouble x = 0, y = 0, depth = 0;
    if (viewport[2] <= 0 || viewport[3] <= 0 ||
        !gluProject(position.x, position.y, position.z, transform.modelView, transform.projection, viewport, &x, &y,
                    &depth) ||
        !(depth >= 0 && depth <= 1))
        return;

    const Label& label = LabelOf(text);
    const double left = viewport[0], bottom = viewport[1];
    const double right = left + viewport[2], top = bottom + viewport[3];
    const double width = label.size.cx, height = label.size.cy, descent = label.descent;
    // The text's box runs from (x, y - descent) to (x + width, y - descent + height).
    if (x >= right || x + width <= left || y - descent >= top || y - descent + height <= bottom)
        return;

    x = MoveInto(x, left, right - width);
    y = MoveInto(y, bottom + descent, top - height + descent);
    SetWindowRasterPosition(x, y, depth, viewport);
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (valid)
        glCallList(label.list);
}

void GLText::DeleteLists()
{
    for (const auto& [text, label] : m_lists)
        glDeleteLists(label.list, 1);
    m_lists.clear();
}
