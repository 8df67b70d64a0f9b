#include "NotepadTest.h"

#include "store/NoteFiles.h"

using namespace test;
using testing::ElementsAre;

using NoteManager = NotepadTest;

TEST_F(NoteManager, RefusedNamesChangeNothing)
{
    const struct
    {
        int button;
        const char* name;
        const char* message;
    } cases[] = {
        {IDC_MANAGER_PART_ADD, "", "分区名称为空或有重复,请重新命名!\r\n"},
        {IDC_MANAGER_PART_RENAME, "研究", "分区名称为空或有重复"},
        {IDC_MANAGER_PART_ADD, "..", "标题有特殊字符,请重新命名!\r\n"},
        {IDC_MANAGER_PART_ADD, "NOTE.cif", "特殊字符"},
        {IDC_MANAGER_PART_RENAME, "note.ini", "特殊字符"},
        {IDC_MANAGER_PART_RENAME, "stray", "无法把分区重命名"},
        {IDC_MANAGER_NOTE_ADD, "空标题", "标题有误,请重新命名!\r\n"},
        {IDC_MANAGER_NOTE_ADD, "plan", "标题为 <plan> 的便笺已存在"},
        {IDC_MANAGER_NOTE_RENAME, "甲", "已存在"},
        {IDC_MANAGER_NOTE_ADD, "stray", "同名文件"},
    };
    Seed();
    MakeFolder(root + "stray\\");
    WriteBytes(root + "默认分区\\stray.cic", "not ours");
    Open();
    Manage([&](HWND manager) {
        EXPECT_FALSE(IsWindowEnabled(notepad));
        for (const auto& [button, name, message] : cases)
        {
            ExpectMessageBox(message);
            NameBy(manager, button, name);
        }
        ExpectMessageBox("默认分区无法删除\r\n");
        ClickButton(manager, IDC_MANAGER_PART_DELETE);
        ExpectMessageBox("  确认删除便笺<甲>\r\n", IDCANCEL);
        ClickButton(manager, IDC_MANAGER_NOTE_DELETE);
    });
    EXPECT_EQ(Stored(), Sample());
    EXPECT_EQ(ReadBytes(root + "默认分区\\stray.cic"), "not ours");
}

TEST_F(NoteManager, ANoteThatCannotBeStoredSaysWhy)
{
    // The partition's folder leaves room for short titles only.
    const PlainStore store = {{std::string(240 - root.size(), 'p'), {{"甲", "first"}}}};
    Seed(store);
    Open();
    Manage([&](HWND manager) {
        {
            const HANDLE list = CreateFileA((root + store[0].name + "\\listinfo.ini").c_str(), GENERIC_READ, 0, nullptr,
                                            OPEN_EXISTING, 0, nullptr);
            ExpectMessageBox("无法创建便笺<新>,便笺列表listinfo.ini无法写入,可能正被其他程序使用!\r\n\r\n");
            NameBy(manager, IDC_MANAGER_NOTE_ADD, "新");
            CloseHandle(list);
        }
        const std::string title(30, 't');
        ExpectMessageBox("无法创建便笺<" + title + ">,文件路径太长,请缩短标题或分区名称!\r\n\r\n");
        NameBy(manager, IDC_MANAGER_NOTE_ADD, title);
    });
    Restart();
    EXPECT_EQ(Stored(), store);
    EXPECT_THAT(ListFolder(root + store[0].name + "\\"), ElementsAre("listinfo.ini", "甲.cic"));
}

TEST_F(NoteManager, DeletingEverythingBringsTheDefaultPartitionBack)
{
    Seed({{"默认分区", {{"甲", "600519"}}}});
    WriteBytes(root + "默认分区\\sub\\file", "x");
    Open();
    Manage([&](HWND manager) {
        NameBy(manager, IDC_MANAGER_PART_RENAME, "旧");
        EXPECT_TRUE(Exists(root + "旧\\sub\\file"));
        Confirm(manager, IDC_MANAGER_NOTE_DELETE);
        EXPECT_THAT(ListFolder(root + "旧\\"), ElementsAre("listinfo.ini", "sub"));
        EXPECT_THAT(IniSections(root + "旧\\listinfo.ini"), testing::Not(testing::Contains("列表信息")));
        EXPECT_EQ(Text(), "");
        Confirm(manager, IDC_MANAGER_PART_DELETE);
    });
    EXPECT_EQ(Stored(), (PlainStore{{"默认分区", {}}}));
    EXPECT_THAT(ListFolder(root), ElementsAre("note.cif", "note.ini", "默认分区"));
}

