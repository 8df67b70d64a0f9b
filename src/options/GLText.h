#pragma once

#include "GLHelpers.h"
#include "framework/Gdi.h"
#include "framework/String.h"

#include <map>

/// Raster text for one OpenGL context, which must be current in every call.
///
/// Making a glyph costs far more than drawing it, so each keeps its display list until the font changes. The last
/// lists go with the context.
class GLText
{
public:
    /// Does nothing when that font is selected already.
    void SelectGLFont(int height, BYTE charset, const CString& face);

    /// GBK text at the raster position, which advances.
    void DrawGLText(const CString& text);
    /// The same in the current colour, starting at a model point.
    void DrawGLTextAt(const Vec3& position, const CString& text);

private:
    GLuint GlyphList(wchar_t character);

    LOGFONTA m_description{};
    CFont m_font;
    std::map<wchar_t, GLuint> m_glyphLists;
};
