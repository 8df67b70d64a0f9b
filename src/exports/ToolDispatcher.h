#pragma once

#include "framework/String.h"
#include "qvnrun/Exports.h"

/// The arguments of `QVN_ShowGN`, as unchecked as the host gave them.
struct ToolRequest
{
    void* data;
    int len;
    char* out;
    int* outLen;
    int kind;

    /// The first `len` bytes of `data`, up to a terminator if they hold one.
    CString Text() const { return CString::FromField(static_cast<const char*>(data), len > 0 ? len : 0); }
};

/// Answers the result of `QVN_ShowGN`.
int ShowTool(ShowGNType type, const ToolRequest& request);
void ForwardToTool(ShowGNType tool, UINT message, WPARAM wParam, LPARAM lParam);

/// Closes the notepad, which saves its note, then the option-model dialog and the assistant.
void DestroyToolWindows();
