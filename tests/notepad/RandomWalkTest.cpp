/*
 * Plays random actions on the notepad and repeats them on a model in memory, then compares the two
 * after each step. An action first settles an untitled note, if it is about to leave one, and then
 * changes window and model alike. The visible state is checked against the current partition, row
 * and text; a restart checks the files against the whole model. The generator is seeded by the
 * test parameter, so adding, removing or reordering draws changes the walk that a seed stands for.
 */
#include "NotepadTest.h"

#include <map>
#include <random>

using namespace test;

/// Does what a user might, at random, to the notepad and to a model of it.
class NoteWalk : public NotepadTest, public testing::WithParamInterface<unsigned>
{
protected:
    // The limit must not be 0, as it is a divisor. Below(3) gives 0, 1 or 2.
    int Below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    std::vector<PlainNote>& Notes() { return m_model[m_partition].notes; }
    // The row behind the last note, where an untitled note is written: row 2 when there are two
    // notes.
    int Placeholder() { return static_cast<int>(Notes().size()); }
    bool IsOnPlaceholder() { return m_row == Placeholder(); }
    // One draft is enough for all partitions, because GetReadyToLeave names it before the walk
    // moves on.
    std::string& CurrentText() { return IsOnPlaceholder() ? m_untitled : Notes()[m_row].text; }
    // The counter never repeats, so no name is refused as a duplicate.
    std::string NewName() { return "记" + std::to_string(++m_names); }

    std::string SomeText()
    {
        constexpr const char* kPieces[] = {"buy ", "卖出", "600519 ", "{\\}", "\n", "昞", "http://example.com ", "é"};
        return kPieces[Below(std::size(kPieces))];
    }

    void EnterPartition(int index)
    {
        // Set before the row, because Placeholder() then refers to the new partition. A partition
        // not seen before has a remembered row of 0, which is its first note or, if it is empty,
        // the placeholder.
        m_partition = index;
        m_row = std::min(m_lastRows[m_model[index].name], Placeholder());
    }

    // Has to run before m_partition changes. The row is filed under the name at the time of
    // leaving, so a rename in between does no harm.
    void LeavePartition() { m_lastRows[m_model[m_partition].name] = m_row; }

    void NameCurrentNote()
    {
        const std::string title = NewName();
        EnterTitle(title);
        // m_row stays as it is: with two notes the draft sits in row 2, and the note pushed back
        // gets index 2 while the placeholder moves to 3.
        if (IsOnPlaceholder())
            Notes().push_back({title, std::exchange(m_untitled, {})});
        else
            Notes()[m_row].title = title;
    }

    /// With an untitled note, the user tries to leave, is stopped, and names it.
    void GetReadyToLeave()
    {
        if (m_untitled.empty())
            return;
        ExpectMessageBox(kNoTitle);
        // The refused exit leaves partition and row alone, so the model changes through the naming
        // that follows and nothing else.
        Below(2) ? Close() : ClickTab(Below(m_model.size()));
        NameCurrentNote();
    }

    void Edit()
    {
        const std::string text = SomeText();
        // Of 20 draws, 2 clear the note, 4 append, 3 type, 3 format, 1 inserts a link and 7 insert
        // text.
        const int kind = Below(20);
        if (kind < 2)
        {
            SetWindowTextA(Body(), "");
            CurrentText().clear();
        }
        else if (kind < 6)
        {
            EXPECT_EQ(Append(text), 1);
            // Appending starts a new line even in an empty note, so "buy " gives "\nbuy ".
            CurrentText() += '\n' + text;
        }
        else if (kind < 9)
        {
            // Key by key, so that a code and its blank become a link.
            const std::string typed = Below(2) ? " 600519 x" : "a1 ";
            Type(typed);
            CurrentText() += typed;
        }
        else if (kind < 12)
            Format();
        else if (kind < 13)
            InsertLink();
        else
        {
            Insert(text);
            CurrentText() += text;
        }
    }

    /// Changes the look of some text, which changes no character of it.
    void Format()
    {
        constexpr int kCommands[] = {ID_NOTE_BOLD,       ID_NOTE_ITALIC,       ID_NOTE_UNDERLINE,
                                     ID_NOTE_ALIGN_LEFT, ID_NOTE_ALIGN_CENTER, ID_NOTE_ALIGN_RIGHT};
        const int length = GetWindowTextLengthA(Body());
        const int start = Below(length + 1);
        SendMessageA(Body(), EM_SETSEL, start, start + Below(length - start + 1));
        // Eight choices: 0 to 5 are the commands, 6 picks a size and 7 a typeface.
        const int choice = Below(std::size(kCommands) + 2);
        if (choice == std::ssize(kCommands))
            SelectItem(notepad, IDC_NOTE_SIZE, Below(11));
        else if (choice > std::ssize(kCommands))
            SelectItem(notepad, IDC_NOTE_FACE, Below(18));
        else
            SendCommand(notepad, kCommands[choice]);
    }

