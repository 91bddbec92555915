/*
 * Reads the CPU time, memory and context switches of a Linux process out of the text files under
 * /proc, and subtracts one reading from another. readProcessCounters() takes the process-wide
 * ticks first, then lists the thread ids and reads the files of those threads; a caller takes two
 * such readings around a span and hands them to difference(). Nothing is kept between calls, and a
 * process whose files cannot be opened gives an empty optional, not zeros.
 */
#include "ProcessStats.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

std::optional<std::string> readText(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    // Read to the end of the stream, since files in /proc report a size of 0 and cannot be read by
    // length.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The number after "key:" in a /proc status file, or -1 when it is absent.
std::int64_t statusField(const std::string& status, const std::string& key)
{
    std::istringstream lines(status);
    for (std::string line; std::getline(lines, line);) {
        // The key must start the line and end at the colon, so voluntary_ctxt_switches does not
        // match inside the nonvoluntary_ctxt_switches line. The size test comes first to keep
        // line[key.size()] within the line.
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0
            && line[key.size()] == ':')
            return std::strtoll(line.c_str() + key.size() + 1, nullptr, 10);
    }
    return -1;
}

std::string procDir(pid_t pid)
{
    return "/proc/" + std::to_string(pid);
}

std::optional<ThreadCounters> readThread(pid_t pid, pid_t tid)
{
    const std::string dir = procDir(pid) + "/task/" + std::to_string(tid);
    const auto status = readText(dir + "/status");
    const auto schedstat = readText(dir + "/schedstat");
    if (!status || !schedstat)
        return std::nullopt; // the thread ended while we looked
    ThreadCounters thread;
    thread.tid = tid;
    if (auto comm = readText(dir + "/comm")) {
        thread.name = *comm;
        while (!thread.name.empty() && thread.name.back() == '\n')
            thread.name.pop_back();
    }
    // The run time is the first number; strtoll stops at the blank, so "812345 6789 12" gives
    // 812345.
    thread.runNs = std::strtoll(schedstat->c_str(), nullptr, 10);
    thread.voluntarySwitches = statusField(*status, "voluntary_ctxt_switches");
    thread.involuntarySwitches = statusField(*status, "nonvoluntary_ctxt_switches");
    return thread;
}

std::vector<pid_t> threadIds(pid_t pid)
{
    std::vector<pid_t> ids;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir((procDir(pid) + "/task").c_str()), closedir);
    if (!dir)
        return ids;
    while (const dirent* entry = readdir(dir.get())) {
        // The entries "." and ".." parse as 0 and are dropped by the test below.
        const pid_t tid = static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10));
        if (tid > 0)
            ids.push_back(tid);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// utime + stime from /proc/PID/stat. The command name (field 2) may hold
// blanks and parentheses, so the fields are counted from its closing ')'.
std::optional<std::int64_t> readCpuTicks(pid_t pid)
{
    const auto stat = readText(procDir(pid) + "/stat");
    if (!stat)
        return std::nullopt;
    // Searched from the right: in "7 (a) b) S 1" the first ')' belongs to the name, and cutting
    // there would shift the field numbers.
    const auto close = stat->rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat->substr(close + 1));
    std::string field;
    std::int64_t utime = 0;
    std::int64_t stime = 0;
    // After the name: state is field 3, utime 14, stime 15.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::strtoll(field.c_str(), nullptr, 10);
        if (number == 15)
            stime = std::strtoll(field.c_str(), nullptr, 10);
    }
    return utime + stime;
}

} // namespace

std::optional<MemoryUse> readMemoryUse(pid_t pid)
{
    const auto status = readText(procDir(pid) + "/status");
    if (!status)
        return std::nullopt;
    // A line such as "VmHWM:    5120 kB" yields 5120: the parse skips the blanks and stops at the
    // unit.
    MemoryUse use{statusField(*status, "VmHWM"), statusField(*status, "VmRSS")};
    if (use.peakKib < 0)
        return std::nullopt; // a zombie has no memory left to report
    return use;
}

std::int64_t ProcessCounters::total(std::int64_t ThreadCounters::*field) const
{
    std::int64_t sum = 0;
    for (const auto& thread : threads)
        sum += thread.*field;
    return sum;
}

std::optional<ProcessCounters> readProcessCounters(pid_t pid)
{
    const auto ticks = readCpuTicks(pid);
    if (!ticks)
        return std::nullopt;
    ProcessCounters counters;
    counters.cpuTicks = *ticks;
    for (const pid_t tid : threadIds(pid)) {
        // A thread may end between the listing and this read; it is then left out and the rest
        // still count.
        if (auto thread = readThread(pid, tid))
            counters.threads.push_back(std::move(*thread));
    }
    return counters;
}

ProcessCounters difference(const ProcessCounters& before, const ProcessCounters& after)
{
    ProcessCounters change;
    // Taken from the process-wide totals, so the work of a thread that ended in between still
    // shows here though its own counters are gone.
    change.cpuTicks = after.cpuTicks - before.cpuTicks;
    // Copied by value, because the subtraction below works in place and `after` must stay as it
    // was: 900 ns before and 1500 after leave 600.
    for (ThreadCounters thread : after.threads) {
        const auto earlier = std::find_if(before.threads.begin(), before.threads.end(),
                                          [&](const ThreadCounters& t) { return t.tid == thread.tid; });
        if (earlier != before.threads.end()) {
            thread.runNs -= earlier->runNs;
            thread.voluntarySwitches -= earlier->voluntarySwitches;
            thread.involuntarySwitches -= earlier->involuntarySwitches;
        }
        change.threads.push_back(std::move(thread));
    }
    return change;
}
