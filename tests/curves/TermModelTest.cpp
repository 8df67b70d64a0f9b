#include "support/Support.h"
#include "term_curve/ContractTable.h"
#include "term_curve/CurveDates.h"
#include "term_curve/MonthAxis.h"

using namespace testing;

namespace
{
TEST(CurveDates, LookBackByTheCalendar)
{
    const struct
    {
        CTime now;
        std::vector<int> dates;
    } cases[] = {
        {{2023, 3, 31, 12}, {20230330, 20230324, 20230228, 20221231, 20220930, 20220331, 20200331, 20180331}},
        {{2024, 2, 29, 12}, {20240228, 20240222, 20240129, 20231129, 20230829, 20230229, 20210229, 20190229}},
        {{2025, 1, 1, 0, 30}, {20241231, 20241225, 20241201, 20241001, 20240701, 20240101, 20220101, 20200101}},
        {{2000, 8, 31, 12}, {20000830, 20000824, 20000731, 20000531, 20000229, 19990831, 19970831, 19950831}},
    };
    for (const auto& [now, expected] : cases)
    {
        std::vector<int> dates;
        for (int period = 0; period < kCurveCount; ++period)
            dates.push_back(ToYmd(GetPeriodStartDate(period, now)));
        EXPECT_EQ(dates, expected);
    }
}

TEST(ContractTable, ReadsBothLineFormsAndSkipsWhatIsNeither)
{
    ContractTable table = ParseContractTable("QZ,AP2410,苹果,20241015,x,20231016,y,z\r\n"
                                             "1,QS,CU2405,a,b,c,铜,20240515,d,20230516\r\n"
                                             "QZ,AP2411,苹果,20241115,20231116\r\n"
                                             "\r\n"
                                             "QZ,AP345678901234567890123,苹果,20241115,x,20231116\n"
                                             ",??,AP2405,,苹果,20240515,x,none");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_THAT(table["苹果"], ElementsAre(FuturesContract{28, "AP2410", 20231016, 20241015},
                                           FuturesContract{-1, "AP2405", 0, 20240515}));
    EXPECT_THAT(table["铜"], ElementsAre(FuturesContract{30, "CU2405", 20230516, 20240515}));
}

TEST(MonthAxis, LabelsEveryMonthOnlyWhereEachHasAHundredPixels)
{
    EXPECT_THAT(MonthAxis(1, 900).offsets, ElementsAre(0));
    EXPECT_THAT(MonthAxis(6, 900).offsets, ElementsAre(0, 180, 360, 540, 720, 900));
    EXPECT_THAT(MonthAxis(10, 900).labelled, SizeIs(10));
    EXPECT_THAT(MonthAxis(11, 950).offsets, ElementsAre(0, 100, 200, 300, 400, 450, 500, 600, 700, 800, 900));

    const MonthAxis crowded(30, 900);
    EXPECT_THAT(crowded.labelled, ElementsAre(0, 3, 6, 10, 13, 16, 20, 23, 26, 29));
    ASSERT_THAT(crowded.offsets, SizeIs(30));
    EXPECT_THAT(std::vector(&crowded.offsets[3], &crowded.offsets[11]),
                ElementsAre(100, 133, 166, 200, 225, 250, 275, 300));
}
} // namespace
