/// The library under a seeded monkey, and loaded and unloaded again and again in one process.
///
/// The short run here takes some seconds. A long one is run by hand, on a desktop of its own:
///
///     QVN_MONKEY_ACTIONS=100000 QVN_MONKEY_SEED=13 scripts/desktop scripts/lib/run-test 7200
///     build/checked/bin/monkey_tests.exe --gtest_filter='*RandomRun*'
///
/// QVN_MONKEY_SEED chooses the seed (the default is fixed), QVN_MONKEY_ACTIONS the number of actions,
/// QVN_MONKEY_TRACE=1 prints each action as it is done, to find the last one before a crash, and
/// QVN_MONKEY_ONLY="scale,create a unit" lets the monkey do only the actions named, to find which a fault needs.
#include "Monkey.h"

#include "support/Leaks.h"
#include "support/Pump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace
{

constexpr std::uint64_t kDefaultSeed = 20261229;
constexpr int kShortRun = 1500;
constexpr int kLoadCount = 50;

/// Above the level, what is known and not yet mended: each opening of the custom-instrument manager, the screener or
/// the file check leaves a few bitmaps behind that are made inside the system's list views, not by our own code, and
/// the screener's runs leave up to a megabyte of heap. Wine's own caches move the heap a little besides. A leak in
/// each paint, each action or each unit would still go far beyond.
constexpr int kGdiSlack = 32;
constexpr std::size_t kHeapSlack = 3 * 1024 * 1024;

std::uint64_t Setting(const char* name, std::uint64_t otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

struct Levels
{
    int gdiObjects;
    int windows;
    std::size_t heapBytes;
};

std::ostream& operator<<(std::ostream& out, const Levels& levels)
{
    return out << levels.gdiObjects << " GDI objects, " << levels.windows << " windows, " << levels.heapBytes
               << " heap bytes";
}

class Sturdiness : public test::DllTest
{
protected:
    void SetUp() override
    {
        host.services.Start();
        Load();
    }

    void TearDown() override { Unload(); }

    monkey::Terminal Terminal()
    {
        return {dll,
                host,
                frame,
                frameObject,
                folders,
                temp / "monkey\\",
                [this](test::Callbacks callbacks) { Load(callbacks); },
                [this] { Unload(); }};
    }

    /// Once what was closed has gone. The test's own logs are let go of first, since they grow with every call.
    Levels Measure()
    {
        test::PumpFor(std::chrono::milliseconds(100));
        host.dataLog = {};
        host.commandLog = {};
        host.serviceLog = {};
        frame.received = {};
        Levels levels{};
        levels.gdiObjects = test::GdiObjectCount();
        levels.windows = test::WindowCount();
        levels.heapBytes = test::HeapBytesInUse();
        return levels;
    }

    /// The heap only once the library is unloaded: while it is loaded, it may keep what it has read.
    static void ExpectBackToLevel(const Levels& before, const Levels& after, const char* when, bool heapToo = true)
    {
        EXPECT_LE(after.gdiObjects, before.gdiObjects + kGdiSlack) << when;
        EXPECT_LE(after.windows, before.windows) << when;
        if (heapToo)
        {
            EXPECT_LE(after.heapBytes, before.heapBytes + kHeapSlack) << when;
        }
        std::cout << when << ": before " << before << "\n" << when << ": after  " << after << std::endl;
    }
};

TEST_F(Sturdiness, ARandomRunLeavesNoWindowGdiObjectOrMemoryBehind)
{
    const std::uint64_t seed = Setting("QVN_MONKEY_SEED", kDefaultSeed);
    const int actions = static_cast<int>(Setting("QVN_MONKEY_ACTIONS", kShortRun));
    monkey::Monkey monkey(Terminal(), seed);

    // Every window once, so that the caches of Wine and of the library are full before the first count.
    monkey.Tour();
    Unload();
    const Levels unloaded = Measure();
    Load();
    monkey.Tour();
    const Levels loaded = Measure();

    const auto start = std::chrono::steady_clock::now();
    monkey.Run(actions);
    monkey.CloseEverything();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << actions << " actions of seed " << seed << " in " << seconds << " s" << std::endl;
    // The run may have left the host away.
    host.Connect(*dll);

    ExpectBackToLevel(loaded, Measure(), "with the library loaded", false);
    Unload();
    ExpectBackToLevel(unloaded, Measure(), "with the library unloaded");
}

TEST_F(Sturdiness, TheLibraryLoadsWorksAndUnloadsFiftyTimesInOneProcess)
{
    monkey::Monkey monkey(Terminal(), kDefaultSeed);
    std::optional<Levels> first;
    for (int i = 0; i < kLoadCount; ++i)
    {
        if (i > 0)
            Load();
        monkey.Tour();
        Unload();
        ASSERT_EQ(GetModuleHandleA("QvnRun.dll"), nullptr) << "The library stayed loaded, in round " << i;
        if (i == 1)
            first = Measure();
    }
    ExpectBackToLevel(*first, Measure(), "after fifty loads");
}

} // namespace
