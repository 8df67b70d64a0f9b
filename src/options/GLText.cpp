#include "GLText.h"

#include "framework/DC.h"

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
    DrawGLText(text);
}

void GLText::DeleteLists()
{
    for (const auto& [text, list] : m_lists)
        glDeleteLists(list, 1);
    m_lists.clear();
}
