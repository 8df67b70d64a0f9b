#pragma once

#include "qvnrun/Exports.h"

#include <memory>
#include <string>
#include <type_traits>

namespace qvnhost
{

/// QvnRun.dll, loaded for the life of the object. Each export is a member of its name: `library.QVN_Uninit()`.
class Library
{
public:
    /// Throws std::runtime_error when the file cannot be loaded or lacks an export.
    explicit Library(const std::string& path = "QvnRun.dll");

    HMODULE Module() const { return m_module.get(); }

    decltype(&::QVN_GetSubJsonStr) QVN_GetSubJsonStr = nullptr;
    decltype(&::QVN_INFDelete) QVN_INFDelete = nullptr;
    decltype(&::QVN_INFGetCfg) QVN_INFGetCfg = nullptr;
    decltype(&::QVN_INFPutFile) QVN_INFPutFile = nullptr;
    decltype(&::QVN_INFShowHide) QVN_INFShowHide = nullptr;
    decltype(&::QVN_Init) QVN_Init = nullptr;
    decltype(&::QVN_MainFrameClosed) QVN_MainFrameClosed = nullptr;
    decltype(&::QVN_MainFrameCreated) QVN_MainFrameCreated = nullptr;
    decltype(&::QVN_Option) QVN_Option = nullptr;
    decltype(&::QVN_ProcessMsg) QVN_ProcessMsg = nullptr;
    decltype(&::QVN_RegisterCallBack) QVN_RegisterCallBack = nullptr;
    decltype(&::QVN_RegisterCallBack2) QVN_RegisterCallBack2 = nullptr;
    decltype(&::QVN_SetScheme) QVN_SetScheme = nullptr;
    decltype(&::QVN_ShowGN) QVN_ShowGN = nullptr;
    decltype(&::QVN_TipCreate) QVN_TipCreate = nullptr;
    decltype(&::QVN_TipDelete) QVN_TipDelete = nullptr;
    decltype(&::QVN_TipShow) QVN_TipShow = nullptr;
    decltype(&::QVN_TransferURL) QVN_TransferURL = nullptr;
    decltype(&::QVN_Uninit) QVN_Uninit = nullptr;
    decltype(&::QvnRun_CreateUnit) QvnRun_CreateUnit = nullptr;
    decltype(&::QvnRun_CreateUnit2) QvnRun_CreateUnit2 = nullptr;
    decltype(&::QvnRun_ProcessMsg) QvnRun_ProcessMsg = nullptr;

private:
    std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> m_module;
};

} // namespace qvnhost
