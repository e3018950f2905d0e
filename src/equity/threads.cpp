// The CPUs that the process may run on, and the threads that a piece of work gets: the one place
// that asks the system.
#include "holdem/equity/threads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__linux__)
#include <sched.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace holdem {

namespace {

// The CPUs of the process's affinity set, or 0 where the system does not say.
unsigned affinityCpus() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#elif defined(_WIN32)
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0) {
        unsigned count = 0;
        for (; process != 0; process &= process - 1) ++count;
        return count;
    }
#endif
    return 0;
}

// The CPUs that the process's control group (version 2) grants it, rounded up, or 0 for none set.
unsigned quotaCpus() {
#if defined(__linux__)
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        if (line.rfind("0::", 0) != 0) continue;
        std::ifstream limit("/sys/fs/cgroup" + line.substr(3) + "/cpu.max");
        std::string quota;
        double period = 0;
        if (!(limit >> quota >> period) || period <= 0) return 0;
        char* end = nullptr;
        const double cpus = std::ceil(std::strtod(quota.c_str(), &end) / period);
        // "max" for no quota, or anything else that is not a number.
        if (end == quota.c_str() || !(cpus > 0)) return 0;
        return static_cast<unsigned>(std::min<double>(cpus, kMostThreads));
    }
#endif
    return 0;
}

}  // namespace

unsigned usableCpus() {
    unsigned cpus = affinityCpus();
    if (cpus == 0) cpus = std::thread::hardware_concurrency();
    // Read once: the quota is set from outside the process and is read from files, which would
    // cost a small calculation more than the calculation itself; the affinity is asked every time.
    static const unsigned quota = quotaCpus();
    if (quota != 0) cpus = cpus == 0 ? quota : std::min(cpus, quota);
    return std::max(1U, cpus);
}

unsigned threadsFor(unsigned asked, std::size_t pieces) {
    const std::size_t wanted = asked != 0 ? asked : usableCpus();
    return static_cast<unsigned>(
        std::max<std::size_t>(1, std::min({wanted, pieces, std::size_t{kMostThreads}})));
}

}  // namespace holdem
