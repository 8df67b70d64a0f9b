#include "GLText.h"

#include "framework/DC.h"

#include <cstring>

namespace
{
/// Under Wine, the list of a glyph that has no pixels does not advance the raster position.
void MakeSpace(HDC dc, GLuint list)
{
    constexpr GLubyte kNoInk[4]{};
    glNewList(list, GL_COMPILE);
    glBitmap(1, 1, 0, 0, static_cast<GLfloat>(CDC(dc).GetTextExtent(" ").cx), 0, kNoInk);
    glEndList();
}
} // namespace

void GLText::SelectGLFont(int height, BYTE charset, const CString& face)
{
    LOGFONTA description{.lfHeight = height, .lfWeight = FW_MEDIUM, .lfCharSet = charset, .lfPitchAndFamily = FF_SWISS};
    face.CopyToField(description.lfFaceName);
    if (std::memcmp(&description, &m_description, sizeof description) == 0)
        return;

    for (const auto& [character, list] : m_glyphLists)
        glDeleteLists(list, 1);
    m_glyphLists.clear();
    m_description = description;
    m_font.CreateFontIndirect(description);
}

void GLText::DrawGLText(const CString& text)
{
    for (const wchar_t character : gbk::ToWide(text.View()))
        glCallList(GlyphList(character));
}

void GLText::DrawGLTextAt(const Vec3& position, const CString& text)
{
    glRasterPos3f(position.x, position.y, position.z);
    DrawGLText(text);
}

GLuint GLText::GlyphList(wchar_t character)
{
    const auto [entry, isNew] = m_glyphLists.try_emplace(character);
    if (isNew)
    {
        const HDC dc = wglGetCurrentDC();
        const ScopedSelect font(dc, m_font);
        entry->second = glGenLists(1);
        if (character == L' ')
            MakeSpace(dc, entry->second);
        else
            wglUseFontBitmapsW(dc, character, 1, entry->second);
    }
    return entry->second;
}
