// Tests of the thread runner: every piece once, failures carried to the caller, the threads a
// piece of work gets, and work that goes on when the system starts no more threads.
#include "holdem/equity/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <vector>

#include "holdem/equity/equity.h"

#if defined(__linux__)
#include <sched.h>

#include <thread>

#include "child_process.h"
#endif

namespace holdem {
namespace {

TEST(ThreadsTest, RunsEveryPieceOnce) {
    for (const unsigned threads : {1U, 2U, 7U, 64U}) {
        std::vector<std::atomic<int>> runs(threads);
        runOnThreads(threads, [&](unsigned i) { ++runs[i]; });
        for (unsigned i = 0; i < threads; ++i) EXPECT_EQ(runs[i], 1) << threads << ' ' << i;
    }
}

TEST(ThreadsTest, RethrowsAFailureOnceEveryPieceHasEnded) {
    std::atomic<int> ended{0};
    EXPECT_THROW(runOnThreads(8,
                              [&](unsigned i) {
                                  ++ended;
                                  if (i == 5) throw std::runtime_error("piece 5");
                              }),
                 std::runtime_error);
    EXPECT_EQ(ended, 8);
}

TEST(ThreadsTest, GivesWorkNoMoreThreadsThanItsPiecesOrTheMost) {
    constexpr std::size_t kMany = std::numeric_limits<std::size_t>::max();
    const struct {
        const char* name;
        unsigned asked;
        std::size_t pieces;
        unsigned threads;
    } cases[] = {
        {"as asked", 4, 100, 4},
        {"no more than the pieces", 4, 2, 2},
        {"one for no pieces", 3, 0, 1},
        {"no more than the most", 40'000, kMany, kMostThreads},
        {"every CPU for 0", 0, kMany, usableCpus()},
        {"every CPU, but no more than the pieces", 0, 1, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(threadsFor(c.asked, c.pieces), c.threads) << c.name;
}

#if defined(__linux__)

TEST(ThreadsTest, EveryCpuIsThoseOfTheAffinitySet) {
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    for (const int cpus : {1, 2}) {
        if (CPU_COUNT(&all) < cpus) continue;
        const int status = testing::statusOfChild([&] {
            cpu_set_t narrowed;
            CPU_ZERO(&narrowed);
            for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < cpus; ++cpu) {
                if (CPU_ISSET(cpu, &all)) {
                    CPU_SET(cpu, &narrowed);
                    ++kept;
                }
            }
            if (sched_setaffinity(0, sizeof narrowed, &narrowed) != 0) return 2;
            return usableCpus() == static_cast<unsigned>(cpus) &&
                           threadsFor(0, 1'000) == static_cast<unsigned>(cpus)
                       ? 0
                       : 1;
        });
        EXPECT_EQ(status, 0) << cpus;
    }
}

#if defined(__SANITIZE_ADDRESS__)

TEST(ThreadsTest, WorkGoesOnWhenTheSystemStartsNoMoreThreads) {
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
}

#else

// True when the system refuses a thread before 64 are held at once.
bool threadsRunOut() {
    std::atomic<bool> release{false};
    std::vector<std::thread> held;
    bool refused = false;
    try {
        for (int i = 0; i < 64; ++i)
            held.emplace_back([&] {
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
    } catch (const std::system_error&) {
        refused = true;
    }
    release = true;
    for (std::thread& thread : held) thread.join();
    return refused;
}

TEST(ThreadsTest, WorkGoesOnWhenTheSystemStartsNoMoreThreads) {
    // Exit 0: every piece ran once and the calculation gave a result or an exception; 1: it did
    // not; 2: the limit did not make the system refuse threads (as under an emulator).
    const int status = testing::statusOfChild([] {
        if (!testing::limitAddressSpace(24U << 20U) || !threadsRunOut()) return 2;
        std::vector<std::atomic<int>> runs(64);
        runOnThreads(64, [&](unsigned i) { ++runs[i]; });
        for (const auto& run : runs) {
            if (run != 1) return 1;
        }
        EquityOptions options;
        options.threads = 64;
        options.method = EquityMethod::Exact;
        try {
            const EquityResult result =
                calculateEquity({{{414, 114}}, {{413, 113}}}, {}, {}, options);
            return result.exact && result.showdowns == 1'712'304 ? 0 : 1;
        } catch (const std::exception&) {
            return 0;
        }
    });
    if (status == 2) GTEST_SKIP() << "the address-space limit did not stop threads from starting";
    EXPECT_EQ(status, 0);
}

#endif
#endif

}  // namespace
}  // namespace holdem
