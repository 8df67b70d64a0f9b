#pragma once

#include "GLHelpers.h"
#include "framework/Gdi.h"
#include "framework/String.h"

#include <map>

/// Raster text for one OpenGL context, which must be current in every call.
///
/// Each text is one bitmap in a display list that is kept for the frames to come: drawn glyph by glyph, the labels cost
/// a software renderer nearly as much as the surface. The last lists go with the context.
class GLText
{
public:
    /// Does nothing when that font is selected already.
    void SelectGLFont(int height, BYTE charset, const CString& face);

    /// GBK text in the current colour, its baseline starting at a model point. A text that would cross an edge of the
    /// viewport is moved inside it whole, since a cut label can read as another number ("100.00" as "00.00"); one that
    /// lies wholly outside, or in front of the near or behind the far plane, is not drawn.
    void DrawGLTextAt(const Vec3& position, const CString& text);

private:
    /// One text drawn as a bitmap, and its size in pixels.
    struct Label
    {
        GLuint list = 0;
        CSize size;
        int descent = 0;
    };

    const Label& LabelOf(const CString& text);
    void DeleteLists();

    LOGFONTA m_description{};
    CFont m_font;
    std::map<CString, Label> m_lists;
};
