// Running a piece of a test in a child process that the test ends on every path: for limits that
// would stop the test's own process, such as its address space.
#pragma once

#if defined(__linux__)

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <string>
#include <thread>

namespace holdem::testing {

// Runs `child` in a child process and gives its exit status, or -1 when it was ended by a signal
// or did not end of itself within a minute, when it is killed.
template <typename Child>
int statusOfChild(Child child) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(60);
        _exit(child());
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The bytes of address space the process has taken, or 0 where the system does not say.
inline std::size_t addressSpace() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        std::size_t kilobytes = 0;
        if (field == "VmSize:" && status >> kilobytes) return kilobytes * 1024;
    }
    return 0;
}

// Lets the process take `more` bytes of address space beyond what it has; false when it cannot.
inline bool limitAddressSpace(std::size_t more) {
    const std::size_t taken = addressSpace();
    const rlimit limit{taken + more, taken + more};
    return taken != 0 && setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace holdem::testing

#endif
