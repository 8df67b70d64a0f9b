#include "controls/MyInterface.h"

#include "controls/HToolTipEx.h"
#include "support/Support.h"

namespace
{
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// 4 by 2, blue but for the two red pixels in the middle of the top row.
CBitmap SampleBitmap()
{
    const struct
    {
        BITMAPINFOHEADER header{sizeof header, 4, 2, 1, 8, BI_RGB, 0, 0, 0, 2};
        RGBQUAD colours[2]{{255, 0, 0}, {0, 0, 255}};
        BYTE rowsFromTheBottom[8]{0, 0, 0, 0, 0, 1, 1, 0};
    } dib;
    return CMyInterface::DibToBitmap(&dib.header);
}

TEST(MyInterface, MixesColours)
{
    EXPECT_EQ(CMyInterface::MixColors(kWhite, 50, kBlack), RGB(128, 128, 128));
    EXPECT_EQ(CMyInterface::MixColors(kWhite, 50, kWhite), kWhite);
    EXPECT_EQ(CMyInterface::LightenColor(51, RGB(0, 55, 255)), RGB(51, 95, 255));
    EXPECT_EQ(CMyInterface::DarkenColor(51, RGB(0, 55, 255)), RGB(0, 44, 204));
    EXPECT_EQ(CMyInterface::GrayColor(RGB(10, 20, 32)), RGB(20, 20, 20));
}

TEST(MyInterface, DrawsGradientsInBands)
{
    const test::Canvas canvas(10, 10);
    CDC dc(canvas.Dc());
    const auto refused = QVN_INTERCEPT(GdiGradientFill, [](auto&&...) { return FALSE; });
    CMyInterface::GradientRect(dc, CRect(0, 0, 10, 1), kBlack, kRed, true);
    EXPECT_EQ(canvas.Pixels().At(3, 0), kBlack);
    EXPECT_EQ(canvas.Pixels().At(4, 0), RGB(170, 0, 0));
    EXPECT_EQ(canvas.Pixels().At(8, 0), kRed);

    CMyInterface::GradientRect(dc, CRect(0, 0, 10, 4), kBlue, kRed, false);
    EXPECT_EQ(canvas.Pixels().Count(kBlue), 40) << "a single band";

    FillGradientRect(dc, CRect(0, 0, 10, 10), kBlack, kRed, true);
    EXPECT_EQ(canvas.Pixels().At(0, 9), RGB(225, 0, 0));
}

TEST(MyInterface, CopiesDrawsAndOutlinesBitmaps)
{
    const CBitmap bitmap = SampleBitmap();
    const test::Canvas canvas(8, 4, kWhite);
    CDC dc(canvas.Dc());
    CMyInterface::DrawTransparentStretched(dc, {0, 0}, {8, 4}, kBlue, &bitmap);
    EXPECT_EQ(CRect(canvas.Pixels().BoundsOf(kRed)), CRect(2, 0, 6, 2));
    EXPECT_EQ(canvas.Pixels().Count(kBlue), 0);

    const CBitmap part = CMyInterface::CopyBitmapRect(bitmap, {2, 0, 4, 1});
    EXPECT_EQ(CMyInterface::DrawBitmap(dc, &part, {0, 2}, {0, 2}), CSize(2, 2));
    EXPECT_EQ(canvas.Pixels().At(0, 3), kRed);
    EXPECT_EQ(canvas.Pixels().At(1, 3), kBlue);

    CRgn region;
    CRect box;
    EXPECT_EQ(CMyInterface::BitmapToRegion(region, &bitmap, kBlue), CSize(4, 2));
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(1, 0, 3, 1));
    EXPECT_EQ(CMyInterface::BitmapToRegion(region, "missing", kBlue), CSize());
    EXPECT_EQ(GetRgnBox(region, &box), NULLREGION);
}

TEST(MyInterface, ReadsTheValueAfterAKey)
{
    EXPECT_EQ(CMyInterface::GetValueAfterKey("A_1 5\r\nA_2\t0x1F \r\nB 3", "A_2"), "0x1F");
    EXPECT_EQ(CMyInterface::GetValueAfterKey("A_1 5\r\nB 3", "B"), "3");
    EXPECT_EQ(CMyInterface::GetValueAfterKey("A_1 5", "C"), "");
}
} // namespace
