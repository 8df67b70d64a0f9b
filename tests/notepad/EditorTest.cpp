#include "NotepadTest.h"

#include "editor/MyRichEdit.h"
#include "store/CodeIndex.h"

#include <ole2.h>
#include <richole.h>

using namespace test;
using testing::ElementsAre;

class NoteEditor : public NotepadTest
{
protected:
    void OpenWith(const std::string& text)
    {
        Seed({{"默认分区", {{"甲", text}, {"乙", "other"}}}});
        Open();
    }

    void InsertLink(const std::function<void(HWND)>& user)
    {
        ExpectDialog("请输入URL地址", [&](HWND dialog) {
            user(dialog);
            ClickButton(dialog, IDOK);
        });
        SendCommand(notepad, ID_NOTE_INSERT_LINK);
    }

    void ClickOn(const std::string& text)
    {
        POINT point{};
        SendMessageA(Body(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), Select(text).cpMin + 1);
        Click(Body(), {point.x, point.y + 4});
    }

    bool IsChecked(int command) const
    {
        return SendDlgItemMessageA(notepad, IDC_NOTE_TOOLBAR, TB_ISBUTTONCHECKED, command, 0);
    }
};

TEST(NoteCodes, AreFoundInTableOrderOnceForEachEntry)
{
    const CodeIndex index({"600519", "000001", "300750", "000001", "000012", "", "A00001"});
    EXPECT_THAT(index.CodesIn("0000012买600519 600519"), ElementsAre("600519", "000001", "000001", "000012"));
    EXPECT_THAT(index.StretchesIn("0000012买600519600519"), ElementsAre("0000012", "600519", "600519"));
    EXPECT_THAT(index.CodesIn("丄00001"), testing::IsEmpty()); // Its second byte is 'A'.
}

TEST_F(NoteEditor, ATypedCodeBecomesALinkThatOpensTheInstrument)
{
    OpenWith("000002 今天收盘以前分两次全部买入完毕");
    Type(" 300750 and 600519 ");
    EXPECT_TRUE(IsLink("600519"));
    Type("999111 x");
    EXPECT_EQ(Text(), "000002 今天收盘以前分两次全部买入完毕 300750 and 600519 999111 x");
    EXPECT_TRUE(PumpUntil([&] { return IsLink("300750") && IsLink("600519"); }));
    EXPECT_FALSE(IsLink("999111"));
    EXPECT_FALSE(IsLink("000002"));
    EXPECT_THAT(StoredCodes("默认分区\\甲"), ElementsAre("600519", "300750", "000002"));
    EXPECT_EQ(host.Calls(HostDataRequest::CodeTable).size(), 2u);

    ClickOn("300750");
    const auto opened = host.Calls(HostCommand::OpenInstrument);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].code, "300750");
    EXPECT_EQ(opened[0].market, -1);

    Restart(kNoCallbacks);
    Open();
    EXPECT_TRUE(IsLink("000002"));
    SetWindowTextA(Body(), "gone");
    Close();
    EXPECT_EQ(StoredText("默认分区\\甲.cic"), "gone");
    EXPECT_EQ(StoredCodes("默认分区\\甲").size(), 3u);
}

TEST_F(NoteEditor, UndoReachesTheStartOfThisNoteAndNoFurther)
{
    OpenWith("first");
    ClickRow(Titles(), 1);
    Type(" 600519 x");
    for (int step = 0; step < 30; ++step)
        SendMessageA(Body(), EM_UNDO, 0, 0);
    EXPECT_EQ(Text(), "other");
}

TEST_F(NoteEditor, InsertedLinksAreKeptWholeAndOpenWithTheShell)
{
    const std::string file = "C:\\研报\\" + std::string(100, 'a') + ".pdf";
    OpenWith("");
    InsertLink([&](HWND dialog) {
        EXPECT_EQ(TextOf(FindById(dialog, IDC_NOTE_LINK_TEXT)), "http://");
        ExpectFileDialog(file);
        ClickButton(dialog, IDC_NOTE_LINK_BROWSE);
    });
    InsertLink([](HWND dialog) { SetText(dialog, IDC_NOTE_LINK_TEXT, ""); });
    EXPECT_EQ(Text(), "< " + file + " >");

    Restart();
    Open();
    ExpectShellOpen(file);
    ClickOn("研报");

    SetWindowTextA(Body(), "");
    InsertLink([](HWND dialog) { SetText(dialog, IDC_NOTE_LINK_TEXT, "http://example.com"); });
    Close();
    EXPECT_THAT(StoredList("默认分区\\甲.lik", "链接字段", "字段数目", "字段"),
                ElementsAre("< " + file + " >", "http://example.com"));
}

