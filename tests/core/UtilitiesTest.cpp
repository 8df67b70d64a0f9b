/*
 * Checks the general helpers with small worked values: rounding, index codes, splitting,
 * formatting, folder copies, whole-file replacement and INI sections. The tests that touch the
 * disk each work in temporary folders of their own and read back what was written.
 */
#include "Utilities.h"
#include "DisplayScale.h"
#include "IniSection.h"
#include "WholeFile.h"
#include "framework/Exception.h"
#include "support/Support.h"

using testing::ElementsAre;

namespace
{
TEST(Utilities, ScalingRoundsHalfAwayFromZero)
{
    // 1.5 becomes 2 and -1.5 becomes -2. A zero divisor gives 0 instead of a division fault.
    EXPECT_EQ(MulDivRound(3, 1, 2), 2);
    EXPECT_EQ(MulDivRound(-3, 1, 2), -2);
    EXPECT_EQ(MulDivRound(5, 7, 0), 0);
    // -13 * 144 / 96 is -19.5, which rounds to -20. With no DPI on either side the size stays as
    // it is.
    EXPECT_EQ(ScaleByDpi(96, 144, -13), -20);
    EXPECT_EQ(ScaleByDpi(0, 0, 10), 10);
}

TEST(Utilities, IndexCodesGoByMarket)
{
    // The code alone does not decide: 000001 is an index in market 1 but not in market 0, and
    // 399001 is one in market 0 but not in market 5.
    const struct
    {
        const char* code;
        short market;
        bool isIndex;
    } cases[] = {{"399001", 0, true},  {"000001", 0, false}, {"000001", 1, true}, {"888880", 1, false},
                 {"880001", 1, true},  {"600000", 1, false}, {"999999", 1, true}, {"899050", 2, true},
                 {"900000", 2, false}, {"399001", 5, false}};
    for (const auto& [code, market, isIndex] : cases)
        EXPECT_EQ(IsIndexCode(code, market), isIndex) << code << " in " << market;
}

TEST(Utilities, SplitsAndFormats)
{
    CStringArray pieces;
    // With false, empty pieces are kept, including the one after a trailing separator.
    SplitString("a\n\nb\n", pieces, "\n", false);
    EXPECT_THAT(pieces, ElementsAre("a", "", "b", ""));
    // In GBK the second byte of 億 has the same value as the separator |, so a split that goes byte
    // by byte would cut the character in half.
    SplitString("億|b||", pieces, "|", true);
    EXPECT_THAT(pieces, ElementsAre("億", "b"));
    // The array still holds the earlier pieces; splitting an empty text must clear it and add no
    // empty piece.
    SplitString("", pieces, "|", false);
    EXPECT_TRUE(pieces.empty());

    EXPECT_EQ(FormatIntByWidth(7, 3), "007");
    // A width of 5 is not padded, and 9 decimals come out as 4, so unsupported arguments fall back
    // to a default form.
    EXPECT_EQ(FormatIntByWidth(7, 5), "7");
    EXPECT_EQ(FormatFloatByDecimals(1.23456, 9), "1.2346");
}

TEST(Utilities, CopiesOnlyOrdinaryFiles)
{
    const test::TempFolder from, to;
    for (const char* name : {"a", "b.txt", ".hidden", "folder\\c"})
        test::WriteBytes(from / name, "x");
    test::WriteBytes(from / "empty", "");
    SetFileAttributesA((from / "a").c_str(), FILE_ATTRIBUTE_READONLY);

    // Only a and b.txt qualify: the name with a leading dot, the file in a subfolder and the empty
    // file are passed over. The read-only attribute of a must not carry over to its copy.
    EXPECT_EQ(CopyFolderFiles(from.Path(), to.Path()), 2);
    EXPECT_THAT(test::ListFolder(to.Path()), ElementsAre("a", "b.txt"));
    EXPECT_FALSE(GetFileAttributesA((to / "a").c_str()) & FILE_ATTRIBUTE_READONLY);

    // A copy that fails still counts, so the count says nothing about whether the sources may go.
    const std::string nowhere = to / "missing\\";
    EXPECT_EQ(CopyFolderFiles(from.Path(), nowhere.c_str()), 2);
    EXPECT_FALSE(test::Exists(nowhere));
    EXPECT_TRUE(test::Exists(from / "a"));
    EXPECT_EQ(CopyFolderFiles(nowhere.c_str(), to.Path()), 0);
}

TEST(WholeFile, AFailedReplacementLeavesTheOldFileAlone)
{
    const test::TempFolder folder;
    const CString path = folder / "note";
    ASSERT_TRUE(ReplaceWholeFile(path, "old"));
    {
        // The flush fails only inside this block, so the new text never counts as written. The old
        // text must survive, and no temporary file may remain beside it.
        const auto diskFull = QVN_INTERCEPT(FlushFileBuffers, [](auto, HANDLE) { return FALSE; });
        EXPECT_FALSE(ReplaceWholeFile(path, "new"));
    }
    EXPECT_EQ(ReadWholeFile(path), "old");
    EXPECT_THAT(test::ListFolder(folder.Path()), ElementsAre("note"));
    // The file holds 3 bytes, more than the limit of 2, so nothing is returned instead of a cut
    // text.
    EXPECT_FALSE(ReadWholeFile(path, 2));
}

TEST(IniSection, KeepsLongValuesWholeAndOnOneLine)
{
    const test::TempFolder folder;
    const IniSection section(folder / "a.ini", "节");
    CString longText = "a";
    // The value is read back at each length up to 3000. In a two-byte encoding such as GBK the
    // leading a puts every character at an odd offset, so a read buffer of even size would cut
    // one.
    while (longText.GetLength() < 3000)
    {
        longText += "汉字";
        ASSERT_TRUE(section.SetString("long", longText));
        ASSERT_EQ(section.GetString("long"), longText);
    }
    const IniSection::Entry entries[] = {{"a", "1\r\nb=2"}, {"c", "nan"}};
    ASSERT_TRUE(section.ReplaceAll(entries));
    // Each of \r and \n turns into a space, otherwise b=2 would become an entry of its own. The
    // earlier key long is gone, as ReplaceAll leaves only what it is given.
    EXPECT_THAT(section.GetAll(), ElementsAre(IniSection::Entry("a", "1  b=2"), entries[1]));
    // The stored nan reads as 0, not as the default of 5, which is for a missing key.
    EXPECT_EQ(section.GetDouble("c", 5), 0);
}

TEST(IniSection, DatesFallBackWhenUnsetOrImpossible)
{
    const test::TempFolder folder;
    const IniSection section(folder / "a.ini", "s");
    constexpr DateKeys keys{"y", "m", "d"};
    const CTime fallback = 12345;
    const auto store = [&] {
        section.SetInt("y", 2021);
        section.SetInt("m", 3);
        section.SetInt("d", 4);
    };
    store();
    EXPECT_EQ(section.GetDate(keys, fallback), CTime(2021, 3, 4));
    for (const auto& [key, value] : {std::pair{"m", 13}, {"m", 0}, {"d", 32}, {"y", 99999}, {"y", -5}})
    {
        // Restores a valid date first, so that just one part is wrong in each pass.
        store();
        section.SetInt(key, value);
        EXPECT_EQ(section.GetDate(keys, fallback), fallback) << key << "=" << value;
    }
    // Month 3 and day 4 are still stored from the last pass, so this is the real date 1970-03-04,
    // and it falls back all the same.
    section.SetInt("y", 1970);
    EXPECT_EQ(section.GetDate(keys, fallback), fallback);
}
} // namespace
