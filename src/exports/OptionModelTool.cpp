/*
 * Holds the single option-model dialog, which each valid request replaces and scheme changes reach
 * while it exists.
 */
#include "OptionModelTool.h"

#include "HostBridge.h"
#include "OptionModelDlg.h"
#include "options_ids.h"

namespace
{
WindowPtr<CTE_3DShareModeDlg> g_optionDlg;
}

void ShowOptionModel(const ToolRequest& request)
{
    auto* const block = static_cast<OptionDlgRequest*>(request.data);
    // The size is checked before any field is read, so a short block is ignored.
    if (!block || request.len < int{sizeof *block} || !block->parent)
        return;
    // Ends the code within its field, at the cost of its last byte; this writes into the host's
    // own block.
    block->code[sizeof block->code - 1] = '\0';

    DestroyOptionModel();
    g_optionDlg = MakeWindow<CTE_3DShareModeDlg>();
    CTE_3DShareModeDlg& dialog = *g_optionDlg;
    const WindowInUse inUse(dialog);
    if (!dialog.Create(IDD_OPTION_MODEL, host::WindowOf(block->parent)))
        return;
    dialog.SetInstrument(static_cast<std::int16_t>(block->market), block->code);
    dialog.ShowWindow(SW_SHOW);
}

void ApplySchemeToOptionModel(const CMyEnv& scheme)
{
    if (g_optionDlg)
        g_optionDlg->ApplyScheme(&scheme);
}

void DestroyOptionModel()
{
    g_optionDlg.reset();
}
