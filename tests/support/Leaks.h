/// Counts of what the process holds. Caches fill on first use, so do the thing once before taking the first count.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace test
{

/// Live pens, brushes, fonts, bitmaps, regions and DCs. (GetGuiResources always answers 0 under Wine.)
int GdiObjectCount();

/// The live GDI objects by their GetObjectType kind (OBJ_BITMAP, OBJ_FONT, ...; 0 for those of Wine's own kinds), to
/// tell which kind a leak is of. Empty but under Wine.
std::map<int, int> GdiObjectsByKind();

/// This thread's windows: top-level, child and message-only.
int WindowCount();

/// The same windows by their class, to tell which a leak is of.
std::map<std::string, int> WindowsByClass();

/// The bytes allocated from all heaps, which `new` and `malloc` of every module use.
std::size_t HeapBytesInUse();

/// Whether the system could commit that many bytes at once, so that an allocation of them might not fail.
bool CouldCommit(unsigned long long bytes);

} // namespace test
