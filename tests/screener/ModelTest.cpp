#include "screener/Criteria.h"
#include "screener/NameTables.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

TEST(NameTables, TakeTheWellFormedLinesOfTheirOwnSection)
{
    const NameTables tables = ParseNameTables("999999|before\r\n"
                                              "#sbhy_tz and more\r\n"
                                              "101010|first\r\n101010|second\r\n"
                                              "101|short code\r\n202020|three|fields\r\n303030|trailing bar|\r\n"
                                              "|404040|億元\r\n" // the second byte of 億 is '|'
                                              "#SBQS_TZ\n"
                                              "ABCD|long\nAB|short\n"
                                              "####\n"
                                              "ZZ|after");
    EXPECT_THAT(tables.industries, ElementsAre(Pair("101010", "first"), Pair("404040", "億元")));
    EXPECT_THAT(tables.brokers, ElementsAre(Pair("AB", "short"), Pair("ABCD", "long")));
    EXPECT_EQ(LookupName(tables.brokers, "ABCDEF"), "short");
    EXPECT_EQ(LookupName(tables.brokers, "A"), "");
    EXPECT_TRUE(ParseNameTables("#SBHY_TZ").industries.empty());
}

TEST(Criteria, RangesCompareTheRoundedFigure)
{
    using enum RangeOperator;
    const struct
    {
        float shares;
        RangeOperator op;
        bool passes;
    } cases[] = {
        {1000000, Above, false},   {1000040, Above, false},  {1000060, Above, true},    {1000000, Below, true},
        {1000040, Below, true},    {1000060, Below, false},  {1000000, Between, false}, {1000100, Between, true},
        {1999960, Between, false}, {1999900, Between, true}, {0, None, true},           {0, RangeOperator{-1}, false},
    };
    for (const auto& [shares, op, passes] : cases)
        EXPECT_EQ(TestRange({figures::kTotalShares, op, 100, 200}, {.totalShares = shares}), passes) << shares;

    // Odd dates are beyond the precision of a float.
    for (const auto& [date, passes] :
         {std::pair{20200101u, false}, {20200102, true}, {20201230, true}, {20201231, false}})
        EXPECT_EQ(TestRange({std::nullopt, Between, 20200101, 20201231}, {.listingDate = date}), passes) << date;
}
