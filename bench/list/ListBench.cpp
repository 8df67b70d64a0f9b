/*
 * Compares the extended list with a plain list view for filling and sorting 10,000 rows of 15
 * columns, and its repaint at 10,000 rows with that at 100. Both kinds of list show the same
 * texts, which the fixture formats once, before anything is timed. The preparation of each round
 * puts the lists back into a known state: ours is emptied or refilled, while the plain one is
 * created again.
 */
#include "list/XListCtrl.h"
#include "support/Bench.h"

namespace
{
constexpr int kRows = 10000;
constexpr int kColumns = 15;
constexpr int kSortColumn = 3;
constexpr int kRounds = 3;

/// Compares as an owner of a plain list view does: by reading both texts. The arguments are row indexes.
int CALLBACK CompareNumbers(LPARAM first, LPARAM second, LPARAM list)
{
    const auto valueAt = [list](LPARAM row) {
        char text[32];
        ListView_GetItemText(reinterpret_cast<HWND>(list), row, kSortColumn, text, sizeof text);
        return atof(text);
    };
    // Comparing doubles yields a partial ordering, which the next line turns into the -1, 0 or 1
    // that the list view expects.
    const auto order = valueAt(first) <=> valueAt(second);
    return (order > 0) - (order < 0);
}

class ListBench : public testing::Test
{
protected:
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | LVS_REPORT;

    ListBench()
    {
        InitCommonControls();
        // Gives scattered values from 0.00 to 1000.02: cell 1 holds 79.19, cell 13 holds 29.44.
        // They repeat only after 100,003 cells, and the sort column has no ties. The largest
        // product, about 1.19 billion, still fits an int, but twice the cells would not.
        for (int cell = 0; cell < kRows * kColumns; ++cell)
            texts.push_back(FormatText("%.2f", cell * 7919 % 100003 / 100.0));
        parent.SubclassWindow(window);
        Create(ours, 0);
    }

    void Create(CXListCtrl& list, int top)
    {
        list.Create(kStyle, {0, top, 1100, top + 300}, &parent, 1);
        list.SetOwner(window);
        for (int column = 0; column < kColumns; ++column)
            list.InsertColumn(column, "title", LVCFMT_CENTER, 60);
        // The header sorts by the kind set here; decimal order matches what CompareNumbers does
        // for the plain list. The column must exist first.
        list.GetHeaderCtrl()->SetColumnFormat(kSortColumn, SortKind::Decimal);
    }

    /// Not subclassed, and in a parent that is not.
    void CreatePlain()
    {
        // Emplacing destroys the parent of the round before, so a round does not build on its
        // list.
        plainParent.emplace(window, RECT{0, 300, 1100, 600});
        plain = CreateWindowA(WC_LISTVIEWA, "", kStyle, 0, 0, 1100, 300, *plainParent, nullptr, nullptr, nullptr);
        for (int column = 0; column < kColumns; ++column)
        {
            const LVCOLUMNA description{.mask = LVCF_WIDTH, .cx = 69};
            ListView_InsertColumn(plain, column, &description);
        }
    }

    // The cells lie row by row, so row 2, column 3 is entry 33. The cast is there because the list
    // view's structures take a non-const pointer even where they only read the text.
    char* TextAt(int row, int column) const { return const_cast<char*>(texts[row * kColumns + column].GetString()); }

    void Fill(CXListCtrl& list, int rows) const
    {
        // Redrawing is off while rows go in, as in FillPlain, so that neither side pays for a
        // repaint per cell. Rows are inserted from index 0, so the list has to be empty.
        list.SetRedraw(false);
        for (int row = 0; row < rows; ++row)
        {
            list.InsertItem(row, TextAt(row, 0), RGB(0, 0, 255), RGB(250, 250, 250));
            for (int column = 1; column < kColumns; ++column)
                list.SetItemTextColor(row, column, TextAt(row, column), RGB(0, 0, 255), RGB(250, 250, 250));
        }
        list.SetRedraw(true);
    }

    void FillPlain() const
    {
        SendMessageA(plain, WM_SETREDRAW, FALSE, 0);
        for (int row = 0; row < kRows; ++row)
        {
            const LVITEMA item{.mask = LVIF_TEXT, .iItem = row, .pszText = TextAt(row, 0)};
            ListView_InsertItem(plain, &item);
            for (int column = 1; column < kColumns; ++column)
                ListView_SetItemText(plain, row, column, TextAt(row, column));
        }
        SendMessageA(plain, WM_SETREDRAW, TRUE, 0);
    }

    // Comes first among the windows, so it is destroyed after the lists that live in it.
    test::TestWindow window{1100, 600};
    CWnd parent;
    CXListCtrl ours;
    std::optional<test::TestWindow> plainParent;
    HWND plain = nullptr;
    CStringArray texts;
};
} // namespace

TEST_F(ListBench, Fill)
{
    bench::Compare("fill 10,000 x 15 cells / plain list view", 2.0,
                   {[&] { Fill(ours, kRows); }, [&] { ours.DeleteAllItems(); }},
                   {[&] { FillPlain(); }, [&] { CreatePlain(); }}, kRounds);
}

TEST_F(ListBench, Sort)
{
    const auto refill = [&] {
        ours.DeleteAllItems();
        Fill(ours, kRows);
    };
    const auto refillPlain = [&] {
        CreatePlain();
        FillPlain();
    };
    // Both sides are refilled before every round, because the last one left its rows sorted and a
    // sorted list is a different task.
    bench::Compare("sort 10,000 rows / plain list view", 2.0,
                   {[&] { ours.GetHeaderCtrl()->SortByColumn(kSortColumn, SortDirection::Ascending); }, refill},
                   {[&] { ListView_SortItemsEx(plain, CompareNumbers, plain); }, refillPlain}, kRounds);
}

TEST_F(ListBench, Repaint)
{
    CXListCtrl few;
    Create(few, 300);
    Fill(ours, kRows);
    Fill(few, 100);
    // Both lists are equally high and scrolled to their middle, so they paint about the same
    // number of rows. What differs is the number of rows they hold.
    ours.EnsureVisible(kRows / 2);
    few.EnsureVisible(50);
    test::Pump();
    bench::Compare(
        "repaint at 10,000 rows / at 100 rows", 1.5, [&] { test::Repaint(ours); }, [&] { test::Repaint(few); });
}
