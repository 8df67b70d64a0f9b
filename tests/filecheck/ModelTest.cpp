#include "Globals.h"
#include "filecheck/Blowfish.h"
#include "filecheck/CheckFileWorker.h"
#include "filecheck/CheckList.h"
#include "support/Files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace
{
std::vector<std::uint8_t> Bytes(std::uint64_t value)
{
    std::vector<std::uint8_t> bytes(8);
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
    return bytes;
}
/// A file of the base folder, which no window asks for. The sum of "abc" is that of RFC 1321's test suite.
TEST(CheckFileWorker, SumsAFileOfTheBaseFolder)
{
    const test::TempFolder home;
    test::WriteBytes(home / "sub\\a.txt", "abc");
    for (const std::string& base : {home.Path(), home.Path().substr(0, home.Path().size() - 1)})
    {
        g_homePath = base.c_str();
        const CheckFileWorker worker;
        EXPECT_EQ(worker.SumOf("sub\\a.txt").View(), "900150983cd24fb0d6963f7d28e17f72") << base;
        EXPECT_EQ(worker.SumOf("sub\\missing.txt").View(), "");
    }
    g_homePath.Empty();
}
} // namespace

TEST(Blowfish, MeetsThePublishedVectors)
{
    struct Vector
    {
        std::uint64_t key, plain, cipher;
    };
    constexpr Vector kVectors[] = {
        {0x0000000000000000, 0x0000000000000000, 0x4EF997456198DD78},
        {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x51866FD5B85ECB8A},
        {0x3000000000000000, 0x1000000000000001, 0x7D856F9A613063F2},
        {0x1111111111111111, 0x1111111111111111, 0x2466DD878B963C9D},
        {0x0123456789ABCDEF, 0x1111111111111111, 0x61F9C3802281B096},
        {0xFEDCBA9876543210, 0x0123456789ABCDEF, 0x0ACEAB0FC6A0A28D},
        {0x7CA110454A1A6E57, 0x01A1D6D039776742, 0x59C68245EB05282B},
    };
    for (const Vector& vector : kVectors)
    {
        const Blowfish cipher(Bytes(vector.key));
        std::vector<std::uint8_t> block = Bytes(vector.plain);
        ASSERT_TRUE(cipher.Encrypt(block));
        EXPECT_EQ(block, Bytes(vector.cipher)) << std::hex << vector.key;
        ASSERT_TRUE(cipher.Decrypt(block));
        EXPECT_EQ(block, Bytes(vector.plain));
    }
}

TEST(Blowfish, TakesWholeBlocksOnly)
{
    const std::uint8_t key[] = {'q', 'v', 'n'};
    const Blowfish cipher(key);
    std::vector<std::uint8_t> data(24);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i);
    const std::vector<std::uint8_t> original = data;
    ASSERT_TRUE(cipher.Encrypt(data));
    EXPECT_NE(data, original);
    // Electronic codebook: equal blocks stay equal, and each is its own.
    std::vector<std::uint8_t> first(original.begin(), original.begin() + 8);
    cipher.Encrypt(first);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), data.begin()));
    ASSERT_TRUE(cipher.Decrypt(data));
    EXPECT_EQ(data, original);

    std::vector<std::uint8_t> ragged(original.begin(), original.begin() + 13);
    EXPECT_FALSE(cipher.Encrypt(ragged));
    EXPECT_TRUE(std::equal(ragged.begin(), ragged.end(), original.begin()));
}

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
