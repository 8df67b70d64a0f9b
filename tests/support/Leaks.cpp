#include "support/Leaks.h"

#include "support/WindowSearch.h"

#include <windows.h>
#include <winternl.h>

#include <vector>

namespace test
{
namespace
{

/// Wine's table of the process's GDI handles.
constexpr size_t kGdiTableOffsetInPeb = 0xF8;
constexpr size_t kGdiEntryCount = 65536;
constexpr size_t kGdiEntrySize = 24;
constexpr size_t kGdiEntryTypeOffset = 14;

bool RunsUnderWine()
{
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

size_t BytesInUse(HANDLE heap)
{
    size_t bytes = 0;
    PROCESS_HEAP_ENTRY entry{};
    HeapLock(heap);
    while (HeapWalk(heap, &entry))
    {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            bytes += entry.cbData;
    }
    HeapUnlock(heap);
    return bytes;
}

} // namespace

int GdiObjectCount()
{
    if (!RunsUnderWine())
        return static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));

    PROCESS_BASIC_INFORMATION process{};
    NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr);
    const auto* peb = reinterpret_cast<const BYTE*>(process.PebBaseAddress);
    const BYTE* table = *reinterpret_cast<const BYTE* const*>(peb + kGdiTableOffsetInPeb);
    int count = 0;
    for (size_t i = 0; i < kGdiEntryCount; ++i)
        count += table[i * kGdiEntrySize + kGdiEntryTypeOffset] != 0;
    return count;
}

int WindowCount()
{
    size_t count = 0;
    for (const HWND window : TopLevelWindows())
        count += 1 + Descendants(window).size();
    for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr));)
        count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    return static_cast<int>(count);
}

size_t HeapBytesInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    size_t bytes = 0;
    for (const HANDLE heap : heaps)
        bytes += BytesInUse(heap);
    return bytes;
}

} // namespace test
