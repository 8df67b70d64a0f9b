/*
 * Checks single behaviours of the notepad window, from what it shows and from the files it leaves.
 * A typical test seeds a store, opens the window, acts as a user, and restarts before it reads the
 * files or opens the window again. An expected message box is announced before the action that
 * raises it. The last test needs no notepad and works on the message queue of its own thread.
 */
#include "NotepadTest.h"

#include "windows/MyNoteDlg.h"

using namespace test;
using testing::ElementsAre;

using NoteWindow = NotepadTest;

TEST_F(NoteWindow, FirstUseMakesTheDefaultPartitionAndNamesANote)
{
    Open();
    EXPECT_EQ(ReadBytes(root + "note.cif"), "[分区信息]\r\n分区数目=1\r\n分区1=默认分区\r\n");
    EXPECT_THAT(ListFolder(root), ElementsAre("note.cif", "默认分区"));
    EXPECT_THAT(Rows(Titles()), ElementsAre("空标题"));

    Type("buy");
    // The first Close is refused and opens a label instead. The title loses its surrounding
    // blanks, and the second Close goes through.
    ExpectMessageBox(kNoTitle);
    Close();
    EnterTitle("  想法 ");
    EXPECT_THAT(Rows(Titles()), ElementsAre("想法", "空标题"));
    Close();

    EXPECT_FALSE(IsWindowVisible(notepad));
    EXPECT_EQ(Stored(), (PlainStore{{"默认分区", {{"想法", "buy"}}}}));
    EXPECT_THAT(ListFolder(root + "默认分区\\"), ElementsAre("listinfo.ini", "想法.cic"));
    EXPECT_EQ(ReadBytes(root + "note.ini"), "[退出信息]\r\n分区=0\r\n便笺项=0\r\n便笺名称=想法\r\n");
}

TEST_F(NoteWindow, AnUntitledNoteHoldsEveryExitAndOutlivesTheTeardown)
{
    Seed();
    Open();
    // Searched before there is a draft, because the search is one of the exits that the draft
    // blocks, and the results are needed for another.
    const HWND results = Search("third");
    ClickRow(Titles(), 2);
    CancelNaming();
    Type("draft");

    const std::function<void()> exits[] = {
        [&] { ClickRow(Titles(), 0); },
        [&] { ClickRow(Titles(), 0, NM_DBLCLK); },
        [&] { ClickTab(1); },
        [&] { ClickButton(notepad, IDC_NOTE_SEARCH); },
        [&] { ClickButton(notepad, IDC_NOTE_MANAGE); },
        [&] { ClickRow(results, 0); },
        [&] { Close(); },
    };
    for (const auto& leave : exits)
    {
        ExpectMessageBox(kNoTitle);
        leave();
        // Closing the label puts the window back as it was, so the next exit meets the same draft.
        CancelNaming();
        EXPECT_EQ(SelectedRow(Titles()), 2);
        EXPECT_EQ(Text(), "draft");
    }

    Restart();
    Open();
    EXPECT_EQ(Text(), "draft");
    // An emptied draft no longer holds the exit, and its file goes with it.
    SetWindowTextA(Body(), "");
    Close();
    EXPECT_FALSE(Exists(root + "默认分区\\空标题.cic"));
    EXPECT_EQ(Stored(), Sample());
}

TEST_F(NoteWindow, AskingForATitleInAHiddenWindowNeverLeavesASecondEditorOpen)
{
    // There the focus cannot move, and the list would give up an open editor but leave it, with nothing behind it; such
    // an editor stays invalid and fills the queue with paint messages, which holds up every modal dialog.
    Seed();
    Open();
    ClickRow(Titles(), 2);
    CancelNaming();
    Type("draft");
    const std::pair<const char*, int> hidings[] = {{"minimised", SW_MINIMIZE}, {"hidden", SW_HIDE}};
    const std::function<void()> exits[] = {[&] { Close(); }, [&] { ClickRow(Titles(), 0); }};
    for (const auto& [name, command] : hidings)
    {
        SCOPED_TRACE(name);
        // Opens a label while the window is still visible, so that the exits below meet an editor
        // that is already there.
        ExpectMessageBox(kNoTitle);
        Close();
        ShowWindow(notepad, command);
        for (const auto& leave : exits)
        {
            ExpectMessageBox(kNoTitle);
            leave();
            EXPECT_LE(FindAllByClass(Titles(), "Edit").size(), 1u);
        }
        // SW_RESTORE undoes the minimising and SW_SHOW the hiding; the loop uses both for either
        // case.
        ShowWindow(notepad, SW_RESTORE);
        ShowWindow(notepad, SW_SHOW);
        CancelNaming();
        EXPECT_TRUE(FindAllByClass(Titles(), "Edit").empty());
        EXPECT_EQ(PumpAndNameAFlood(), "");
        EXPECT_EQ(SelectedRow(Titles()), 2);
        EXPECT_EQ(Text(), "draft");
    }
}

