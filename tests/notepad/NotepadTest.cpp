/*
 * Drives the notepad through window messages, and reads and writes its store on disk directly, so
 * that a test can compare the two sides. Seeding turns plain text into list files and RTF notes;
 * reading back follows the same lists and loads the notes into a rich edit control of its own.
 * Open or Append comes before anything that works on the main window, because they look up its
 * handle. A dialog or message box is announced before the click that brings it up.
 */
#include "NotepadTest.h"

#include "framework/DC.h"
#include "framework/RichEditCtrl.h"
#include "store/NoteFiles.h"

using namespace test;

namespace
{
std::string RtfOf(const std::string& text)
{
    std::string rtf = R"({\rtf1\ansi\ansicpg936 )";
    for (const wchar_t character : gbk::ToWide(text))
        rtf += character == L'\n' ? "\\par " : "\\u" + std::to_string(static_cast<short>(character)) + '?';
    return rtf + '}';
}

std::string PlainText(HWND editor)
{
    std::string text = TextOf(editor);
    std::erase(text, '\r');
    return text;
}
} // namespace

std::ostream& operator<<(std::ostream& out, const PlainPartition& partition)
{
    out << '[' << partition.name << ']';
    for (const auto& [title, text] : partition.notes)
        out << ' ' << title << "=\"" << text << '"';
    return out;
}

// Tests count on the details: 计划 occurs in one note of each partition, so a search for it has two
// hits.
PlainStore NotepadTest::Sample()
{
    return {{"默认分区", {{"甲", "first"}, {"Plan", "second 计划"}}},
            {"研究", {{"丙", "third"}, {".丁", "fourth 计划"}}}};
}

// The first partition must have a note, or the at(0) calls at the end throw. Keys in the lists
// count from 1 but the exit state counts from 0: the sample gives 分区1 and 分区2, and opens at
// partition 0, row 0.
void NotepadTest::Seed(const PlainStore& store)
{
    DeleteFolderContents(root);
    std::string names = "[分区信息]\r\n分区数目=" + std::to_string(store.size()) + "\r\n";
    int partitionNumber = 0;
    for (const auto& [name, notes] : store)
    {
        names += "分区" + std::to_string(++partitionNumber) + '=' + name + "\r\n";
        std::string titles = "[列表信息]\r\n文件数目=" + std::to_string(notes.size()) + "\r\n";
        int noteNumber = 0;
        for (const auto& [title, text] : notes)
        {
            titles += "文件名称" + std::to_string(++noteNumber) + '=' + title + "\r\n";
            WriteBytes(root + name + '\\' + title + ".cic", RtfOf(text));
        }
        WriteBytes(root + name + "\\listinfo.ini", titles);
    }
    WriteBytes(root + "note.cif", names);
    SeedExitState("0", "0", store.at(0).notes.at(0).title);
}

void NotepadTest::SeedExitState(const std::string& partition, const std::string& row, const std::string& title)
{
    WriteBytes(root + "note.ini",
               "[退出信息]\r\n分区=" + partition + "\r\n便笺项=" + row + "\r\n便笺名称=" + title + "\r\n");
}

Names NotepadTest::StoredList(const std::string& path, const char* section, const char* count, const std::string& stem)
{
    Names values;
    // An empty or non-numeric count becomes 0 and so gives an empty list.
    const int size = std::atoi(ReadIni(root + path, section, count).c_str());
    for (int number = 1; number <= size; ++number)
        values.push_back(ReadIni(root + path, section, stem + std::to_string(number)));
    return values;
}

std::string NotepadTest::StoredText(const std::string& path)
{
    // A marker instead of an empty string, so that a listed note whose file is gone differs from
    // an empty note.
    if (!Exists(root + path))
        return "(no file)";
    CRichEditCtrl reader;
    reader.Create("RICHEDIT", "", WS_CHILD | ES_MULTILINE, CRect(0, 0, 500, 100), CWnd::FromHandle(frame), 1);
    // Rich edit controls start with a limit of 32,767 characters, which also cuts off RTF that is
    // streamed in.
    reader.SendMessage(EM_EXLIMITTEXT, 0, 1 << 24);
    reader.StreamInRtf(ReadBytes(root + path));
    return PlainText(reader);
}

PlainStore NotepadTest::Stored()
{
    PlainStore store;
    for (const std::string& name : StoredList("note.cif", "分区信息", "分区数目", "分区"))
    {
        store.push_back({name, {}});
        for (const std::string& title : StoredList(name + "\\listinfo.ini", "列表信息", "文件数目", "文件名称"))
            store.back().notes.push_back({title, StoredText(name + '\\' + title + ".cic")});
    }
    return store;
}

void NotepadTest::Open()
{
    EXPECT_EQ(ShowTool(ShowGNType::Notepad), 1);
    notepad = FindTopLevel("金融记事本");
}

// Returns the result instead of expecting 1, because some tests want a refusal. The text is a
// copy, since the call takes a pointer to writable characters.
int NotepadTest::Append(std::string text)
{
    const int result = ShowTool(ShowGNType::NotepadAppend, text.data(), static_cast<int>(text.size()));
    notepad = FindTopLevel("金融记事本");
    return result;
}

std::string NotepadTest::Text() const
{
    return PlainText(Body());
}

void NotepadTest::Type(std::string_view text)
{
    // A position past the end is clamped, so this puts the caret behind the last character.
    SendMessageA(Body(), EM_SETSEL, INT_MAX, INT_MAX);
    TypeText(Body(), text);
}

