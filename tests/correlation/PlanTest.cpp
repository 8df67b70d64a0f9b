/*
 * Drives the correlation unit's plans as a user would, through combos, buttons and dialogs, and
 * checks them by the painted captions and the ini file. Each plan has a section of its own, while
 * the number of plans, their names and the current one stand in the unit's section. Expected boxes
 * and dialogs are announced before the press that brings them up.
 */
#include "XgxUnitTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
class XgxPlans : public XgxUnitTest
{
protected:
    void SaveAs(const std::string& name)
    {
        test::ExpectDialog("设置方案名", [=](HWND dialog) {
            test::SetText(dialog, IDC_XGX_PLAN_NAME, name);
            test::ClickButton(dialog, IDOK);
        });
        Press(CXGXUnit::kSaveAsBtn);
    }

    std::string Caption(UINT id) const
    {
        test::Pump();
        return test::PaintedTexts(Control(id)).Strings().back();
    }
    // The qualified call passes over XgxUnitTest::Stored, which would look in the section of a
    // plan.
    std::string OfUnit(const char* key) const { return ChartUnitTest::Stored(key); }
};

TEST_F(XgxPlans, NothingIsWrittenBeforeTheFirstLoad)
{
    const HWND pane = NewPane();
    dll->QvnRun_CreateUnit(UnitType::Correlation, pane, nullptr, 1, 1, kKeyPrefix);
    DestroyWindow(pane);
    EXPECT_FALSE(test::Exists(IniPath()));
}

TEST_F(XgxPlans, AnEmptyDefaultPlanOpensWithTheBuiltInLists)
{
    Open({"A"}, {"B"});
    test::ExpectMessageBox("是否清空");
    Press(CXGXUnit::kClearBtn);
    EXPECT_THAT(Row(0), ElementsAre("添加品种", "....."));
    EXPECT_THAT(StoredList("X"), IsEmpty());
    Close();

    Open();
    Close();
    EXPECT_THAT(StoredList("X"), ElementsAre("999999", "399001", "899050", "399006", "000688", "880008"));
    EXPECT_THAT(StoredList("Y"), ElementsAre("600519", "002594", "920185", "300750", "688041", "612345"));
}

TEST_F(XgxPlans, TheToolbarFollowsTheCurrentPlan)
{
    Open({"A"}, {"B"});
    SaveAs("Banks");
    // Period item 2 is chosen while Banks is current and then saved as Metals, so plan item 2
    // brings back 月线 and the default plan keeps 日线.
    Choose(CXGXUnit::kPeriodCombo, 2);
    SaveAs("Metals");
    Choose(CXGXUnit::kPlanCombo, 0);
    EXPECT_EQ(Caption(CXGXUnit::kPeriodCombo), "日线");
    Choose(CXGXUnit::kPlanCombo, 2);
    EXPECT_EQ(Caption(CXGXUnit::kPeriodCombo), "月线");

    ChooseInMenu(Cell(1, 0), "删除列[NameA]");
    test::ExpectMessageBox("是否要覆盖方案[Banks]", IDCANCEL);
    // The name is matched without regard to case: BANKS asks about Banks, and Cancel leaves its
    // column A alone.
    SaveAs("BANKS");
    EXPECT_THAT(StoredList("X", "Banks"), ElementsAre("A"));
    test::ExpectMessageBox("是否要覆盖方案[Banks]");
    SaveAs("BANKS");
    EXPECT_THAT(StoredList("X", "Banks"), IsEmpty());
    EXPECT_EQ(Caption(CXGXUnit::kPlanCombo), "Banks");

    Restart();
    Open();
    EXPECT_EQ(Caption(CXGXUnit::kPlanCombo), "Banks");
    test::ExpectMessageBox("确定删除该方案吗");
    Press(CXGXUnit::kDeletePlanBtn);
    // Two plans remain, item 0 is current, and Metals has moved up from key 2 to key 1.
    EXPECT_EQ(OfUnit("pnum") + OfUnit("curPlan") + OfUnit("1"), "20Metals");
    // With A at 1 2 3 4 5 and B at 2 1 4 3 5, the products of the deviations add up to 8 and the
    // squares to 10 each: 8 / 10 = 0.8.
    EXPECT_THAT(Row(1), ElementsAre("NameB", "0.800"));

    test::ExpectMessageBox("确定删除该方案吗");
    test::ExpectMessageBox("默认方案无法删除");
    Press(CXGXUnit::kDeletePlanBtn);
}

TEST_F(XgxPlans, ANameIsRefusedUnlessItComesBackFromTheFile)
{
    Open({"A"}, {"B"});
    for (const std::string& name : Texts{"", "  ", "a]b", "\"a\"", std::string(128, 'x')})
    {
        test::ExpectMessageBox("方案名不能");
        SaveAs(name);
    }
    EXPECT_EQ(OfUnit("pnum"), test::kNoKey);

    SaveAs(" 乚=;%s "); // the second byte of the first character is a ']'
    Restart();
    Open();
    // The blanks at both ends are gone, and %s is plain text, not a format.
    EXPECT_EQ(Caption(CXGXUnit::kPlanCombo), "乚=;%s");
    EXPECT_THAT(Row(1), ElementsAre("NameB", "0.800"));
}

TEST_F(XgxPlans, StoredValuesAreBroughtIntoRangeAndLongCodesStayWhole)
{
    const std::string longCode(22, '7');
    Texts codes = Numbered(60);
    codes[0] = longCode;
    StoreList("X", codes);
    const std::pair<const char*, const char*> entries[] = {
        {"Xset0", "-1"}, {"Ynum", "-4"}, {"kind", "9"},     {"timeKind", "-2"}, {"eyear", "2024"},
        {"emonth", "3"}, {"eday", "1"},  {"syear", "2020"}, {"smonth", "13"},
    };
    // These come after StoreList, which has already written Xset0 as 1.
    for (const auto& [key, value] : entries)
        Store(key, value);
    for (const auto& [key, value] : {std::pair{"pnum", "2000000000"}, {"curPlan", "-7"}, {"0", "默认方案"}})
        test::WriteIni(IniPath(), kUnitSection, key, value);
    Open();
    // Month 13 makes the stored start unusable, so it is placed 365 days before 2024-03-01; 29
    // February lies between, hence the 2nd.
    EXPECT_THAT(Shown().Strings(), Contains("2023-03-02"));
    Close();

    EXPECT_THAT(StoredList("X"), SizeIs(50));
    EXPECT_THAT((Texts{Stored("X0"), Stored("Xset0"), Stored("Ynum"), Stored("kind"), Stored("timeKind")}),
                ElementsAre(longCode, "-1", "0", "2", "0"));
}
} // namespace