    void InsertLink()
    {
        const std::string link = "http://example.com/" + std::to_string(++m_names);
        SendMessageA(Body(), EM_SETSEL, INT_MAX, INT_MAX);
        ExpectDialog("请输入URL地址", [&](HWND dialog) {
            SetText(dialog, IDC_NOTE_LINK_TEXT, link);
            ClickButton(dialog, IDOK);
        });
        SendCommand(notepad, ID_NOTE_INSERT_LINK);
        CurrentText() += link;
    }

    void ChooseTitle()
    {
        GetReadyToLeave();
        const bool rename = Below(4) == 0;
        // Drawn after GetReadyToLeave, which may have added a note. The extra 1 lets the
        // placeholder be chosen.
        m_row = Below(Notes().size() + 1);
        ClickRow(Titles(), m_row, rename ? NM_DBLCLK : NM_CLICK);
        // A double click on the placeholder names an empty note at once. A single click there
        // opens the label too, and it has to be cancelled to leave the row untitled.
        if (rename)
            NameCurrentNote();
        else if (IsOnPlaceholder())
            CancelNaming();
    }

    void ChooseTab()
    {
        GetReadyToLeave();
        LeavePartition();
        EnterPartition(Below(m_model.size()));
        ClickTab(m_partition);
    }

    void ManagePartitions(HWND manager)
    {
        constexpr std::size_t kMostPartitions = 6;
        const std::string name = NewName();
        // Taken before any change: an added partition gets index count, and after a deletion the
        // last index is count - 2. Deleting index 3 of 4 therefore moves on to min(3, 2) = 2.
        const int count = static_cast<int>(m_model.size());
        // An action whose condition fails, such as adding a seventh partition, falls through to
        // choosing another one.
        const int action = Below(5);
        if (action == 0 && m_model.size() < kMostPartitions)
        {
            NameBy(manager, IDC_MANAGER_PART_ADD, name);
            LeavePartition();
            m_model.push_back({name, {}});
            EnterPartition(count);
        }
        else if (action == 1)
        {
            NameBy(manager, IDC_MANAGER_PART_RENAME, name);
            m_model[m_partition].name = name;
        }
        else if (action == 2 && count > 2 && m_model[m_partition].name != "默认分区")
        {
            Confirm(manager, IDC_MANAGER_PART_DELETE);
            m_model.erase(m_model.begin() + m_partition);
            EnterPartition(std::min(m_partition, count - 2));
        }
        else if (action == 3)
            Move(manager, m_model, m_partition, IDC_MANAGER_PART_UP, IDC_MANAGER_PART_DOWN);
        else
        {
            LeavePartition();
            EnterPartition(Below(count));
            ClickRow(GetDlgItem(manager, IDC_MANAGER_PARTS), m_partition);
        }
    }

    void ManageNotes(HWND manager)
    {
        const std::string title = NewName();
        const int action = Below(5);
        // An empty partition gets a note whatever was drawn, so that Below() in the last branch
        // has a limit above 0.
        if (action == 0 || Notes().empty())
        {
            NameBy(manager, IDC_MANAGER_NOTE_ADD, title);
            m_row = Placeholder();
            Notes().push_back({title, ""});
        }
        else if (action == 1 && !IsOnPlaceholder())
        {
            NameBy(manager, IDC_MANAGER_NOTE_RENAME, title);
            Notes()[m_row].title = title;
        }
        else if (action == 2 && !IsOnPlaceholder())
        {
            Confirm(manager, IDC_MANAGER_NOTE_DELETE);
            Notes().erase(Notes().begin() + m_row);
            // Deleting row 2 of three notes selects min(2, 1) = 1. Deleting the sole note gives
            // max(-1, 0) = 0, the placeholder.
            m_row = std::max(std::min(m_row, Placeholder() - 1), 0);
        }
        else if (action == 3)
            Move(manager, Notes(), m_row, IDC_MANAGER_NOTE_UP, IDC_MANAGER_NOTE_DOWN);
        else
        {
            m_row = Below(Notes().size());
            ClickRow(GetDlgItem(manager, IDC_MANAGER_NOTES), m_row);
        }
    }

