/// Allocations that fail on purpose, for code that must survive a system that cannot commit what it asks for.
#pragma once

#include <cstddef>

namespace test
{

/// While it lives, the test program's `operator new` refuses every request of `from` to `to` bytes, both included,
/// with std::bad_alloc. The code of the rooms that the program links is refused, the library loaded from QvnRun.dll
/// is not: it has an allocator of its own. The refusal holds on every thread of the program; one at a time.
class RefusedAllocations
{
public:
    RefusedAllocations(std::size_t from, std::size_t to);
    ~RefusedAllocations();
    RefusedAllocations(const RefusedAllocations&) = delete;
    RefusedAllocations& operator=(const RefusedAllocations&) = delete;

    /// How many requests have been refused so far.
    int Count() const;
};

} // namespace test
