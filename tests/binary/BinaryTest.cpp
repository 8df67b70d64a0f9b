/// What the loader sees of the two DLLs.
#include "support/Files.h"
#include "support/PeImage.h"

#include <gmock/gmock.h>

#include <map>

namespace
{

using test::At;
using test::Directory;

std::map<DWORD, std::string> ExportsByOrdinal(HMODULE module)
{
    const auto* table = Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    EXPECT_EQ(table->NumberOfFunctions, table->NumberOfNames) << "An export has no name";
    std::map<DWORD, std::string> exports;
    for (DWORD i = 0; i < table->NumberOfNames; ++i)
    {
        const DWORD ordinal = table->Base + At<WORD>(module, table->AddressOfNameOrdinals)[i];
        exports[ordinal] = At<char>(module, At<DWORD>(module, table->AddressOfNames)[i]);
    }
    return exports;
}

TEST(Binary, ExportsExactlyTheContractWithItsOrdinals)
{
    const std::map<DWORD, std::string> expected = {
        {1, "QVN_GetSubJsonStr"},   {2, "QVN_INFDelete"},         {3, "QVN_INFGetCfg"},
        {4, "QVN_INFPutFile"},      {5, "QVN_INFShowHide"},       {6, "QVN_Init"},
        {7, "QVN_MainFrameClosed"}, {8, "QVN_MainFrameCreated"},  {9, "QVN_Option"},
        {10, "QVN_ProcessMsg"},     {11, "QVN_RegisterCallBack"}, {12, "QVN_RegisterCallBack2"},
        {13, "QVN_SetScheme"},      {14, "QVN_ShowGN"},           {15, "QVN_TipCreate"},
        {16, "QVN_TipDelete"},      {17, "QVN_TipShow"},          {18, "QVN_TransferURL"},
        {19, "QVN_Uninit"},         {20, "QvnRun_CreateUnit"},    {21, "QvnRun_CreateUnit2"},
        {22, "QvnRun_ProcessMsg"},
    };
    const HMODULE module = LoadLibraryA("QvnRun.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ExportsByOrdinal(module), expected);
}

TEST(Binary, ImportsOnlyFromWindowsAndTheHelperLibrary)
{
    char system[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    for (const char* file : {"QvnRun.dll", "Nexil64.dll"})
    {
        const HMODULE module = LoadLibraryA(file);
        ASSERT_NE(module, nullptr) << file;
        const auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
        for (; import->Name != 0; ++import)
        {
            const std::string name = At<char>(module, import->Name);
            EXPECT_TRUE(name == "Nexil64.dll" || test::Exists(system + ("\\" + name))) << file << " imports " << name;
        }
    }
}

} // namespace
