#include "nexil/Nexil.h"
#include "support/Support.h"

#include <commctrl.h>

namespace
{

// The second bytes of "誠" and "東" are '\\' and '|'.

TEST(Nexil, FileNamesAreJudgedByCharacter)
{
    for (const char* name : {"a", "复盘 2024.1", "誠", "東方", ".notes", "COM10", "console", "nul1"})
        EXPECT_TRUE(IsValidFileName(name)) << name;
    for (const char* name :
         {"",    ".",  "..", "a.",  " a",   "a ",    "a\\b", "誠\\",    "a/b",      "c:",   "a*",    "a?",
          "\"a", "<a", "a>", "a|b", "a\tb", "a\xD6", "nul",  "Con.txt", "aux .rtf", "com1", "LPT9.a"})
        EXPECT_FALSE(IsValidFileName(name)) << name;
    EXPECT_FALSE(IsValidFileName(nullptr));
    EXPECT_FALSE(IsValidFileName(std::string(256, 'a').c_str()));
}

TEST(Nexil, TrimsAndSplits)
{
    char line[] = " \t1|600001|東方||x \r\n";
    AllTrim(line);
    const char* const fields[] = {"", "1", "600001", "東方", "", "x", ""};
    for (int number = 0; number < std::ssize(fields); ++number)
    {
        char field[sizeof line] = "stale";
        ParseMessageStr(line, field, '|', number);
        EXPECT_STREQ(field, fields[number]) << number;
    }

    CString title = "  a column title of some length ";
    TrimString(&title);
    EXPECT_STREQ(title, "a column title of some length");
}

TEST(Nexil, ReadsTheSettingsFile)
{
    const test::TempFolder folder;
    EXPECT_EQ(OpenQvnIni((folder / "missing").c_str(), ""), nullptr);
    EXPECT_EQ(OpenQvnIni(folder.Path().c_str(), ""), nullptr);

    test::WriteBytes(folder / "a.daq", "[S]\r\nName=标准版\r\n");
    QvnIni* ini = OpenQvnIni((folder / "a.daq").c_str(), "");
    char text[6];
    EXPECT_EQ(GetQVNProfileString("S", "Name", "", text, sizeof text, ini), 4);
    EXPECT_STREQ(text, "标准");
    GetQVNProfileString("S", "Other", "none", text, sizeof text, ini);
    EXPECT_STREQ(text, "none");
    CloseQvnIni(ini);
}

TEST(Nexil, HashesFiles)
{
    const test::TempFolder folder;
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
    };
    char sum[kMd5TextSize] = "";
    for (const auto& [bytes, expected] : cases)
    {
        test::WriteBytes(folder / "file", bytes);
        EXPECT_TRUE(GetFileMD5Str(folder / "file", sum));
        EXPECT_STREQ(sum, expected);
    }
    EXPECT_FALSE(GetFileMD5Str(folder / "missing", sum));
    EXPECT_STREQ(sum, "");
}

TEST(Nexil, LimitsADatePicker)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    const test::TestWindow frame;
    const HWND picker =
        CreateWindowA(DATETIMEPICK_CLASSA, "", WS_CHILD, 0, 0, 99, 24, frame, nullptr, nullptr, nullptr);
    RejustDateCtrlRange(picker);

    SYSTEMTIME range[2] = {};
    EXPECT_EQ(DateTime_GetRange(picker, range), DWORD{GDTR_MIN | GDTR_MAX});
    EXPECT_EQ(range[0].wYear, 1980);
    EXPECT_EQ(range[1].wYear, 2099);
}

} // namespace
