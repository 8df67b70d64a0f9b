/*
 * Runs the dialog's view and a unit's view side by side, each drawing with OpenGL, and checks that
 * they do not disturb each other, the host's context or the resource counts. SetUp waits until
 * both have settled on the real screen. Tests then compare screen captures with what the windows
 * paint themselves, or intercept GDI and OpenGL calls to count them.
 */
#include "OptionsFixture.h"

#include "framework/GLSurface.h"
#include "services/Scheme.h"

#include <GL/gl.h>

using namespace test;

namespace
{

/// The dialog beside a unit, neither covering the other.
class SurfaceViews : public OptionsFixture
{
protected:
    void SetUp() override
    {
        Load();
        unit = CreateUnit(UnitType::OptionVolatility, 1, 1, {1150, 500});
        unitView = FindById(unit, kUnitViewId);
        dialog = OpenDialog();
        dialogView = ViewOf(dialog);
        // Moved before the window manager has taken it over, the dialog could go back to where it opened, for good.
        ASSERT_TRUE(ScreenShowsSurface(dialogView));
        // Moves the dialog clear of the unit, since screen captures would otherwise include
        // whichever window lies on top.
        SetWindowPos(dialog, HWND_TOP, 1250, 560, 0, 0, SWP_NOSIZE);
        ASSERT_TRUE(ScreenShowsSurface(unitView));
        ASSERT_TRUE(ScreenShowsSurface(dialogView));
    }

    static bool ScreenShowsSurface(HWND view)
    {
        return PumpUntil([view] {
            const Image screen = CaptureScreen(view);
            // The screen must also equal the window's own picture, so a stale or half-updated
            // frame keeps the wait going.
            return ShowsSurface(screen) && screen == Capture(view);
        });
    }

    static bool ScreenChanges(HWND view, const Image& from)
    {
        // Waiting for a difference comes first; the old frame is itself a settled surface and
        // would pass the second check at once.
        return PumpUntil([&] { return CaptureScreen(view) != from; }) && ScreenShowsSurface(view);
    }

