#include "ListFixture.h"
#include "list/ListExport.h"
#include "list/ListPrint.h"

using namespace test;

namespace
{
class ListOutputTest : public ListTest
{
protected:
    std::string Exported(bool (*save)(const CXListCtrl&, const char*)) const
    {
        const std::string path = folder / "list.txt";
        EXPECT_TRUE(save(list, path.c_str()));
        return ReadBytes(path);
    }

    void AddNumberedRows(int count)
    {
        for (int row = 0; row < count; ++row)
            AddRows({{"row " + std::to_string(row), "名称", "12.50"}});
    }

    const TempFolder folder;
    Canvas paper{1130, 1130, RGB(128, 128, 128)};
    CDC dc{paper.Dc()};
};
} // namespace

TEST_F(ListOutputTest, TabTextKeepsEveryCellInsideItsFormula)
{
    EXPECT_EQ(Exported(SaveAsTabText), "");
    AddRows({{" 007 ", "", "\"&cmd&\""}, {"a\tb\r\nc"}});
    InsertSpanningRow(1, "skipped");
    InsertSpanningRow(0, "=1+1");
    EXPECT_EQ(Exported(SaveAsTabText), "=\"=1+1\"\r\n\r\n"
                                       "=\"代码\"\t=\"名称\"\t=\"数量\"\t\r\n"
                                       "=\"007\"\t\t=\"\"\"&cmd&\"\"\"\t\r\n"
                                       "=\"abc\"\t\t\t\r\n");
}

TEST_F(ListOutputTest, FixedTextPadsToTheWidestCell)
{
    EXPECT_EQ(Exported(SaveAsFixedText), "");
    AddRows({{"600000", "", "1"}});
    InsertSpanningRow(0, "持仓");
    EXPECT_EQ(Exported(SaveAsFixedText), std::string(103, '-') + "\r\n\r\n持仓\r\n\r\n"
                                                                 "代码          名称        数量        \r\n"
                                                                 "                                      \r\n"
                                                                 "600000                    1           \r\n");
}

TEST_F(ListOutputTest, AFailedWriteIsAFailureAndKeepsTheOldFile)
{
    AddNumberedRows(1);
    const std::string path = folder / "old.txt";
    WriteBytes(path, "old");
    {
        const auto diskFull = QVN_INTERCEPT(WriteFile, [](auto...) { return FALSE; });
        EXPECT_FALSE(SaveAsTabText(list, path.c_str()));
        EXPECT_FALSE(SaveAsFixedText(list, path.c_str()));
    }
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(ListOutputTest, PagesHoldEveryRowOnceAndAboveTheFooter)
{
    // With the heading, the subtitle and the titles, this fills two upright pages exactly.
    AddNumberedRows(95);
    const Texts expected = Column(0);
    InsertSpanningRow(40, "skipped");
    InsertSpanningRow(0, "heading");
    list.SetText1("subtitle");
    Pump();

    for (const auto& [landscape, pages] : {std::pair{true, 3}, {false, 2}})
    {
        ListPrintJob job{.list = &list, .mode = ListPrintJob::kModeWithSubtitle, .landscape = landscape};
        Texts printed;
        for (job.currentPage = 1; job.currentPage <= pages; ++job.currentPage)
        {
            TextRecorder recorder;
            PrintList(&dc, &job);
            const Painted page = recorder.Take();
            const auto footer = page.Find(FormatText("第 %d 页/共 %d 页", job.currentPage, pages).View());
            ASSERT_TRUE(footer);
            for (const char* once : {"查询", "heading", "subtitle", "代码"})
                EXPECT_EQ(page.Find(once).has_value(), job.currentPage == 1) << once;
            for (const PaintedText& text : page.items)
            {
                if (!text.text.starts_with("row") && text.text != "skipped")
                    continue;
                printed.push_back(text.text);
                EXPECT_LT(text.rect.bottom, footer->rect.top);
            }
            if (landscape && job.currentPage == 1)
                paper.Pixels().Save("list-page");
        }
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(job.rowCount, 98);
    }
}

TEST_F(ListOutputTest, APrintJobSendsEveryPageOrReportsItsFailure)
{
    AddNumberedRows(50);
    std::string calls;
    std::string_view failing;
    const auto step = [&](std::string_view name) {
        return [&, name](auto...) {
            calls += name;
            return name == failing ? 0 : 1;
        };
    };
    const auto startDoc = QVN_INTERCEPT(StartDocA, step("["));
    const auto startPage = QVN_INTERCEPT(StartPage, step("("));
    const auto endPage = QVN_INTERCEPT(EndPage, step(")"));
    const auto endDoc = QVN_INTERCEPT(EndDoc, step("]"));
    const auto abortDoc = QVN_INTERCEPT(AbortDoc, step("!"));

    const struct
    {
        const char *failing, *calls, *message;
    } cases[] = {{"", "[()()]", nullptr},
                 {"[", "[", "连接到打印机失败!请检查您的打印设置."},
                 {"(", "[(!", "打印失败!请检查您的打印设置.\r\n"},
                 {")", "[()!", "打印失败!"}};
    for (const auto& expected : cases)
    {
        calls.clear();
        failing = expected.failing;
        if (expected.message)
            ExpectMessageBox(expected.message);
        ListPrintJob job{.printDirectly = true, .list = &list};
        PrintList(&dc, &job);
        EXPECT_EQ(calls, expected.calls);
    }
}