    template <class Entries>
    void Move(HWND manager, Entries& entries, int& current, int upButton, int downButton)
    {
        // The button is pressed even where the entry cannot move, and the model then stays
        // unchanged. With three entries, 1 to 2 swaps and current follows to 2, while 2 to 3 does
        // nothing. The placeholder row cannot move either, since its index equals the size.
        const int target = current + (Below(2) ? 1 : -1);
        ClickButton(manager, target < current ? upButton : downButton);
        if (target >= 0 && std::max(current, target) < std::ssize(entries))
            std::swap(entries[std::exchange(current, target)], entries[target]);
    }

    void UseManager()
    {
        GetReadyToLeave();
        Manage([&](HWND manager) {
            for (int step = 0; step < 4; ++step)
            {
                Below(2) ? ManagePartitions(manager) : ManageNotes(manager);
                // On the placeholder the line would begin an untitled note, and the manager's next
                // steps assume that there is none.
                if (!IsOnPlaceholder() && Below(4) == 0)
                {
                    Append("host");
                    CurrentText() += "\nhost";
                }
                ExpectWindowMatches();
            }
        });
    }

    /// Clicks a hit of a search that may be long out of date.
    void UseSearch()
    {
        GetReadyToLeave();
        // An earlier result window is used again while it exists, so its hits may name notes since
        // moved, renamed or deleted.
        if (!IsWindow(m_results))
        {
            Insert("mark");
            CurrentText() += "mark";
            // The mark guarantees a hit, but may itself have begun an untitled note, which would
            // stop the search.
            GetReadyToLeave();
            m_results = Search("mark");
        }
        const auto hits = RowsOf(m_results);
        const int hit = Below(hits.size());
        const auto partition = std::ranges::find(m_model, hits[hit][1], &PlainPartition::name);
        // A hit holds partition and title in columns 1 and 2. Both must still exist by name, or
        // the notepad reports the note as gone and stays where it is.
        if (partition != m_model.end() && std::ranges::count(partition->notes, hits[hit][2], &PlainNote::title))
        {
            LeavePartition();
            m_partition = static_cast<int>(partition - m_model.begin());
            m_row = static_cast<int>(std::ranges::find(Notes(), hits[hit][2], &PlainNote::title) - Notes().begin());
        }
        else
            ExpectMessageBox("已不存在");
        ClickRow(m_results, hit);
    }

    void RestartAndCompare()
    {
        Restart();
        // Windows may give an old handle value to a new window, so IsWindow() could not tell that
        // the results are gone.
        m_results = nullptr;
        // Compared before the notepad opens again, from the files alone. A draft is in no list and
        // so not part of this; the window check after reopening covers it.
        EXPECT_EQ(Stored(), m_model);
        Open();
    }

    void ExpectWindowMatches()
    {
        Names titles;
        for (const PlainNote& note : Notes())
            titles.push_back(note.title);
        titles.push_back("空标题");
        EXPECT_EQ(Rows(Titles()), titles);
        EXPECT_EQ(SelectedRow(Titles()), m_row);
        EXPECT_EQ(Text(), CurrentText());
    }

    void Step()
    {
        const int percent = Below(100);
        if (percent < 45)
            Edit();
        else if (percent < 68)
            ChooseTitle();
        else if (percent < 82)
            ChooseTab();
        else if (percent < 90)
            UseManager();
        else if (percent < 97)
            UseSearch();
        else
            RestartAndCompare();
        ExpectWindowMatches();
    }

private:
    std::mt19937 m_random{GetParam()};
    PlainStore m_model = Sample();
    // Keyed by name and not by index, so that it survives a change in the order of partitions.
    std::map<std::string, int> m_lastRows;
    std::string m_untitled;
    int m_partition = 0;
    int m_row = 0;
    int m_names = 0;
    HWND m_results = nullptr;
};

TEST_P(NoteWalk, LeavesEveryNoteEqualToTheModel)
{
    Seed();
    Open();
    // After a failure the model and the window no longer agree, so further steps would say nothing
    // new.
    for (int step = 0; step < 700 && !HasFailure(); ++step)
    {
        SCOPED_TRACE(step);
        Step();
    }
    RestartAndCompare();
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoteWalk, testing::Values(1u, 2u, 3u, 4u));
