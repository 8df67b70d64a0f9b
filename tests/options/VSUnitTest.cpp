/*
 * Tests the volatility unit at three levels: its settings alone, the running unit inside a pane,
 * and one drawing method called directly on a bitmap. The running unit is fed through an ini
 * section written before it is created, then operated by clicking where its own painted texts were
 * found. Results are read from those texts, from pixels, from child window positions and from the
 * host's logs.
 */
#include "OptionsFixture.h"

#include "VSSettings.h"
#include "VSUnit.h"
#include "framework/GLSurface.h"
#include "framework/Geometry.h"
#include "support/OwnUnit.h"

#include <GL/gl.h>
#include <commctrl.h>

using namespace test;
using testing::Contains;
using testing::IsSupersetOf;

namespace
{

constexpr int kTimeListId = 10084;
constexpr POINT kSyntheticBox = {655, 80};

SYSTEMTIME At(WORD hour, WORD minute)
{
    return {.wYear = 2024, .wMonth = 3, .wDay = 15, .wHour = hour, .wMinute = minute};
}

TEST(VSSettings, OffersTheTimeSlotsThatHaveCome)
{
    const struct
    {
        int market;
        int day;
        SYSTEMTIME now;
        int slots;
    } cases[] = {
        {1, 15, At(9, 0), 1},    {1, 15, At(9, 59), 1},    {1, 15, At(10, 0), 2}, {1, 15, At(12, 59), 5},
        {1, 15, At(16, 10), 12}, {1, 15, At(17, 0), 14},   {1, 14, At(9, 0), 14}, {28, 15, At(14, 59), 9},
        {28, 14, At(9, 0), 10},  {28, 15, At(16, 10), 10},
    };
    // Settings for the 14th lie before the clock's date and get the full day: 14 slots for market
    // 1, 10 for market 28. On the 15th the number follows the clock, 1 at 9:59 and 2 at 10:00.
    for (const auto& [market, day, now, slots] : cases)
    {
        const VSSettings settings{.market = market, .year = 2024, .month = 3, .day = day};
        EXPECT_EQ(settings.TimeSlotCount(now), slots) << market << " " << now.wHour << ":" << now.wMinute;
    }
}

TEST(VSSettings, DropsATimeSlotThatIsNotOffered)
{
    const TempFolder folder;
    for (const auto& [stored, loaded] : {std::pair("9", 9), std::pair("10", 0)})
    {
        // The year 2020 is past, so market 28 offers its ten slots, numbered 0 to 9. A stored 9 is
        // kept, whereas 10 is one too many and falls back to 0.
        WriteBytes(folder / "a.ini", std::string("[a]\r\nSETCODE=28\r\nYEAR=2020\r\nCUR_TIME=") + stored);
        EXPECT_EQ(VSSettings::Load({folder / "a.ini", "a"}, At(9, 0)).timeSlot, loaded);
    }
}

class VolatilityUnit : public OptionsFixture
{
protected:
    std::string IniPath() const { return folders.user + "user_tool.ini"; }

    /// Once it has started: it reads its settings a second time then.
    HWND Open(const std::string& settings = "")
    {
        // Written before the unit is created, because it takes its settings from this section as
        // it starts.
        WriteBytes(IniPath(), "[Test_1_1]\r\n" + settings);
        const HWND unit = CreateUnit(UnitType::OptionVolatility);
        EXPECT_TRUE(PumpUntil([unit] { return ShowsSurface(Capture(FindById(unit, kUnitViewId))); }));
        return unit;
    }
};

TEST_F(VolatilityUnit, ShowsItsFixedFiguresAndAsksAndSavesNothing)
{
    const HWND unit = Open();
    const Painted painted = PaintedTexts(unit);
    EXPECT_THAT(painted.Strings(), IsSupersetOf({"波动率表", "波动率曲面", "50ETF", "510050.SH", "0.069(2.45％)",
                                                 "量14.04亿  额39.92亿  成交量PCR62.86％", "Heston", "09:35"}));
    EXPECT_EQ(painted.Find("2.887").value().color, RGB(255, 0, 0));

    const Image before = Capture(unit);
    // Neither of these two labels reacts visibly to a click, so the whole picture must stay the
    // same.
    Click(unit, painted.PointOf("波动率曲面"));
    Click(unit, painted.PointOf("导出"));
    EXPECT_EQ(Capture(unit), before);
    // The first click sets the tick and the second removes it; comparing with the earlier capture
    // shows that nothing else changed.
    Click(unit, kSyntheticBox);
    EXPECT_THAT(PaintedTexts(unit).Strings(), Contains("√"));
    Click(unit, kSyntheticBox);
    EXPECT_EQ(Capture(unit), before);

    // Unloading comes before the checks, so that anything asked or saved on the way out would be
    // caught as well.
    Unload();
    EXPECT_TRUE(host.dataLog.empty() && host.commandLog.empty());
    EXPECT_EQ(ReadBytes(IniPath()), "[Test_1_1]\r\n");
}

TEST_F(VolatilityUnit, TakesTheLookOfEachScheme)
{
    const HWND unit = Open();
    const HWND view = FindById(unit, kUnitViewId);
    // A point on the toolbar that shows its bare background colour.
    constexpr POINT kToolbarRow = {1000, 80};
    const struct
    {
        Look look;
        COLORREF text;
        COLORREF bar;
        COLORREF background;
    } looks[] = {
        {Look::Light, RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255)},
        {Look::Dark, RGB(255, 255, 255), RGB(0x30, 0x2F, 0x34), RGB(0, 0, 0)},
    };
    for (const auto& [look, text, bar, background] : looks)
    {
        SetLook(look);
        EXPECT_EQ(PaintedTexts(unit).Find("导出").value().color, text);
        EXPECT_EQ(Capture(unit).At(kToolbarRow), bar);
        const Image surface = Capture(view);
        EXPECT_EQ(surface.At(surface.width - 1, 0), background);
        EXPECT_TRUE(ShowsSurface(surface));
    }
}

