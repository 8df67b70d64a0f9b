#include "support/Allocations.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace
{
// An empty range, until a test sets one.
std::atomic<std::size_t> g_from = SIZE_MAX;
std::atomic<std::size_t> g_to = 0;
std::atomic<int> g_refused = 0;
} // namespace

/// Replaces the runtime's, whose `operator delete` frees with `free` as this one allocates with `malloc`.
void* operator new(std::size_t size)
{
    if (size >= g_from.load(std::memory_order_relaxed) && size <= g_to.load(std::memory_order_relaxed))
    {
        ++g_refused;
        throw std::bad_alloc();
    }
    for (;;)
    {
        if (void* block = std::malloc(size != 0 ? size : 1))
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

namespace test
{

RefusedAllocations::RefusedAllocations(std::size_t from, std::size_t to)
{
    g_refused = 0;
    g_to = to;
    g_from = from;
}

RefusedAllocations::~RefusedAllocations()
{
    g_from = SIZE_MAX;
    g_to = 0;
}

int RefusedAllocations::Count() const
{
    return g_refused;
}

} // namespace test