TEST_F(NoteWindow, EachPartitionKeepsItsRowAndColour)
{
    Seed();
    Open();
    ClickRow(Titles(), 1);
    Type("!");
    ClickTab(1);
    EXPECT_EQ(Text(), "third");
    // A COLORREF is 0x00BBGGRR, so this is red 199, green 213, blue 174.
    EXPECT_EQ(ListView_GetBkColor(Titles()), 0xAED5C7u);
    // Moves to row 1 by key. The restart must come back to this row, and the first partition must
    // still remember its own row 1.
    PressKey(Titles(), VK_DOWN);

    Restart();
    Open();
    EXPECT_EQ(Text(), "fourth 计划");
    ClickTab(0);
    EXPECT_EQ(Text(), "second 计划!");
    EXPECT_EQ(ListView_GetBkColor(Titles()), 0xD0C1E2u);
}

TEST_F(NoteWindow, TheExitStateIsCheckedAgainstTheLists)
{
    // The title decides and the row does not: row 9 with 丙 still opens row 0. An unknown
    // partition, a title from another partition or a path to an existing file leads to the
    // placeholder of the first partition, row 2, with no text.
    const struct
    {
        const char *partition, *row, *title, *text;
        int selected;
    } cases[] = {
        {"1", "0", "丙", "third", 0}, {"1", "9", "丙", "third", 0}, {"7", "0", "甲", "", 2},
        {"-1", "0", "甲", "", 2},     {"0", "0", "丙", "", 2},      {"0", "0", "..\\研究\\丙", "", 2},
    };
    Seed();
    for (const auto& [partition, row, title, text, selected] : cases)
    {
        SCOPED_TRACE(title);
        Restart();
        // Written after the restart, so that nothing the closing notepad saves can replace it.
        SeedExitState(partition, row, title);
        Open();
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(SelectedRow(Titles()), selected);
    }
}

TEST_F(NoteWindow, RenamingInPlaceRefusesBadTitlesAndKeepsLongOnes)
{
    Seed();
    WriteBytes(root + "默认分区\\stray.cic", "not ours");
    Open();
    ClickRow(Titles(), 1, NM_DBLCLK);
    EXPECT_EQ(Text(), "second 计划");
    // Entering the unchanged title is accepted without a message.
    EnterTitle("Plan");
    ClickRow(Titles(), 1, NM_DBLCLK);

    // Case does not tell titles apart, so PLAN clashes even with the note being renamed. The
    // placeholder's own name is taken as well, and so is the name of a file that is in no list.
    const std::pair<std::string, std::string> refusals[] = {
        {"PLAN", "标题为 <PLAN> 的便笺已存在,请重新命名\r\n"},
        {"空标题", "已存在"},
        {std::string(101, 'x'), "标题太长,请重新命名!\r\n"},
        {"..\\up", "标题有特殊字符,请重新命名!\r\n"},
        {"stray", "同名文件"},
    };
    // One double click serves all the refusals: the notepad must open the label again after each,
    // or EnterTitle finds no editor.
    for (const auto& [title, message] : refusals)
    {
        ExpectMessageBox(message);
        EnterTitle(title);
    }
    EXPECT_EQ(ReadBytes(root + "默认分区\\stray.cic"), "not ours");
    EXPECT_EQ(Stored(), Sample());

    // The profile functions would strip the quotes, and the second byte of 昞 is a backslash.
    const std::string longest = "'昞" + std::string(96, 'x') + "'";
    // Exactly 100 bytes, the longest title allowed: two quotes, two bytes for 昞 and 96 letters.
    // The refused one above has 101.
    EnterTitle(longest);
    Restart();
    Open();
    EXPECT_THAT(Rows(Titles()), ElementsAre("甲", longest, "空标题"));
    EXPECT_EQ(Text(), "second 计划");
}

