#include "qvnrun/Exports.h"

int QVN_INFPutFile(int, std::uint64_t, const char*, const char*, int, int)
{
    return 0;
}
int QVN_INFShowHide(int, std::uint64_t, int)
{
    return 0;
}
int QVN_INFGetCfg(int, InfCfgItem)
{
    return 0;
}
int QVN_INFDelete(int)
{
    return 0;
}
int QVN_GetSubJsonStr(const char*, const char*, char*)
{
    return 0;
}
int QVN_TipCreate(TipBlock*)
{
    return 0;
}
int QVN_TipShow(int, char)
{
    return 0;
}
int QVN_TipDelete(int)
{
    return 0;
}
