#include "filecheck/CheckList.h"
#include "support/Files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

TEST(CheckList, TheAddressComesFromTheHostsSettings)
{
    EXPECT_EQ(ListAddress({"lists.example/md5", "ab", "3x", "7.12"}).View(),
              "http://lists.example/md5/10195_A3_7.12.txt");
    EXPECT_EQ(ListAddress({"lists.example/", "", "none", ""}).View(), "http://lists.example/10000_A0_.txt");
    // The characters count as signed bytes, as those of a GBK text do.
    EXPECT_EQ(ListNumber("\xB0\xA1"), 10000 + (0xB0 - 256) + (0xA1 - 256));
}

TEST(CheckList, TakesTheUsableLinesAfterTheHeader)
{
    const FileSums sums = ParseCheckList("a.txt|ignored\r\nheader\r\nb.txt|BB\r\na.txt|AA\r\nnobar\r\n|CC\r\n"
                                         "empty|\r\nb.txt|later\r\n誠\\c.dat| cc \n");
    EXPECT_THAT(sums, ElementsAre(Pair(CString("a.txt"), CString("AA")), Pair(CString("b.txt"), CString("BB")),
                                  Pair(CString("誠\\c.dat"), CString("cc"))));
    EXPECT_TRUE(ParseCheckList("only|one\r\n").empty());
}

TEST(CheckList, APathMustStayInsideTheFolder)
{
    const test::TempFolder home;
    const CString folder(home.Path());
    for (const char* inside : {"a.txt", "sub\\b.dat", "sub/b.dat", "誠\\c", "sub\\.\\d"})
        EXPECT_TRUE(IsInsideFolder(folder, inside)) << inside;
    for (const char* outside :
         {"", "..\\x.txt", "sub\\..\\..\\x", "sub/../a.txt", "C:\\windows\\win.ini", "c:x", "\\\\server\\share\\x",
          "\\x", "/etc/passwd", "a.txt:stream", "...\\x", ". .\\x", "sub\\..", ".."})
        EXPECT_FALSE(IsInsideFolder(folder, outside)) << outside;
}
