/*
 * Limits a date picker at both ends with one message, the lower bound first.
 */
#include "nexil/Nexil.h"

#include <commctrl.h>

void RejustDateCtrlRange(HWND dateControl)
{
    const SYSTEMTIME range[] = {{.wYear = 1980, .wMonth = 1, .wDay = 1}, {.wYear = 2099, .wMonth = 12, .wDay = 31}};
    DateTime_SetRange(dateControl, GDTR_MIN | GDTR_MAX, range);
}
