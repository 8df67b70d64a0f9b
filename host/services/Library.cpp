#include "services/Library.h"

#include <stdexcept>

namespace qvnhost
{
namespace
{

template <class Function>
void Resolve(HMODULE module, const char* name, Function*& function)
{
    function = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (!function)
        throw std::runtime_error(std::string("The library does not export ") + name);
}

} // namespace

Library::Library(const std::string& path) : m_module(LoadLibraryA(path.c_str()), &FreeLibrary)
{
    if (!m_module)
    {
        const DWORD error = GetLastError();
        throw std::runtime_error("Cannot load " + path + " (error " + std::to_string(error) + ")");
    }

#define RESOLVE(name) Resolve(Module(), #name, name)
    RESOLVE(QVN_GetSubJsonStr);
    RESOLVE(QVN_INFDelete);
    RESOLVE(QVN_INFGetCfg);
    RESOLVE(QVN_INFPutFile);
    RESOLVE(QVN_INFShowHide);
    RESOLVE(QVN_Init);
    RESOLVE(QVN_MainFrameClosed);
    RESOLVE(QVN_MainFrameCreated);
    RESOLVE(QVN_Option);
    RESOLVE(QVN_ProcessMsg);
    RESOLVE(QVN_RegisterCallBack);
    RESOLVE(QVN_RegisterCallBack2);
    RESOLVE(QVN_SetScheme);
    RESOLVE(QVN_ShowGN);
    RESOLVE(QVN_TipCreate);
    RESOLVE(QVN_TipDelete);
    RESOLVE(QVN_TipShow);
    RESOLVE(QVN_TransferURL);
    RESOLVE(QVN_Uninit);
    RESOLVE(QvnRun_CreateUnit);
    RESOLVE(QvnRun_CreateUnit2);
    RESOLVE(QvnRun_ProcessMsg);
#undef RESOLVE
}

} // namespace qvnhost