TEST_F(VolatilityUnit, OpensItsUnderlyingAndPicksADay)
{
    // The percent sign in the name must be painted as it stands, not taken as a format. The code
    // and the prefix are longer than what is shown of them.
    const HWND unit =
        Open("CUR_QQ=豆粕%s\r\nCODE_QQ=M2409XYZ\r\nPRE_QQ=DCE\r\nSETCODE=29\r\nYEAR=2024\r\nMONTH=3\r\nDAY=5\r\n");
    const Painted painted = PaintedTexts(unit);
    EXPECT_THAT(painted.Strings(), Contains("豆粕%s"));

    // M2409XYZ is cut to six characters and DCE to two, giving M2409X.DC on screen; the host is
    // sent the code without the suffix.
    Click(unit, painted.PointOf("M2409X.DC"));
    const LoggedCommand opened = host.Calls(HostCommand::OpenInstrument).at(0);
    EXPECT_EQ(opened.code, "M2409X");
    EXPECT_EQ(opened.market, 29);

    // Registered before the click on the date, since the picker is modal and the click does not
    // return until it is closed.
    ExpectDialog("时间选择", [](HWND picker) {
        const HWND calendar = FindByClass(picker, MONTHCAL_CLASSA);
        SYSTEMTIME day{};
        MonthCal_GetCurSel(calendar, &day);
        ++day.wDay;
        MonthCal_SetCurSel(calendar, &day);
        ClickButton(picker, IDOK);
    });
    Click(unit, painted.PointOf("2024-03-05"));
    EXPECT_THAT(PaintedTexts(unit).Strings(), Contains("2024-03-06"));

    // Destroys the unit's pane while the unit is still waiting for the picker it opened. Pressing
    // OK then returns into a unit whose window is gone, and getting through that is the whole
    // test.
    ExpectDialog("时间选择", [unit](HWND picker) {
        DestroyWindow(GetParent(unit));
        ClickButton(picker, IDOK);
    });
    // The date now reads 2024-03-06, but it stands where the earlier recording found 2024-03-05,
    // so the old point still hits it.
    Click(unit, painted.PointOf("2024-03-05"));
}

TEST_F(VolatilityUnit, AnImpossibleDateOpensNoPicker)
{
    const HWND unit = Open("YEAR=2024\r\nMONTH=13\r\nDAY=5\r\n");
    // Month 13 is painted as it was stored and can therefore be clicked, but no picker is to
    // appear.
    Click(unit, PaintedTexts(unit).PointOf("2024-13-05"));
}

TEST_F(VolatilityUnit, KeepsItsMinimumSizeAndItsTimeListBesideTheDate)
{
    const HWND unit = CreateUnit(UnitType::OptionVolatility, 1, 1, {800, 300});
    // The pane asks for 800 by 300, and the unit raises both sides to its minimum.
    EXPECT_EQ(CRect(ClientRectOf(unit)), CRect(0, 0, 1150, 500));
    EXPECT_EQ(CRect(RectIn(FindById(unit, kUnitViewId), unit)), CRect(550, 97, 1150, 500));

    ResizeUnit(unit, 1250, 800);
    // The body under the 97 pixels of header is now 703 high, too tall for the view to sit beside
    // the controls. It goes below them, at 97 + 105 = 202.
    EXPECT_EQ(CRect(RectIn(FindById(unit, kUnitViewId), unit)), CRect(0, 202, 1250, 800));
    EXPECT_EQ(CRect(RectIn(FindById(unit, kTimeListId), unit)), CRect(1150, 37, 1210, 59));
}