void NotepadTest::Insert(const std::string& text)
{
    SendMessageA(Body(), EM_SETSEL, INT_MAX, INT_MAX);
    SendMessageA(Body(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

CHARRANGE NotepadTest::Select(const std::string& text, LONG from)
{
    // A range that ends in -1 runs to the end of the text. The control fills chrgText with the
    // place of the match.
    FINDTEXTEXA request{{from, -1}, text.c_str(), {}};
    EXPECT_GE(SendMessageA(Body(), EM_FINDTEXTEX, FR_DOWN | FR_MATCHCASE, reinterpret_cast<LPARAM>(&request)), 0)
        << text;
    SendMessageA(Body(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&request.chrgText));
    return request.chrgText;
}

CHARFORMAT2A NotepadTest::FormatOf(const std::string& text, LONG from)
{
    Select(text, from);
    CHARFORMAT2A format = CRichEditCtrl::MakeCharFormat(0);
    SendMessageA(Body(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    SendMessageA(Body(), EM_SETSEL, INT_MAX, INT_MAX);
    // The control clears the mask bit of an attribute that varies within the selection. With half
    // a word bold, CFM_BOLD is missing and CFE_BOLD is dropped here, so an effect counts if the
    // whole text has it.
    format.dwEffects &= format.dwMask;
    return format;
}

bool NotepadTest::IsLink(const std::string& text, LONG from)
{
    return FormatOf(text, from).dwEffects & CFE_LINK;
}

Names NotepadTest::Rows(HWND list)
{
    Names rows;
    for (const Names& cells : RowsOf(list))
        rows.push_back(cells.at(0));
    return rows;
}

int NotepadTest::SelectedRow(HWND list)
{
    return ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

void NotepadTest::ClickRow(HWND list, int row, UINT code)
{
    // The state changes first, so that the parent finds the row selected when the notification
    // arrives.
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMITEMACTIVATE click{.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), code}, .iItem = row};
    SendMessageA(GetParent(list), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    Pump();
}

// Works out where a tab lies from the width of the names before it plus 20 pixels for each. For
// index 1 and a first name of width w, the click lands at x = w + 40, y = 10. The names come from
// note.cif, so the file must agree with the tabs on screen; an index beyond the list plus one
// throws.
void NotepadTest::ClickTab(int index)
{
    constexpr int kTabHeight = 20;
    CFont font;
    font.CreateFontIndirect({.lfHeight = 12, .lfCharSet = DEFAULT_CHARSET, .lfFaceName = "宋体"});
    const CClientDC screen(nullptr);
    // Declared last, the selection ends before the device context and the font are destroyed.
    const ScopedSelect selected(screen, font);

    const Names names = StoredList("note.cif", "分区信息", "分区数目", "分区");
    int left = 0;
    for (int before = 0; before < index; ++before)
        left += screen.GetTextExtent(names.at(before)).cx + kTabHeight;
    Click(GetDlgItem(notepad, IDC_NOTE_TABS), {left + kTabHeight, kTabHeight / 2});
}

HWND NotepadTest::LabelEditor()
{
    // A late focus event from the window manager closes it, as a click elsewhere would.
    if (m_editedRow && !ListView_GetEditControl(Titles()))
        SendMessageA(Titles(), LVM_EDITLABELA, *m_editedRow, 0);
    // One request serves one call. If the notepad asks for no new title, a later call finds no
    // editor and the caller's assertion fails.
    m_editedRow.reset();
    return ListView_GetEditControl(Titles());
}

void NotepadTest::EnterTitle(const std::string& title)
{
    const HWND editor = LabelEditor();
    ASSERT_TRUE(editor);
    SetWindowTextA(editor, title.c_str());
    PressKey(editor, VK_RETURN);
}

void NotepadTest::CancelNaming()
{
    const HWND editor = LabelEditor();
    ASSERT_TRUE(editor);
    PressKey(editor, VK_ESCAPE);
}

void NotepadTest::Manage(const std::function<void(HWND)>& user)
{
    ExpectDialog("分区设置", [&](HWND manager) {
        user(manager);
        // The callback may have closed the manager already.
        if (IsWindow(manager))
            SendCommand(manager, IDCANCEL);
    });
    ClickButton(notepad, IDC_NOTE_MANAGE);
}

void NotepadTest::NameBy(HWND manager, int button, const std::string& name)
{
    // Any other button is taken for a rename, which decides the caption to wait for.
    const bool adds = button == IDC_MANAGER_PART_ADD || button == IDC_MANAGER_NOTE_ADD;
    ExpectDialog(adds ? "增加新" : "重命名", [&](HWND dialog) {
        SetText(dialog, IDC_NOTE_NAME, name);
        ClickButton(dialog, IDOK);
    });
    ClickButton(manager, button);
}

void NotepadTest::Confirm(HWND manager, int button)
{
    ExpectMessageBox("确认删除");
    ClickButton(manager, button);
}

HWND NotepadTest::Search(const std::string& text)
{
    SetText(notepad, IDC_NOTE_SEARCH_TEXT, text);
    ClickButton(notepad, IDC_NOTE_SEARCH);
    // Without a result window both lookups give null, which tests use to see that nothing was
    // found.
    return GetDlgItem(FindTopLevel("搜索结果"), IDC_NOTE_RESULTS);
}
