/*
 * Sends each tool request to the function that serves it, and turns the outcome into the host's
 * integer. Some tools run modally inside the call, others leave a window open that later messages
 * and the teardown reach.
 */
#include "ToolDispatcher.h"

#include "InstrumentTool.h"
#include "NotepadTool.h"
#include "OptionModelTool.h"
#include "PointFigureTool.h"
#include "assistant/Vop.h"
#include "filecheck/DlgCheckFile.h"
#include "screener/DlgSbXGQ.h"

int ShowTool(ShowGNType type, const ToolRequest& request)
{
    switch (type)
    {
    case ShowGNType::Assistant:
        return AskAssistant(request.Text(), request.kind, request.out, request.outLen);
    case ShowGNType::AssistantAnswer:
        return HandOutLastAnswer(request.out, request.outLen);
    case ShowGNType::Notepad:
        return ShowNotepad();
    case ShowGNType::NotepadAppend:
        return AppendToNotepad(request);
    case ShowGNType::PointFigure:
        // True reaches the host as 1, false as 0.
        return ShowPointFigure();
    case ShowGNType::CustomInstruments:
        return ShowInstrumentManager(request);
    case ShowGNType::Screener:
        // The call returns only after the dialog has closed, and the button that closed it is
        // ignored.
        CDlgSbXGQ().DoModal();
        return 1;
    case ShowGNType::FileCheck:
        CDlgCheckFile().DoModal();
        return 1;
    case ShowGNType::OptionModel:
        ShowOptionModel(request);
        // The host gets 0 here even when the dialog opened.
        return 0;
    }
    // Reached when the host's number matches no enumerator.
    return 0;
}

void ForwardToTool(ShowGNType tool, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (tool == ShowGNType::PointFigure)
        ForwardToPointFigure(message, wParam, lParam);
}

void DestroyToolWindows()
{
    DestroyNotepad();
    DestroyOptionModel();
    DestroyAssistant();
}
