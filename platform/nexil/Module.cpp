/*
 * Calls FreeRuntimeReserve when the DLL is unloaded while its process lives on.
 */
#include "framework/Module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding)
{
    if (reason == DLL_PROCESS_DETACH && !processIsEnding)
        framework::FreeRuntimeReserve();
    return TRUE;
}