TEST_F(VolatilityUnit, AHugePaneDrawsItsSurfaceAtASizeTheDriverTakes)
{
    const HWND unit = Open();
    const HWND view = FindById(unit, kUnitViewId);
    // Kept so that the unit can be brought back to its old size at the end and compared with the
    // usual picture.
    const CRect pane = ClientRectOf(GetParent(unit));
    const Image usual = Capture(view);
    std::vector<CSize> frames;
    // The size passed to glReadPixels is the size at which a frame was really drawn, which may be
    // smaller than the window.
    const auto read = QVN_INTERCEPT(glReadPixels, [&](auto real, GLint x, GLint y, GLsizei width, GLsizei height,
                                                      GLenum format, GLenum type, void* pixels) {
        frames.emplace_back(width, height);
        real(x, y, width, height, format, type, pixels);
    });

    ResizeUnit(unit, 40000, 30000);
    Repaint(view);
    // Wine keeps a window below 32,768 pixels a side.
    const CSize size = CRect(ClientRectOf(view)).Size();
    EXPECT_GT(size.cx, 30000);
    // The requested height of 30000 less the 202 above the view.
    EXPECT_EQ(size.cy, 29798);
    ASSERT_FALSE(frames.empty());
    const CSize frame = frames.back();
    EXPECT_EQ(std::max(frame.cx, frame.cy), CGLSurface::kMaxFrameSide);
    // The longer side is capped and the other shrinks in proportion, so stretching the frame to
    // the window does not distort the surface.
    EXPECT_NEAR(static_cast<double>(frame.cx) / frame.cy, static_cast<double>(size.cx) / size.cy, 0.001);
    const HDC dc = GetDC(view);
    // Just a corner is captured, as a bitmap of the whole view would be enormous. Nothing but
    // background may appear in it.
    const Image corner = test::Capture(dc, {0, 0, 400, 300});
    ReleaseDC(view, dc);
    EXPECT_EQ(corner.Count(usual.At(usual.width - 1, 0)), 400 * 300) << "the background, stretched";

    ResizeUnit(unit, pane.Width(), pane.Height());
    EXPECT_EQ(Capture(view), usual);
}

/// The option table, which no view of the unit shows, painted into a bitmap. Out of futures mode two expiry columns of
/// 100 pixels, then 20 of (1200 - 200) / 20; 5 rows of 22 from the body's top at 97.
TEST(VSUnitMembers, PaintsTheOptionTableOverTheBody)
{
    const OwnUnit<VSUnit> unit({0, 0, 1200, 600}, 1000);
    ASSERT_TRUE(unit.Created());
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const HDC screen = GetDC(nullptr);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // one compatible with it would have no colours.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, 1200, 600);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ before = SelectObject(dc, bitmap);

    TextRecorder recorder;
    unit->DrawOptionTable(dc);
    Painted painted = recorder.Take();
    // Drops what was painted above the body, leaving the cells of the table: 22 columns by 5 rows,
    // 110 texts.
    std::erase_if(painted.items, [](const PaintedText& text) { return text.rect.top < 97; });
    EXPECT_EQ(painted.items.size(), 22u * 5u);
    const auto centreOf = [&](std::string_view text) { return CRect(painted.Find(text).value().rect).CenterPoint(); };
    // Row 4 spans 185 to 207, so its centre is 196. Column 21 starts at 200 + 19 * 50 = 1150, with
    // its centre at 1175.
    const std::pair<const char*, CPoint> cells[] = {
        {"到期", {50, 108}},  {"到期日", {150, 108}}, {"0 - 2", {225, 108}},
        {"1 - 0", {50, 130}}, {"4 - 1", {150, 196}},  {"4 - 21", {1175, 196}},
    };
    for (const auto& [text, centre] : cells)
    {
        // One pixel of leeway, since the centre of a rectangle with an odd side is rounded.
        EXPECT_NEAR(centreOf(text).x, centre.x, 1) << text;
        EXPECT_NEAR(centreOf(text).y, centre.y, 1) << text;
    }
    EXPECT_FALSE(painted.Find("期货"));

    // In the dark colours of the scheme that a new unit holds: the header band, a body cell, the grid between the
    // expiry columns and the body below the table.
    EXPECT_EQ(GetPixel(dc, 3, 100), 0x302B2Au);
    // COLORREF literals put blue first: 0x302B2A above is red 2A, green 2B and blue 30.
    EXPECT_EQ(GetPixel(dc, 3, 125), 0x1D1D1Du);
    EXPECT_EQ(GetPixel(dc, 100, 125), 0x110E0Du);
    EXPECT_EQ(GetPixel(dc, 3, 400), 0x1D1D1Du);
    // The bitmap has to leave the context first, as GDI does not delete one that is still
    // selected.
    SelectObject(dc, before);
    DeleteObject(bitmap);
}
} // namespace