TEST_F(NoteManager, NamesInADamagedListNeverBecomePaths)
{
    Seed();
    WriteBytes(folders.user + "user.ini", "precious");
    WriteIni(root + "note.cif", "分区信息", "分区数目", "5");
    WriteIni(root + "note.cif", "分区信息", "分区3", "研究");
    WriteIni(root + "note.cif", "分区信息", "分区5", "..");
    WriteIni(root + "默认分区\\listinfo.ini", "列表信息", "文件数目", "5");
    WriteIni(root + "默认分区\\listinfo.ini", "列表信息", "文件名称3", "PLAN");
    WriteIni(root + "默认分区\\listinfo.ini", "列表信息", "文件名称5", "..\\研究\\丙");
    Open();
    EXPECT_THAT(Rows(Titles()), ElementsAre("甲", "Plan", "PLAN", "", "..\\研究\\丙", "空标题"));

    Manage([&](HWND manager) {
        for (const auto& [list, button] : {std::pair{IDC_MANAGER_NOTES, IDC_MANAGER_NOTE_DELETE},
                                           std::pair{IDC_MANAGER_PARTS, IDC_MANAGER_PART_DELETE}})
        {
            ExpectMessageBox("无法读取");
            ClickRow(GetDlgItem(manager, list), 4);
            ExpectMessageBox("确认删除");
            ExpectMessageBox("无法读取");
            ClickButton(manager, button);
            Confirm(manager, button);
            Confirm(manager, button);
        }
    });
    EXPECT_EQ(Stored(), Sample());
    EXPECT_EQ(ReadBytes(folders.user + "user.ini"), "precious");
}

TEST_F(NoteManager, TheHostMayAppendAndCloseWhileItIsOpen)
{
    Seed();
    Open();
    Manage([&](HWND manager) {
        Append("a");
        ClickRow(GetDlgItem(manager, IDC_MANAGER_PARTS), 1);
        Append("b");
        ExpectMessageBox([&](const MessageBoxCall&) {
            dll->QVN_MainFrameClosed();
            return IDOK;
        });
        ClickButton(manager, IDC_MANAGER_PART_DELETE);
    });
    PlainStore expected = Sample();
    expected[0].notes[0].text += "\na";
    expected[1].notes[0].text += "\nb";
    EXPECT_EQ(Stored(), expected);
}

TEST(NoteFiles, DeletingAFolderDoesNotEnterAJunction)
{
    const TempFolder temp;
    WriteBytes(temp / "partition\\junction\\elsewhere", "precious");
    // Wine cannot make a junction, so an ordinary folder is passed off as one.
    const auto disguise = QVN_INTERCEPT(GetFileAttributesA, [](auto real, LPCSTR path) {
        return real(path) | (std::string_view(path).ends_with("junction") ? FILE_ATTRIBUTE_REPARSE_POINT : 0);
    });
    DeleteFolder(temp / "partition");
    EXPECT_TRUE(Exists(temp / "partition\\junction\\elsewhere"));
}

TEST(NoteFiles, RtfIsWholeOnlyUpToItsLastBrace)
{
    for (const char* whole : {"{\\rtf1 a}\r\n", "{\\rtf1 \\{ \\\\}", "{\\rtf1{\\pict\\bin2 {{}}"})
        EXPECT_TRUE(IsWholeRtf(whole)) << whole;
    for (const char* damaged : {"{a}", "{\\rtf1 \\}", "{\\rtf1 \\", "{\\rtf1\\bin4000000000 }"})
        EXPECT_FALSE(IsWholeRtf(damaged)) << damaged;
}
