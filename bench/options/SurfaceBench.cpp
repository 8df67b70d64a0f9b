/*
 * Times dragging the option surface against a bare OpenGL view that clears, draws the same quads
 * and presents, first at the dialog's opening size and then in a larger one. It also counts
 * requests to the host for model values: a rebuild may make 441, painting and dragging none. The
 * bare view works out its corners once and borrows the scene's state, so its paint is close to the
 * least such a picture can cost.
 */
#include "OptionsFixture.h"

#include "SurfaceScene.h"
#include "framework/GLSurface.h"
#include "services/BlackScholes.h"
#include "support/Bench.h"

namespace
{

/// Many short rounds: the renderer's threads seldom have the processors to themselves for long.
constexpr int kRounds = 150;
constexpr int kFrames = 4;
constexpr int kSteps = SurfaceGrid::kMaxSteps;

/// The corners of the quads that the dialog starts with.
std::vector<Vec3> FirstSurfaceQuads()
{
    const SurfaceGrid grid({0.16f, 0.25f}, {0, 0.16f}, kSteps, [](float volatility, float time) {
        const qvnhost::OptionTerms terms{true, 2.735, 2.75, time, volatility, 0.02};
        // Where the model yields no value the surface gets a height of 0.
        return static_cast<float>(BlackScholes(terms, OptionModelOutput::Delta).value_or(0));
    });
    std::vector<Vec3> corners;
    for (int i = 0; i < kSteps; ++i)
    {
        // Each quad reads the points at i + 1 and j + 1, so the grid needs one point more than
        // steps on each side: 20 steps give 21 x 21 = 441 points and 400 quads. The corners run
        // round the edge, as GL_QUADS would otherwise draw crossed shapes.
        for (int j = 0; j < kSteps; ++j)
            corners.insert(corners.end(), {grid.PointInBox(i, j), grid.PointInBox(i + 1, j),
                                           grid.PointInBox(i + 1, j + 1), grid.PointInBox(i, j + 1)});
    }
    return corners;
}

/// A view whose paint clears, draws nothing but those quads where the dialog has them, and presents.
class BareView : public CWnd
{
public:
    BareView(HWND parent, CSize size)
    {
        // The window comes first, since the surface is created on its handle; the GL calls below
        // need the surface to be current, which the scope sees to.
        Create(nullptr, nullptr, WS_VISIBLE, CRect({}, size), FromHandle(parent), 0);
        m_surface.Create(m_hWnd);
        const CGLSurface::Viewport viewport = m_surface.Resize(size);
        const CGLSurface::Scope current(m_surface);
        PrepareSceneState();
        GLText text;
        DrawScene({}, viewport, text); // leaves the viewport and the matrices set
        glEnable(GL_BLEND);
    }

private:
    const MessageMap& GetMessageMap() const override
    {
        static constexpr MessageEntry entries[] = {on::Paint<&BareView::OnPaint>()};
        static const MessageMap map(entries, CWnd::GetMessageMap());
        return map;
    }

    void OnPaint()
    {
        const CPaintDC dc(this);
        // The dialog's view and this one paint in turn, so each paint makes its own surface
        // current before any GL call.
        const CGLSurface::Scope current(m_surface);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBegin(GL_QUADS);
        for (const Vec3& corner : m_corners)
        {
            glColor4f(0.5f - corner.x, 0.5f + corner.x, 0, 0.8f);
            glVertex3f(corner.x, corner.y, corner.z);
        }
        glEnd();
        m_surface.Present(dc);
    }

    CGLSurface m_surface;
    // Computed when the view is constructed, so no paint pays for the model.
    std::vector<Vec3> m_corners = FirstSurfaceQuads();
};

class SurfaceBench : public OptionsFixture
{
protected:
    void CompareDrag(const std::string& name, HWND view)
    {
        // As large as the client area of the view under test, so both sides fill and present the
        // same number of pixels.
        BareView bare(frame, CRect(test::ClientRectOf(view)).Size());
        // The button goes down before the comparison and up after it, so only the moves are timed.
        test::MouseDown(view, {100, 100});
        const auto drag = [view] {
            for (int i = 0; i < kFrames; ++i)
            {
                // The x runs 101, 100, 101, 100: every move differs from the position before it,
                // and a round ends where it began.
                SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(101 - i % 2, 100));
                UpdateWindow(view);
            }
        };
        const auto drawBare = [&bare] {
            for (int i = 0; i < kFrames; ++i)
                bare.RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW);
        };
        bench::Compare(name, 2.0, drag, drawBare, kRounds);
        test::MouseUp(view, {100, 100});
    }
};

TEST_F(SurfaceBench, RebuildAndDrag)
{
    const HWND dialog = OpenDialog();
    // Forgets the calls made while the dialog opened, so that the limit below counts the rebuild
    // alone: one call for each of the 21 x 21 points.
    host.ClearLog();
    test::ClickButton(dialog, IDOK);
    bench::Limit("a rebuild", host.Calls(HostDataRequest::OptionModelValue).size(), 441, "host calls");

    // Cleared once for both drags, so the last limit also covers the resize between them.
    host.ClearLog();
    CompareDrag("drag / clear, 400 quads, present", ViewOf(dialog));
    SetWindowPos(dialog, nullptr, 0, 0, 1400, 1000, SWP_NOZORDER);
    test::Pump();
    CompareDrag("the same, 1400 x 1000 dialog", ViewOf(dialog));
    bench::Limit("paints and drags", host.Calls(HostDataRequest::OptionModelValue).size(), 0, "host calls");
}

} // namespace
