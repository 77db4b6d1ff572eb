// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/helper_thread.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

cpu_set_t ownCores()
{
    cpu_set_t cores;
    EXPECT_EQ(pthread_getaffinity_np(pthread_self(), sizeof cores, &cores), 0);
    return cores;
}

// Where a helper begins and which cores it may use once begun.
struct Begun {
    int core = -1;
    cpu_set_t cores{};
};

// Starts a helper and stays busy until it has begun, as the main thread does while it builds a
// window.
Begun beginHelperWhileBusy()
{
    std::atomic<bool> begun{false};
    Begun where;
    platform::HelperThread helper([&] {
        pthread_getaffinity_np(pthread_self(), sizeof where.cores, &where.cores);
        where.core = sched_getcpu();
        begun = true;
    });
    EXPECT_TRUE(helper.started());
    while (helper.started() && !begun) {
    }
    return where;
}

// A helper begins on another core than its busy starter's, not after the starter's time slice on
// the starter's own core (where the kernel would put it); once begun it may use every core its
// starter may. Each starter has slept a moment first, as the main thread does between its waits for
// the X server: the kernel then keeps a new thread on the starter's core. Several helpers, as one
// may land elsewhere by chance.
TEST(HelperThreadTest, BeginsOnAnotherCoreWhileItsStarterIsBusyAndMayThenMoveAnywhere)
{
    const cpu_set_t cores = ownCores();
    if (CPU_COUNT(&cores) < 2)
        GTEST_SKIP() << "one core only";
    for (int round = 0; round < 10; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const int starterCore = sched_getcpu();
        const Begun helper = beginHelperWhileBusy();
        EXPECT_NE(helper.core, starterCore) << round;
        EXPECT_TRUE(CPU_EQUAL(&helper.cores, &cores)) << round;
    }
}

TEST(HelperThreadTest, IsJoinedWhenDestroyed)
{
    std::atomic<bool> done{false};
    {
        platform::HelperThread helper([&] { done = true; });
    }
    EXPECT_TRUE(done);
}

} // namespace
