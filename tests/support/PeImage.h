/// Reading the headers of a loaded module.
#pragma once

#include <windows.h>

namespace test
{

template <typename T>
T* At(HMODULE module, ULONGLONG offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

/// The table that an IMAGE_DIRECTORY_ENTRY_ constant names.
template <typename T>
const T* Directory(HMODULE module, int entry)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return At<T>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

} // namespace test