TEST_F(NoteEditor, FormattingIsSavedAndTheToolBarFollowsTheCaret)
{
    OpenWith("plain styled");
    const auto onStyled = [&](const std::function<void()>& action) {
        Select("styled");
        action();
    };
    onStyled([&] { SelectItem(notepad, IDC_NOTE_FACE, 1); });
    onStyled([&] { SelectItem(notepad, IDC_NOTE_SIZE, 5); });
    onStyled([&] { SendCommand(notepad, ID_NOTE_BOLD); });
    ExpectColorDialog(RGB(1, 2, 3));
    onStyled([&] { SendCommand(notepad, ID_NOTE_TEXT_COLOR); });
    SendCommand(notepad, ID_NOTE_ALIGN_CENTER);
    EXPECT_TRUE(IsChecked(ID_NOTE_BOLD));
    PressKey(Body(), VK_HOME);
    EXPECT_TRUE(PumpUntil([&] { return !IsChecked(ID_NOTE_BOLD); }));

    ClickRow(Titles(), 1);
    EXPECT_TRUE(IsChecked(ID_NOTE_ALIGN_LEFT));
    SelectItem(notepad, IDC_NOTE_SIZE, 1);
    Type("xyz");
    EXPECT_EQ(FormatOf("yz").yHeight, 216);

    ClickRow(Titles(), 0);
    EXPECT_TRUE(IsChecked(ID_NOTE_ALIGN_CENTER));
    const CHARFORMAT2A styled = FormatOf("styled");
    EXPECT_STREQ(styled.szFaceName, "黑体");
    EXPECT_EQ(styled.yHeight, 360);
    EXPECT_EQ(styled.crTextColor, RGB(1, 2, 3));
    EXPECT_TRUE(styled.dwEffects & CFE_BOLD);
    EXPECT_FALSE(FormatOf("plain").dwEffects & CFE_BOLD);
}

TEST_F(NoteEditor, TakesLongAndChineseTextAndHasAContextMenu)
{
    std::string text;
    while (text.size() < 40000)
        text += "\none more line of a long note";
    OpenWith(text);
    Type("b中文");
    Select("b中文");
    ExpectMenu("复制 Ctrl+C");
    SendMessageA(Body(), WM_RBUTTONUP, 0, 0);
    Pump();
    Insert("-");
    ExpectMenu("粘贴 Ctrl+V");
    SendMessageA(Body(), WM_RBUTTONUP, 0, 0);
    Pump();
    Close();
    EXPECT_EQ(StoredText("默认分区\\甲.cic").substr(text.size()), "b中文-b中文");
}

TEST_F(NoteEditor, TheOleCallbackGivesStoragesAndLeavesNoOutputUnset)
{
    IRichEditOleCallback* callback = nullptr;
    const auto spy = QVN_INTERCEPT(SendMessageA, [&](auto real, HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == EM_SETOLECALLBACK)
            callback = reinterpret_cast<IRichEditOleCallback*>(l);
        return real(window, message, w, l);
    });
    OpenWith("");
    ASSERT_TRUE(callback);

    IStorage* storage = nullptr;
    ASSERT_EQ(callback->GetNewStorage(&storage), S_OK);
    storage->Release();
    auto menu = reinterpret_cast<HMENU>(1);
    EXPECT_EQ(callback->GetContextMenu(0, nullptr, nullptr, &menu), E_NOTIMPL);
    EXPECT_FALSE(menu);
    DWORD effect = DROPEFFECT_MOVE;
    EXPECT_EQ(callback->GetDragDropEffect(TRUE, 0, &effect), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_MOVE);

    callback->AddRef();
    dll->QVN_MainFrameClosed();
    EXPECT_EQ(callback->Release(), 0u);
}

/// On an editor of this program's own, which holds resource 60001 (EditorResources.rc): no window of the notepad loads
/// a resource.
TEST(NoteEditorMembers, LoadRtfFromAResourceOfTheirModule)
{
    constexpr UINT kSampleNote = 60001;
    ASSERT_TRUE(AfxInitRichEdit());
    const TestWindow parent;
    const WindowPtr<CMyRichEdit> editor = MakeWindow<CMyRichEdit>();
    ASSERT_TRUE(editor->SubclassWindow(CreateWindowExA(0, "RichEdit20A", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0,
                                                       300, 200, parent, nullptr, nullptr, nullptr)));
    EXPECT_TRUE(editor->LoadRtfResource(kSampleNote, "RTF"));
    EXPECT_EQ(editor->GetText(), "Hello bold.");
    editor->SetSel({6, 10});
    EXPECT_TRUE(editor->GetSelectionCharFormat().dwEffects & CFE_BOLD);

    EXPECT_FALSE(editor->LoadRtfResource(kSampleNote + 1, "RTF"));
    EXPECT_FALSE(editor->LoadRtfResource(kSampleNote, "RCDATA"));
    EXPECT_EQ(editor->GetText(), "Hello bold.");
}
