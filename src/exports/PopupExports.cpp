/*
 * Exposes the information windows, addressed by slot, and the tips, addressed by id. The calls go
 * to two shared registries, and the host's integer flags become booleans on the way.
 */
#include "Application.h"
#include "InfSlots.h"
#include "TipRegistry.h"
#include "WholeFile.h"

int QVN_INFPutFile(int slot, std::uint64_t ownerKey, const char* title, const char* path, int theme, int show)
{
    return RunExport([=] { return g_infDlgs.PutFile(slot, {ownerKey, title, path, theme, show != 0}); });
}

int QVN_INFShowHide(int slot, std::uint64_t, int show)
{
    return RunExport([=] { return g_infDlgs.ShowHide(slot, show != 0); });
}

int QVN_INFGetCfg(int slot, InfCfgItem item)
{
    return RunExport([=] { return g_infDlgs.GetCfg(slot, item); });
}

int QVN_INFDelete(int slot)
{
    return RunExport([=] { return g_infDlgs.Delete(slot); });
}

int QVN_GetSubJsonStr(const char* key, const char* path, char* dst)
{
    return RunExport([=] {
        if (!key || !path || !dst)
            return false;
        // A file that cannot be read is searched as an empty text.
        const std::optional<CString> value = LookUpInfoValue(ReadWholeFile(path).value_or(""), key);
        // `dst` needs room for `kSubJsonStrSize` bytes, and stays untouched when no value is
        // found.
        if (value)
            value->CopyToField(dst, kSubJsonStrSize);
        return value.has_value();
    });
}

int QVN_TipCreate(TipBlock* block)
{
    // A null block answers -1, while an exception on the way answers 0.
    return RunExport([=] { return block ? g_tipMap.Create(*block) : -1; });
}

int QVN_TipShow(int id, char show)
{
    return RunExport([=] { return g_tipMap.Show(id, show != 0); });
}

int QVN_TipDelete(int id)
{
    RunExport([=] { g_tipMap.Delete(id); });
    // The answer is 1 whether or not the id was known.
    return 1;
}
