#include "support/DllTest.h"
#include "support/Support.h"

#include <cstring>

namespace
{
using Exports = test::DllTest;

TEST_F(Exports, ThePopupAndTipFamiliesAnswerNonsenseWithTheirOrdinaryFailure)
{
    for (const int slot : {-1, kInfSlotCount})
    {
        EXPECT_EQ(dll->QVN_INFPutFile(slot, 1, "标题", "missing.json", 0, 1), 0) << slot;
        EXPECT_EQ(dll->QVN_INFShowHide(slot, 0, 1), 0) << slot;
        EXPECT_EQ(dll->QVN_INFGetCfg(slot, InfCfgItem::Trans), 0) << slot;
        EXPECT_EQ(dll->QVN_INFDelete(slot), 0) << slot;
    }
    EXPECT_EQ(dll->QVN_INFShowHide(3, 0, 1), 0); // an empty slot
    EXPECT_EQ(dll->QVN_INFPutFile(3, 1, nullptr, nullptr, 0, 0), 1);
    EXPECT_EQ(dll->QVN_INFDelete(3), 1);

    char value[kSubJsonStrSize];
    std::memset(value, 'x', sizeof value);
    EXPECT_EQ(dll->QVN_GetSubJsonStr(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(dll->QVN_GetSubJsonStr("价格", nullptr, value), 0);
    EXPECT_EQ(dll->QVN_GetSubJsonStr("价格", "missing.json", value), 0);
    EXPECT_EQ(dll->QVN_GetSubJsonStr(nullptr, "missing.json", value), 0);
    EXPECT_EQ(value[0], 'x');

    EXPECT_EQ(dll->QVN_TipCreate(nullptr), -1);
    EXPECT_EQ(dll->QVN_TipShow(12345, 1), 0);
    EXPECT_EQ(dll->QVN_TipDelete(12345), 1);

    TipBlock unterminated{};
    std::memset(unterminated.text, 'x', sizeof unterminated.text);
    const int id = dll->QVN_TipCreate(&unterminated);
    EXPECT_EQ(dll->QVN_TipShow(id, 1), 1);
    EXPECT_EQ(dll->QVN_TipDelete(id), 1);
}

TEST_F(Exports, ResourcesComeFromTheLibrarysOwnModule)
{
    // The test program carries a copy of the resources, which would hide a look into the wrong module.
    std::vector<HMODULE> modules;
    const auto found = QVN_INTERCEPT(FindResourceA, [&](auto real, HMODULE module, LPCSTR name, LPCSTR type) {
        modules.push_back(module);
        return real(module, name, type);
    });
    const auto dialogs = QVN_INTERCEPT(CreateDialogParamA, [&](auto real, HINSTANCE module, LPCSTR name, HWND owner,
                                                               DLGPROC procedure, LPARAM parameter) {
        modules.push_back(module);
        return real(module, name, owner, procedure, parameter);
    });
    ASSERT_EQ(ShowTool(ShowGNType::Notepad), 1);
    ASSERT_GE(modules.size(), 2u);
    EXPECT_THAT(modules, testing::Each(GetModuleHandleA("QvnRun.dll")));
}

TEST_F(Exports, TheHostWideFamilyTakesNullsAndUnknownTools)
{
    dll->QVN_RegisterCallBack(nullptr, nullptr);
    dll->QVN_RegisterCallBack2(nullptr);
    dll->QVN_MainFrameCreated(nullptr);
    dll->QVN_SetScheme(nullptr, nullptr);
    for (const ShowGNType type : {ShowGNType::Assistant, ShowGNType::AssistantAnswer, ShowGNType::PointFigure,
                                  ShowGNType::NotepadAppend, static_cast<ShowGNType>(-1)})
        EXPECT_EQ(dll->QVN_ShowGN(type, nullptr, -1, nullptr, nullptr, 0), 0) << static_cast<int>(type);
    for (const ShowGNType tool : {ShowGNType::PointFigure, static_cast<ShowGNType>(3)})
        dll->QVN_ProcessMsg(tool, WM_KEYDOWN, VK_LEFT, 0);
    dll->QVN_Option();
    dll->QVN_TransferURL();
    dll->QVN_MainFrameClosed();
    dll->QVN_Uninit();
    dll->QVN_Uninit();

    // Nothing above left the library unable to carry on once the host is back.
    Restart();
    EXPECT_TRUE(IsWindowVisible(CreateUnit(UnitType::Volatility)));
}
} // namespace
