/*
 * Takes counts of GDI objects, windows and heap bytes, and tells whether a given commit would fit.
 * The functions read the live state anew and keep nothing between calls, so it is the caller who
 * compares two results. GDI objects are counted by GetGuiResources on Windows, but under Wine by
 * walking a handle table reached through the PEB. WindowCount sums WindowsByClass, so the two
 * agree on which windows they include.
 */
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
constexpr size_t kGdiEntryUniqueOffset = 12;
constexpr size_t kGdiEntryTypeOffset = 14;
constexpr int kGdiHandleUniqueShift = 16;

bool RunsUnderWine()
{
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

size_t BytesInUse(HANDLE heap)
{
    size_t bytes = 0;
    // The null lpData of a zeroed entry tells HeapWalk to begin with the first block.
    PROCESS_HEAP_ENTRY entry{};
    // Without the lock, another thread could allocate or free during the walk and upset it.
    HeapLock(heap);
    while (HeapWalk(heap, &entry))
    {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            bytes += entry.cbData;
    }
    HeapUnlock(heap);
    return bytes;
}

/// Calls `visit(entry, index)` for each entry of Wine's table that is in use.
template <typename Visit>
void ForEachGdiEntry(Visit visit)
{
    PROCESS_BASIC_INFORMATION process{};
    NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr);
    const auto* peb = reinterpret_cast<const BYTE*>(process.PebBaseAddress);
    const BYTE* table = *reinterpret_cast<const BYTE* const*>(peb + kGdiTableOffsetInPeb);
    for (size_t i = 0; i < kGdiEntryCount; ++i)
    {
        if (table[i * kGdiEntrySize + kGdiEntryTypeOffset] != 0)
            visit(table + i * kGdiEntrySize, i);
    }
}

} // namespace

int GdiObjectCount()
{
    if (!RunsUnderWine())
        return static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));

    int count = 0;
    ForEachGdiEntry([&count](const BYTE*, size_t) { ++count; });
    return count;
}

std::map<int, int> GdiObjectsByKind()
{
    std::map<int, int> kinds;
    if (!RunsUnderWine())
        return kinds;
    ForEachGdiEntry([&kinds](const BYTE* entry, size_t index) {
        const auto unique = *reinterpret_cast<const USHORT*>(entry + kGdiEntryUniqueOffset);
        // Rebuilds the handle from its slot, the index in the low 16 bits and the unique part
        // above: index 5 with unique 3 gives 0x30005.
        const auto handle = reinterpret_cast<HGDIOBJ>(index | (size_t{unique} << kGdiHandleUniqueShift));
        ++kinds[static_cast<int>(GetObjectType(handle))];
    });
    return kinds;
}

std::map<std::string, int> WindowsByClass()
{
    std::map<std::string, int> classes;
    for (const HWND window : TopLevelWindows())
    {
        ++classes[ClassOf(window)];
        for (const HWND child : Descendants(window))
            ++classes[ClassOf(child)];
    }
    // Message-only windows are not enumerated with ordinary top-level ones. Each search resumes
    // after the window found last, and other threads' windows turn up too, hence the check.
    for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr));)
    {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            ++classes[ClassOf(window)];
    }
    return classes;
}

int WindowCount()
{
    int count = 0;
    for (const auto& [name, windows] : WindowsByClass())
        count += windows;
    return count;
}

size_t HeapBytesInUse()
{
    // This buffer is itself allocated from a heap, so the sum includes it.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    size_t bytes = 0;
    for (const HANDLE heap : heaps)
        bytes += BytesInUse(heap);
    return bytes;
}

bool CouldCommit(unsigned long long bytes)
{
    MEMORYSTATUSEX memory{.dwLength = sizeof memory};
    // A failed query answers true. The figure compared is the commit limit, not what is left of
    // it.
    return !GlobalMemoryStatusEx(&memory) || memory.ullTotalPageFile >= bytes;
}

} // namespace test
