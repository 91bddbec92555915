#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the kernel knows about a running process, read from /proc. Every
// figure is read from outside: the benchmark never asks the program itself.

// Peak and current resident memory of the whole process, in KiB
// (VmHWM and VmRSS of /proc/PID/status).
struct MemoryUse {
    std::int64_t peakKib = 0;
    std::int64_t residentKib = 0;
};

std::optional<MemoryUse> readMemoryUse(pid_t pid);

// One thread's counters; the context switches are per thread in the kernel,
// so a process's wake-ups are the sum over /proc/PID/task/*.
struct ThreadCounters {
    pid_t tid = 0;
    std::string name;
    std::int64_t runNs = 0; // time on a CPU (schedstat), nanoseconds
    std::int64_t voluntarySwitches = 0;
    std::int64_t involuntarySwitches = 0;
};

struct ProcessCounters {
    // utime + stime of the whole process (threads that have exited
    // included), in clock ticks of sysconf(_SC_CLK_TCK).
    std::int64_t cpuTicks = 0;
    std::vector<ThreadCounters> threads;

    std::int64_t runNs() const { return total(&ThreadCounters::runNs); }
    std::int64_t voluntarySwitches() const { return total(&ThreadCounters::voluntarySwitches); }
    std::int64_t involuntarySwitches() const { return total(&ThreadCounters::involuntarySwitches); }

private:
    // The sum of one counter over every thread.
    std::int64_t total(std::int64_t ThreadCounters::*field) const;
};

std::optional<ProcessCounters> readProcessCounters(pid_t pid);

// The change from `before` to `after`. Threads are matched by id; a thread
// born in between counts from zero, one that ended in between is lost (the
// kernel keeps no per-thread totals for it).
ProcessCounters difference(const ProcessCounters& before, const ProcessCounters& after);