TEST_F(NoteWindow, AViewedNoteIsNotRewritten)
{
    Seed({{"默认分区", {{"甲", "600519 http://example.com"}, {"乙", ""}}}});
    // Compared as bytes, since a rewritten file could hold the same text. Viewing the note does
    // turn the code into a link in the window, which must not count as an edit.
    const std::string before = ReadBytes(root + "默认分区\\甲.cic");
    Open();
    ClickRow(Titles(), 1);
    ClickRow(Titles(), 0);
    EXPECT_TRUE(IsLink("600519"));
    Search("600519");
    Restart();
    EXPECT_EQ(ReadBytes(root + "默认分区\\甲.cic"), before);
}

TEST_F(NoteWindow, ANoteThatFailsToLoadIsNeverOverwritten)
{
    const std::string path = root + "默认分区\\Plan.cic";
    // One is not RTF at all, the other starts as RTF but lacks its closing brace.
    for (const std::string damaged : {"plain text", "{\\rtf1 cut {\\b short}"})
    {
        Restart();
        Seed();
        WriteBytes(path, damaged);
        Open();
        ExpectMessageBox("无法读取便笺<Plan>");
        ClickRow(Titles(), 1);
        // Typing has no effect on the unreadable note. The appended line goes to an untitled note
        // instead, and the damaged file keeps its bytes.
        Type("x");
        EXPECT_EQ(Text(), "");
        EXPECT_EQ(Append("line"), 1);
        Restart();
        EXPECT_EQ(ReadBytes(path), damaged);
        EXPECT_EQ(StoredText("默认分区\\空标题.cic"), "\nline");
    }
}

