/*
 * Times saving and typing in the notepad with a note of about a megabyte against a bare rich-edit
 * control that holds the same text. SetUp answers the code table, writes the notepad's files,
 * opens it and only then builds the bare control, which copies the style and size of the notepad's
 * editor. The note and its list of codes come from the same formula, so they agree with each other
 * and with the table.
 */
#include "notepad_ids.h"
#include "services/Answers.h"
#include "support/Bench.h"

#include <richedit.h>

using namespace test;

namespace
{
constexpr int kTableEntries = 65535;
constexpr int kFirstCode = 600000;
constexpr int kCodesInNote = 2000;
constexpr int kLinesPerCode = 5;
constexpr int kKeystrokes = 50;

/// A megabyte of text in 10,000 paragraphs.
std::string LargeNote()
{
    const std::string line = "The shares held their level on thin volume, and we keep the position until the report is "
                             "published. \\par\n";
    std::string rtf = "{\\rtf1\\ansi ";
    for (int code = 0; code < kCodesInNote; ++code)
    {
        // Every seventh code from 600000 to 613993 heads a group of five paragraphs. CodesSection
        // has to use the same step, or the list would no longer match the note.
        rtf += std::to_string(kFirstCode + code * 7) + ' ';
        for (int count = 0; count < kLinesPerCode; ++count)
            rtf += line;
    }
    return rtf + '}';
}

std::string CodesSection()
{
    std::string text = "[股票代码]\r\n股票总数=" + std::to_string(kCodesInNote) + "\r\n";
    // The keys count from 1 while the codes start at offset 0, so the first is 600000 and the
    // second 600007.
    for (int code = 0; code < kCodesInNote; ++code)
        text += "代码" + std::to_string(code + 1) + '=' + std::to_string(kFirstCode + code * 7) + "\r\n";
    return text;
}

template <auto Transfer>
DWORD CALLBACK OnStream(DWORD_PTR file, BYTE* buffer, LONG size, LONG* done)
{
    // ReadFile and WriteFile take the same arguments here and return nonzero on success, whereas
    // the rich-edit callback reports success as 0; hence the negation. At the end of the file
    // ReadFile succeeds with 0 bytes, which ends the streaming.
    return !Transfer(reinterpret_cast<HANDLE>(file), buffer, size, reinterpret_cast<DWORD*>(done), nullptr);
}

void Stream(HWND editor, UINT message, const std::string& path)
{
    const bool out = message == EM_STREAMOUT;
    // CREATE_ALWAYS truncates the file of the round before, so each save writes it in full.
    const HANDLE file = CreateFileA(path.c_str(), out ? GENERIC_WRITE : GENERIC_READ, 0, nullptr,
                                    out ? CREATE_ALWAYS : OPEN_EXISTING, 0, nullptr);
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(file), 0, out ? OnStream<WriteFile> : OnStream<ReadFile>};
    SendMessageA(editor, message, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    CloseHandle(file);
}

void Insert(HWND editor, const std::string& text)
{
    SendMessageA(editor, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    Pump();
}
} // namespace

/// The notepad and a bare rich-edit control, side by side with the same large note.
class NotepadBench : public DllTest
{
protected:
    void SetUp() override
    {
        std::vector<CodeTableEntry> table(kTableEntries);
        // The table covers 600000 to 665534. The copy adds no terminator; whatever follows the six
        // digits stays as the vector initialised it.
        for (int entry = 0; entry < kTableEntries; ++entry)
            std::to_string(kFirstCode + entry).copy(table[entry].code, sizeof table[entry].code);
        // The handler keeps its own copy of the table, as the local one ends with SetUp.
        host.On(HostDataRequest::CodeTable,
                [table](const DataCall& call) { return qvnhost::AnswerTable<HostCodeTable>(call, table); });

        const std::string root = folders.user + "note\\";
        WriteBytes(root + "note.cif", "[分区信息]\r\n分区数目=1\r\n分区1=p\r\n");
        WriteBytes(root + "note.ini", "[退出信息]\r\n分区=0\r\n便笺项=0\r\n便笺名称=n\r\n");
        WriteBytes(root + "p\\listinfo.ini", "[列表信息]\r\n文件数目=1\r\n文件名称1=n\r\n");
        WriteBytes(root + "p\\n.cic", LargeNote());
        WriteBytes(root + "p\\n.lik", CodesSection());
        WriteBytes(temp / "large.rtf", LargeNote());
        Load();
        OpenNotepad();

        const RECT place = RectIn(body, notepad);
        bare = CreateWindowA("RICHEDIT", "", GetWindowLongA(body, GWL_STYLE), 0, 0, place.right - place.left,
                             place.bottom - place.top, frame, nullptr, nullptr, nullptr);
        // A rich-edit control accepts only 32,767 typed characters by default, so without this the
        // keystrokes in a megabyte note would be refused.
        SendMessageA(bare, EM_EXLIMITTEXT, 0, INT_MAX);
        Stream(bare, EM_STREAMIN, temp / "large.rtf");
    }

    void OpenNotepad()
    {
        ShowTool(ShowGNType::Notepad);
        notepad = FindTopLevel("金融记事本");
        body = GetDlgItem(notepad, IDC_NOTE_BODY);
        SetWindowPos(notepad, nullptr, 920, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }

    HWND notepad = nullptr;
    HWND body = nullptr;
    HWND bare = nullptr;
};

TEST_F(NotepadBench, Save)
{
    // A click on the current tab saves and does no more. Each round adds a code, so that both files are written.
    constexpr int kRounds = 25; // The time that a flush takes varies widely.
    // One past the table's last code. The preparation counts down before use, so the rounds insert
    // 665534, 665533 and so on, all in the table and above the 613993 where the note's own codes
    // end.
    int code = kFirstCode + kTableEntries;
    bench::Compare(
        "save a 1 MB note with 2,000 codes / stream its RTF to a file", 3.0,
        {[&] {
             Click(GetDlgItem(notepad, IDC_NOTE_TABS), {15, 10});
         },
         [&] { Insert(body, std::to_string(--code) + ','); }},
        [&] { Stream(bare, EM_STREAMOUT, temp / "bare.rtf"); }, kRounds);
}

TEST_F(NotepadBench, Keystroke)
{
    const auto typing = [](HWND editor) {
        constexpr int kMiddle = 500000;
        return bench::Work(
            [editor] {
                // Every sixth key is a space, starting with the first, so the 50 keys type words
                // of five letters.
                for (int key = 0; key < kKeystrokes; ++key)
                    PressKey(editor, key % 6 ? 'A' : VK_SPACE);
            },
            [editor] {
                real::Focus(editor);
                // Puts the caret back in the middle of the text before each round, with nothing
                // selected, so that typing inserts and always has a long tail behind it.
                SendMessageA(editor, EM_SETSEL, kMiddle, kMiddle);
                Pump();
            });
    };
    bench::Compare("keystroke in that note / bare rich-edit control", 2.0, typing(body), typing(bare));
}
