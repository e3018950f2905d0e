// Running one piece of work on several threads at once, the calling thread among them: the one
// thread runner of the equity calculation and of the Python package's batch calls.
#pragma once

#include <cstddef>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "holdem/config.h"

namespace holdem {

// The most threads that threadsFor gives, whatever is asked.
inline constexpr unsigned kMostThreads = 256;

// The CPUs that the process may run on: those of its affinity set, fewer when a control group
// sets it a quota (rounded up, and read at the first call); at least 1.
HOLDEM_EQUITY_API unsigned usableCpus();

// The threads to start for `asked` threads (0 for usableCpus()) and work of `pieces` pieces that
// threads may share: at least 1, and at most `pieces` and kMostThreads.
HOLDEM_EQUITY_API unsigned threadsFor(unsigned asked, std::size_t pieces);

// Runs work(i) for every i from 0 to threads - 1 and returns once all have: work(0) on the calling
// thread, every other on a thread of its own where the system starts one, and on the calling
// thread after work(0) where it does not. Rethrows the first exception that any work(i) threw,
// once every thread started has ended; never ends the process.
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
    unsigned started = 1;
    try {
        others.reserve(threads);
        for (; started < threads; ++started) others.emplace_back(guarded, started);
    } catch (const std::system_error&) {
        // The system has no more threads to give: the calling thread takes what is left.
    } catch (const std::bad_alloc&) {
    }
    guarded(0);
    for (unsigned i = started; i < threads; ++i) guarded(i);
    for (std::thread& other : others) other.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace holdem