TEST_F(NoteWindow, ALockedListIsNotTakenForAnEmptyOne)
{
    Seed();
    const auto lock = [&](const char* name) {
        // A share mode of 0 makes other attempts to open the file fail until the handle is closed.
        const HANDLE file = CreateFileA((root + name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        return std::unique_ptr<void, decltype(&CloseHandle)>(file, CloseHandle);
    };
    auto locked = lock("note.cif");
    ExpectMessageBox("无法打开记事本");
    EXPECT_EQ(ShowTool(ShowGNType::Notepad), 0);

    // The new lock is taken first and the assignment then closes the old handle, so note.cif can
    // be read from here on.
    locked = lock("研究\\listinfo.ini");
    Open();
    ExpectMessageBox("无法读取分区<研究>");
    ClickTab(1);
    // The file is free again, but the notepad has not read the list. Adding a note must still be
    // refused, because a list written now would lose the titles in it.
    locked.reset();
    Manage([](HWND manager) {
        ExpectMessageBox("无法创建便笺<新>,分区<研究>的便笺列表无法读取!");
        NameBy(manager, IDC_MANAGER_NOTE_ADD, "新");
    });
    Restart();
    EXPECT_EQ(Stored(), Sample());
}

TEST_F(NoteWindow, RefusesToOpenWithoutAUserFolder)
{
    dll->QVN_Init(folders.home.c_str(), "", "");
    ExpectMessageBox("无法打开记事本,请检查用户目录!\r\n\r\n");
    EXPECT_EQ(Append("line"), 0);
    EXPECT_FALSE(notepad);
}

TEST_F(NoteWindow, AppendingWorksOnFirstUseAndKeepsTheFormatting)
{
    EXPECT_EQ(Append(""), 0);
    EXPECT_FALSE(notepad);
    EXPECT_EQ(Append("第一行"), 1);
    EXPECT_EQ(Text(), "\n第一行");

    Restart();
    Seed();
    WriteBytes(root + "默认分区\\甲.cic", "{\\rtf1 one\\par \\b bold}");
    char unterminated[] = "买 600519???";
    // The length of 9 covers two bytes for 买, a blank and six digits, so the question marks must
    // not appear in the note.
    EXPECT_EQ(ShowTool(ShowGNType::NotepadAppend, unterminated, 9), 1);
    // Text that looks like RTF must be appended as plain characters.
    EXPECT_EQ(Append("{\\rtf1 x}"), 1);
    EXPECT_TRUE(FormatOf("bold").dwEffects & CFE_BOLD);
    EXPECT_TRUE(IsLink("600519"));
    EXPECT_FALSE(IsLink("rtf1"));
    Restart();
    EXPECT_EQ(StoredText("默认分区\\甲.cic"), "one\nbold\n买 600519\n{\\rtf1 x}");
}

TEST_F(NoteWindow, SearchFindsWholeCharactersAndAHitOpensItsNote)
{
    PlainStore store = Sample();
    store[0].notes[0].text = "丄"; // Its second byte is 'A'.
    Seed(store);
    Open();
    // No hit for an empty text, for a byte inside a character, or for different case.
    for (const char* absent : {"", "A", "THIRD"})
    {
        ExpectMessageBox("没有此内容!\r\n");
        EXPECT_FALSE(Search(absent));
    }

    SetText(notepad, IDC_NOTE_SEARCH_TEXT, "计划");
    // Enter has to reach the search field through the real focus. It must start the search and not
    // close the window.
    real::Focus(GetDlgItem(notepad, IDC_NOTE_SEARCH_TEXT));
    PressKey(GetFocus(), VK_RETURN);
    EXPECT_TRUE(IsWindowVisible(notepad));
    const HWND results = GetDlgItem(FindTopLevel("搜索结果"), IDC_NOTE_RESULTS);
    EXPECT_THAT(RowsOf(results), ElementsAre(Names{"0", "默认分区", "Plan"}, Names{"1", "研究", ".丁"}));

    Manage([](HWND manager) {
        ClickRow(GetDlgItem(manager, IDC_MANAGER_NOTES), 1);
        NameBy(manager, IDC_MANAGER_NOTE_RENAME, "乙");
        // Moving the partition changes its index, so a hit can find its note by name but not by
        // position.
        ClickButton(manager, IDC_MANAGER_PART_DOWN);
    });
    Type("+");
    ClickRow(results, 1);
    EXPECT_EQ(Text(), "fourth 计划");
    // Red and blue at 255 without green: the found text is marked in magenta.
    EXPECT_EQ(FormatOf("计划").crTextColor, 0xFF00FFu);
    EXPECT_EQ(StoredText("默认分区\\乙.cic"), "second 计划+");

    // This hit still names Plan, which is now 乙. The window must stay at the note it shows.
    ExpectMessageBox("已不存在");
    ClickRow(results, 0);
    EXPECT_THAT(Rows(Titles()), ElementsAre("丙", ".丁", "空标题"));
    EXPECT_EQ(Text(), "fourth 计划");

    // A closed result window goes.
    const HWND window = GetParent(results);
    SendCommand(window, IDCANCEL);
    Pump();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(NoteWindow, OpeningAndClosingLeaksNothing)
{
    Seed();
    const auto use = [&] {
        Open();
        Search("third");
        Manage([](HWND) {});
        dll->QVN_MainFrameClosed();
    };
    use();
    // Counted after a first use, so that what is created once and kept does not look like a leak.
    // Two more uses would show anything that grows.
    const int objects = GdiObjectCount();
    const int windows = WindowCount();
    use();
    use();
    EXPECT_EQ(GdiObjectCount(), objects);
    EXPECT_EQ(WindowCount(), windows);
}

/// No window of the notepad calls it. A quit that it takes from the queue goes back for the loop that is to end.
TEST(NotepadMembers, DispatchEveryWaitingMessageButTheQuit)
{
    const TestWindow window;
    PostMessageA(window, WM_USER + 1, 1, 0);
    PostMessageA(window, WM_USER + 2, 2, 0);
    // Windows delivers WM_QUIT after the other posted messages, so both of them come before it.
    PostQuitMessage(3);
    DispatchWaitingMessages();
    MSG message{};
    EXPECT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
    std::vector<UINT> dispatched;
    for (const WindowMessage& received : window.received)
        dispatched.push_back(received.message);
    // A superset, because the window may receive messages of the system besides the two posted
    // here.
    EXPECT_THAT(dispatched, testing::IsSupersetOf({WM_USER + 1, WM_USER + 2}));
}
