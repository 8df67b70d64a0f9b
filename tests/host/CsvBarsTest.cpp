/*
 * Runs CSV text through the bar reader, first from strings and then from a folder on disk. The
 * string tests look at the bars that survive and at the list of problems. The folder test writes
 * real files, loads them into a market and reads the series back from it.
 */
#include "services/CsvBars.h"

#include "services/Files.h"

#include <gmock/gmock.h>
#include <windows.h>

#include <sstream>

namespace qvnhost
{
namespace
{

using testing::ElementsAre;
using testing::StartsWith;

CsvBars Read(const std::string& text)
{
    std::istringstream input(text);
    return ReadCsvBars(input, "a.csv");
}

TEST(CsvBars, ReadsEveryDateFormAndSortsByDate)
{
    // The rows run from newest to oldest, so the order checked below can only come from sorting. A
    // byte-order mark, mixed line ends, a quoted date, a seventh column and a missing last line
    // end must all pass without a problem.
    const CsvBars csv = Read("\xEF\xBB\xBF"
                             "Date,Open,High,Low,Close,Volume\r\n"
                             "2024-03-08, 10.5 ,12,9.25,11,1.5e6,ignored\r\n"
                             "\r\n"
                             "\"2024/3/7\",1,1,1,1,0\n"
                             "20240229,2,2,2,2,0");
    EXPECT_THAT(csv.problems, testing::IsEmpty());
    ASSERT_EQ(csv.bars.size(), 3u);
    EXPECT_EQ(ToYmd(csv.bars[0].date), 20240229);
    EXPECT_EQ(ToYmd(csv.bars[1].date), 20240307);
    const BarRecord last = csv.bars[2];
    EXPECT_THAT((std::vector<float>{last.open, last.high, last.low, last.close, last.volume}),
                ElementsAre(10.5, 12, 9.25, 11, 1500000));
}

TEST(CsvBars, ABadLineIsReportedWithItsPlaceAndLeftOut)
{
    // The last case is well formed but repeats the date of the good first row; the first one wins.
    for (const char* line :
         {"2024-03-08,1,1,1,1", "2023-02-29,1,1,1,1,1", "03/08/2024,1,1,1,1,1", "date,o,h,l,c,v",
          "2024-03-08,1,1,1,1x,1", "2024-03-08,1,1,1,,1", "2024-03-08,1,1,1,nan,1", "2024-03-08,1,1e99,1,1,1",
          "2024-03-08,1,1,2,1,1", "2024-03-08,1,1,1,1,-1", "2024-01-02,5,5,5,5,5"})
    {
        SCOPED_TRACE(line);
        // The blank second line still counts, which puts the bad line at 3.
        const CsvBars csv = Read("2024-01-02,1,1,1,1,1\n\n" + std::string(line) + "\n2024-04-01,1,1,1,1,1\n");
        EXPECT_THAT(csv.problems, ElementsAre(StartsWith("a.csv:3: ")));
        EXPECT_EQ(csv.bars.size(), 2u);
    }
}

TEST(CsvBars, AFolderReplacesKnownSeriesAndAddsNewOnes)
{
    const std::string folder = FullFolderPath("csv-" + std::to_string(GetCurrentProcessId()));
    SaveFile(folder + "612345.csv", "2024-01-02,1,1,1,1,1\nbroken\n");
    SaveFile(folder + "74#NEW.csv", "2024-01-02,7,7,7,7,7\n");
    SaveFile(folder + "x#1.csv", "");

    Market market;
    EXPECT_THAT(LoadCsvFolder(market, folder), ElementsAre(StartsWith("612345.csv:2: "), StartsWith("x#1.csv: ")));
    // The files go before the checks, because a failed ASSERT returns at once, and the last check
    // needs the folder gone.
    for (const std::string& name : ListFiles(folder, "*"))
        DeleteFileA((folder + name).c_str());
    RemoveDirectoryA(folder.c_str());

    EXPECT_EQ(market.DayBars(*market.Find("612345", kMarketShanghai)).size(), 1u);
    ASSERT_NE(market.Find("NEW", 74), nullptr);
    EXPECT_EQ(market.Find("NEW", 74)->price, 7);
    EXPECT_THAT(LoadCsvFolder(market, folder), ElementsAre(testing::HasSubstr("no .csv files")));
}

} // namespace
} // namespace qvnhost