    HWND unit = nullptr;
    HWND unitView = nullptr;
    HWND dialog = nullptr;
    HWND dialogView = nullptr;
};

TEST_F(SurfaceViews, ADragTurnsOnlyItsOwnViewAndAsksTheHostNothing)
{
    host.ClearLog();
    for (const auto& [dragged, other] : {std::pair(unitView, dialogView), std::pair(dialogView, unitView)})
    {
        const Image draggedBefore = CaptureScreen(dragged);
        const Image otherBefore = CaptureScreen(other);
        real::Drag(dragged, {100, 100}, {160, 110});
        EXPECT_TRUE(ScreenChanges(dragged, draggedBefore));
        // Forces the other view to draw a new frame, as its old pixels alone would not reveal that
        // its camera had turned too.
        Repaint(other);
        EXPECT_TRUE(PumpUntil([&] { return CaptureScreen(other) == otherBefore; }));
    }
    EXPECT_THAT(host.Calls(HostDataRequest::OptionModelValue), testing::IsEmpty());
}

TEST_F(SurfaceViews, OneStillDrawsAfterTheOtherIsClosed)
{
    Image before = CaptureScreen(unitView);
    // This takes the dialog and its view away while the unit lives on; further down the roles are
    // reversed, with the unit's pane destroyed under a newly opened dialog.
    dll->QVN_MainFrameClosed();
    Drag(unitView, {100, 100}, {160, 110});
    EXPECT_TRUE(ScreenChanges(unitView, before));

    dialogView = ViewOf(OpenDialog());
    DestroyWindow(GetParent(unit));
    before = Capture(dialogView);
    Drag(dialogView, {100, 100}, {160, 110});
    EXPECT_TRUE(ScreenChanges(dialogView, before));
}

TEST_F(SurfaceViews, TheFirstFrameAfterAResizeFillsTheViewInTheSchemesBackground)
{
    SetLook(Look::Light);
    SetWindowPos(dialog, nullptr, 100, 100, 1500, 700, SWP_NOZORDER);
    ResizeUnit(unit, 1200, 900);
    EXPECT_EQ(RectIn(dialogView, dialog).top, 0);
    for (const HWND view : {dialogView, unitView})
    {
        // Captured with no pumping in between, so it is the first frame at the new size that
        // counts. The top right corner lies outside the surface and shows the background.
        const Image image = Capture(view);
        EXPECT_TRUE(ShowsSurface(image));
        EXPECT_EQ(image.At(image.width - 1, 0), RGB(255, 255, 255));
    }
}

TEST_F(SurfaceViews, TheHostsOwnContextStaysCurrent)
{
    CGLSurface hostSurface;
    ASSERT_TRUE(hostSurface.Create(NewPane({10, 10})));
    // Makes the host's context current, as a host drawing with OpenGL itself would have it.
    // Painting the unit and opening a dialog both switch contexts and must put this one back.
    const CGLSurface::Scope current(hostSurface);
    const HGLRC context = wglGetCurrentContext();
    Repaint(unitView);
    OpenDialog();
    EXPECT_EQ(wglGetCurrentContext(), context);
}

TEST_F(SurfaceViews, TheAxesAreLabelledFromTheSurfaceThatIsShown)
{
    TextRecorder recorder;
    SetText(dialog, IDC_OPTION_Y_MAX, "0.003");
    ClickButton(dialog, IDOK);
    // Typed but not confirmed with OK: the labels must go on describing the surface on show, up to
    // 0.25, and leave 0.76 out.
    SetText(dialog, IDC_OPTION_X_MAX, "0.76");
    qvnhost::Scheme scheme = qvnhost::DarkScheme();
    ++scheme.fonts[1].size; // has every text made anew
    dll->QVN_SetScheme(scheme.colors, scheme.fonts);

    const std::vector<std::string> texts = recorder.Take().Strings();
    // Labels take their decimals from the range: 0.19 lies a third of the way from 0.16 to 0.25,
    // while an axis ending at 0.003 needs three places.
    EXPECT_THAT(texts, testing::IsSupersetOf({"+X 波动率", "0.16", "0.19", "0.25", "+Y 到期时间", "0.000", "0.002",
                                              "0.003", "+Z Delta", "+Z Z轴", "16.67", "100.00"}));
    EXPECT_THAT(texts, testing::Not(testing::Contains("0.76")));
    const Image image = Capture(dialogView);
    EXPECT_GT(image.Count(RGB(84, 255, 255)), 200) << "the ink of the Z labels";
}

TEST_F(SurfaceViews, AFontSizeIsSigned)
{
    std::vector<int> heights;
    const auto fonts = QVN_INTERCEPT(CreateFontIndirectA, [&](auto real, const LOGFONTA* font) {
        if (font->lfFaceName == std::string_view("Arial"))
            heights.push_back(font->lfHeight);
        return real(font);
    });
    qvnhost::Scheme scheme = qvnhost::DarkScheme();
    // Stored in an unsigned 16-bit field, -14 becomes 65522; the fonts must nevertheless be
    // created with height -14.
    scheme.fonts[1] = {"Arial", static_cast<std::uint16_t>(-14)};
    dll->QVN_SetScheme(scheme.colors, scheme.fonts);
    Pump();
    EXPECT_THAT(heights, testing::ElementsAre(-14, -14, -14)); // the selectors and the two views
}

TEST_F(SurfaceViews, FramesSchemesAndReopeningLeaveNothingBehind)
{
    int lists = 0;
    int contexts = 0;
    int frames = 0;
    const auto cleared = QVN_INTERCEPT(glClear, [&](auto real, GLbitfield mask) { return ++frames, real(mask); });
    // Lists and contexts are net counts, up when made and down when freed, so a steady value means
    // that nothing piles up.
    const auto madeLists = QVN_INTERCEPT(glGenLists, [&](auto real, GLsizei n) { return lists += n, real(n); });
    const auto freedLists = QVN_INTERCEPT(glDeleteLists, [&](auto real, GLuint first, GLsizei n) {
        lists -= n;
        real(first, n);
    });
    const auto made = QVN_INTERCEPT(wglCreateContext, [&](auto real, HDC dc) { return ++contexts, real(dc); });
    const auto freed = QVN_INTERCEPT(wglDeleteContext, [&](auto real, HGLRC gl) { return --contexts, real(gl); });
    const auto exercise = [&](int rounds) {
        for (int round = 0; round < rounds; ++round)
        {
            qvnhost::Scheme scheme = round % 2 ? qvnhost::LightScheme() : qvnhost::DarkScheme();
            // Size and scheme alternate from round to round, so fonts and labels have to be made
            // anew each time.
            scheme.fonts[1].size = 12 + round % 2;
            dll->QVN_SetScheme(scheme.colors, scheme.fonts);
            ResizeUnit(unit, 1150 + round % 2, 500);
            Drag(dialogView, {100, 100}, {120, 100});
        }
    };

    // Counting began after SetUp, so this new context adds one and the end of the old dialog's
    // context takes one off: the net count is 0 here and after each later reopening.
    dialogView = ViewOf(OpenDialog());
    // Two rounds go through both schemes and both sizes before the baseline is taken. The 80
    // rounds end on an odd round as these do, so the same state is compared.
    exercise(2);
    const int listsBefore = lists;
    const int gdiObjects = GdiObjectCount();
    const int windows = WindowCount();
    frames = 0;
    exercise(80);
    // Shows that the rounds really drew, close to four frames each; without frames the steady
    // counts would mean nothing.
    EXPECT_GE(frames, 300);
    EXPECT_EQ(lists, listsBefore);

    for (int i = 0; i < 3; ++i)
        OpenDialog();
    EXPECT_EQ(contexts, 0);
    EXPECT_LE(GdiObjectCount(), gdiObjects);
    EXPECT_EQ(WindowCount(), windows);
}

} // namespace
