#include "support/DllTest.h"
#include "support/Support.h"

#include <chrono>
#include <climits>

namespace
{
class Registry : public test::DllTest
{
protected:
    int Create(UnitType type, HWND pane) { return dll->QvnRun_CreateUnit(type, pane, nullptr, 1, 2, kKeyPrefix); }
};

TEST_F(Registry, APaneKeepsItsUnitUntilThatsWindowIsGone)
{
    const HWND pane = NewPane();
    ASSERT_EQ(Create(UnitType::Regression, pane), 1);
    const std::vector<HWND> first = test::Children(pane);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Create(UnitType::Seasonal, pane), 1);
    EXPECT_EQ(test::Children(pane), first);

    DestroyWindow(first[0]);
    EXPECT_EQ(Create(UnitType::Seasonal, pane), 1);
    EXPECT_EQ(test::Children(pane).size(), 1u);

    dll->QvnRun_ProcessMsg(pane, WM_DESTROY, 0, 0);
    EXPECT_TRUE(test::Children(pane).empty());
    dll->QvnRun_ProcessMsg(pane, WM_UNIT_CLEARDATA, 0, 0);
    EXPECT_EQ(Create(static_cast<UnitType>(-5), pane), 1);
}

TEST_F(Registry, AScaleChangeResizesEveryUnitInProportion)
{
    const HWND units[] = {CreateUnit(UnitType::Regression, 1, 1, {801, 500}),
                          CreateUnit(UnitType::Volatility, 1, 2, {801, 500})};
    host.services.SetDpi(144);
    dll->QvnRun_ProcessMsg(nullptr, WM_SCALE_CHANGED, MAKEWPARAM(144, 96), 0);
    for (const HWND unit : units)
    {
        const RECT rect = test::RectIn(unit, GetParent(unit));
        EXPECT_THAT((std::vector{rect.left, rect.top, rect.right, rect.bottom}), testing::ElementsAre(0, 0, 1202, 750));
    }
}

TEST_F(Registry, OnlyTheCounterClockwiseUnitReadsADataBlock)
{
    // None of these addresses holds a block, and most hold nothing: a unit that read one would fault, which ends the
    // test. The others are not to change at all.
    const WPARAM notBlocks[] = {0, 1, 16, 0x10000, ~WPARAM{0} - 15};
    const WPARAM positions[] = {0, 16, ~WPARAM{0}, INT_MAX};
    for (const UnitType type : {UnitType::Correlation, UnitType::Regression, UnitType::Volatility, UnitType::TermCurve,
                                UnitType::Seasonal, UnitType::OptionVolatility})
    {
        const HWND unit = CreateUnit(type, 1, static_cast<long>(type));
        test::PumpFor(std::chrono::milliseconds(300));
        const test::Image before = test::Capture(unit);
        const HWND pane = GetParent(unit);
        for (const WPARAM address : notBlocks)
            dll->QvnRun_ProcessMsg(pane, WM_UNIT_SETDATA, address, 0);
        for (const WPARAM position : positions)
            dll->QvnRun_ProcessMsg(pane, WM_UNIT_SETPOS, position, 0);
        dll->QvnRun_ProcessMsg(pane, WM_UNIT_CLEARDATA, 0, 0);
        test::Pump();
        EXPECT_EQ(test::Capture(unit), before) << static_cast<int>(type);
        EXPECT_EQ(test::Children(pane), std::vector{unit}) << static_cast<int>(type);
    }
}

TEST_F(Registry, NullArgumentsGiveOrdinaryResults)
{
    EXPECT_EQ(Create(UnitType::Regression, nullptr), 0);
    EXPECT_EQ(dll->QvnRun_CreateUnit2(UnitType::Regression, NewPane(), nullptr, 1, 2, "", nullptr, nullptr, nullptr),
              0);

    const char* noCodes[] = {nullptr, nullptr};
    const std::uint16_t markets[] = {0, 0};
    for (const UnitType type : {UnitType::Regression, UnitType::Correlation})
        EXPECT_EQ(dll->QvnRun_CreateUnit2(type, NewPane(), nullptr, 1, 2, nullptr, nullptr, noCodes, markets), 1);

    const HWND pane = NewPane();
    EXPECT_EQ(dll->QvnRun_CreateUnit(UnitType::CounterClockwise, pane, nullptr, 1, 2, nullptr), 1);
    dll->QvnRun_ProcessMsg(pane, WM_UNIT_SETDATA, 0, 0);
    dll->QVN_SetScheme(nullptr, nullptr);
    for (const ShowGNType type :
         {ShowGNType::AssistantAnswer, ShowGNType::NotepadAppend, ShowGNType::OptionModel, static_cast<ShowGNType>(99)})
        EXPECT_EQ(dll->QVN_ShowGN(type, nullptr, 100, nullptr, nullptr, 0), 0);
    EXPECT_EQ(dll->QVN_Init(nullptr, nullptr, nullptr), 1);
}

TEST_F(Registry, InitMakesTheNotesFolderWhereItsPathFits)
{
    EXPECT_TRUE(test::Exists(folders.user + "note"));
    const std::string tooLong = folders.user + std::string(300, 'x') + "\\";
    EXPECT_EQ(dll->QVN_Init(folders.home.c_str(), tooLong.c_str(), ""), 1);
    test::ExpectMessageBox("无法打开记事本");
    EXPECT_EQ(ShowTool(ShowGNType::Notepad), 0);

    // Settings that cannot be kept leave the windows at their defaults.
    const HWND unit = CreateUnit(UnitType::Volatility);
    test::Repaint(unit);
    DestroyWindow(GetParent(unit));
    EXPECT_EQ(dll->QVN_INFPutFile(0, 1, "标题", nullptr, 0, 1), 1);
    EXPECT_GE(dll->QVN_INFGetCfg(0, InfCfgItem::Trans), 55);
}

TEST_F(Registry, UnloadingWithLiveUnitsLeavesNothingThatCallsTheLibrary)
{
    test::TestWindow pane(frame, {0, 0, 900, 600});
    ASSERT_EQ(Create(UnitType::Regression, pane), 1);
    test::Repaint(pane);
    Unload();
    EXPECT_EQ(GetModuleHandleA("QvnRun.dll"), nullptr);
    EXPECT_TRUE(test::Children(pane).empty());
    test::PressKey(pane, VK_LEFT);
}
} // namespace
