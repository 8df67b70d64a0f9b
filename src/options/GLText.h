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

    /// GBK text whose baseline starts at the raster position, which advances.
    void DrawGLText(const CString& text);
    /// The same in the current colour, starting at a model point. A text that starts outside the viewport shows the
    /// part that lies inside.
    void DrawGLTextAt(const Vec3& position, const CString& text);

private:
    void DeleteLists();

    LOGFONTA m_description{};
    CFont m_font;
    std::map<CString, GLuint> m_lists;
};
