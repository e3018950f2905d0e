// Running one piece of work on several threads at once, the calling thread among them.
#pragma once

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace holdem::equity {

// Runs work(i) for i from 0 to threads - 1, each on a thread of its own (0 on the calling one),
// and returns once all have; rethrows the first exception any of them threw.
template <typename Work>
void runOnThreads(unsigned threads, Work work) {
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto guarded = [&](unsigned i) {
        try {
            work(i);
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    for (unsigned i = 1; i < threads; ++i) others.emplace_back(guarded, i);
    guarded(0);
    for (std::thread& other : others) other.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace holdem::equity
