// Starts a program in the X server of $DISPLAY and measures it from outside:
// the time from exec to the first frame drawn into its main window (found
// by its title), its peak memory a moment later, and optionally what it
// costs while it sits idle. Prints one line of name=value figures on
// standard output; the program's own output goes to standard error.
//
//   startup_watch [--title TEXT] [--settle MS] [--timeout S] [--verbose]
//                 [--idle S [--click LEFT,TOP,WIDTH,HEIGHT]] -- PROGRAM [ARGS...]

#include "ProcessStats.h"
#include "WindowWatcher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

struct Options {
    std::string title = "ノベリオン";
    milliseconds settle{300};
    milliseconds timeout{30000};
    milliseconds idle{0};
    std::optional<std::array<int, 4>> clickTwips; // left, top, width, height
    bool verbose = false;
    std::vector<char*> program;
};

[[noreturn]] void usage(const char* message)
{
    std::fprintf(stderr,
                 "startup_watch: %s\nusage: startup_watch [--title TEXT] [--settle MS] [--timeout S] "
                 "[--verbose] [--idle S [--click L,T,W,H]] -- PROGRAM [ARGS...]\n",
                 message);
    std::exit(2);
}

Options parse(int argc, char** argv)
{
    Options options;
    int i = 1;
    auto value = [&]() -> const char* {
        if (i + 1 >= argc)
            usage("an option lacks its value");
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--title")
            options.title = value();
        else if (arg == "--settle")
            options.settle = milliseconds(std::atoi(value()));
        else if (arg == "--timeout")
            options.timeout = milliseconds(1000 * std::atoi(value()));
        else if (arg == "--idle")
            options.idle = milliseconds(1000 * std::atoi(value()));
        else if (arg == "--click") {
            std::array<int, 4> box{};
            if (std::sscanf(value(), "%d,%d,%d,%d", &box[0], &box[1], &box[2], &box[3]) != 4)
                usage("--click wants LEFT,TOP,WIDTH,HEIGHT in twips");
            options.clickTwips = box;
        } else if (arg == "--verbose")
            options.verbose = true;
        else
            usage(("unknown option " + arg).c_str());
    }
    for (; i < argc; ++i)
        options.program.push_back(argv[i]);
    if (options.program.empty())
        usage("no program given");
    options.program.push_back(nullptr);
    return options;
}

struct Launch {
    pid_t pid = -1;
    Clock::time_point execTime;
};

// Forks and execs the program. The child takes the time just before its
// execve and passes it up a close-on-exec pipe; the pipe then reads as
// closed if the exec worked, or yields the child's errno if it did not.
std::optional<Launch> launch(std::vector<char*>& program)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        // A group of its own, so that stopping it also stops whatever it
        // started (a wrapper such as strace or valgrind and the program).
        setpgid(0, 0);
        close(fds[0]);
        dup2(STDERR_FILENO, STDOUT_FILENO); // our standard output is for figures only
        const auto now = Clock::now();
        (void)!write(fds[1], &now, sizeof now);
        execvp(program[0], program.data());
        const int error = errno;
        (void)!write(fds[1], &error, sizeof error);
        _exit(127);
    }
    close(fds[1]);
    Launch started{pid, {}};
    int error = 0;
    const bool gotTime = read(fds[0], &started.execTime, sizeof started.execTime) == sizeof started.execTime;
    const bool execFailed = read(fds[0], &error, sizeof error) == sizeof error;
    close(fds[0]);
    if (!gotTime || execFailed) {
        std::fprintf(stderr, "startup_watch: cannot run %s: %s\n", program[0], std::strerror(error));
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    return started;
}

bool exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Ends the program's whole process group: politely, then for sure.
void stop(pid_t pid)
{
    kill(-pid, SIGTERM);
    bool ended = false;
    for (int i = 0; i < 200 && !ended; ++i) {
        ended = exited(pid);
        if (!ended)
            usleep(10'000);
    }
    kill(-pid, SIGKILL);
    if (!ended)
        waitpid(pid, nullptr, 0);
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The idle part: counters over the span, with the program left alone.
bool measureIdle(WindowWatcher& watcher, pid_t pid, const Options& options)
{
    // Let whatever the start-up left queued (deferred polish, lazy loads) run
    // first: what is counted is the steady state.
    watcher.pumpFor(milliseconds(1000));
    if (options.clickTwips) {
        const auto& box = *options.clickTwips;
        constexpr int twipsPerPixel = 15;
        if (!watcher.click((box[0] + box[2] / 2) / twipsPerPixel, (box[1] + box[3] / 2) / twipsPerPixel)) {
            std::fprintf(stderr, "startup_watch: cannot click (no XTEST extension?)\n");
            return false;
        }
        watcher.pumpFor(milliseconds(500));
    }
    const auto before = readProcessCounters(pid);
    watcher.resetDamageCount();
    watcher.pumpFor(options.idle);
    const auto after = readProcessCounters(pid);
    if (!before || !after) {
        std::fprintf(stderr, "startup_watch: the program ended while idle\n");
        return false;
    }
    const ProcessCounters change = difference(*before, *after);
    std::printf(" idle_s=%.0f cpu_ticks=%lld cpu_ms=%.2f ctx_vol=%lld ctx_invol=%lld threads=%zu"
                " damage_rects=%lld damage_px=%lld",
                std::chrono::duration<double>(options.idle).count(), static_cast<long long>(change.cpuTicks),
                static_cast<double>(change.runNs()) / 1e6, static_cast<long long>(change.voluntarySwitches()),
                static_cast<long long>(change.involuntarySwitches()), change.threads.size(),
                static_cast<long long>(watcher.damageRectangles()),
                static_cast<long long>(watcher.damagePixels()));
    if (options.verbose) {
        for (const auto& thread : change.threads)
            std::fprintf(stderr, "  thread %d %-16s cpu %.3f ms, switches %lld voluntary, %lld involuntary\n",
                         thread.tid, thread.name.c_str(), static_cast<double>(thread.runNs) / 1e6,
                         static_cast<long long>(thread.voluntarySwitches),
                         static_cast<long long>(thread.involuntarySwitches));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options = parse(argc, argv);
    WindowWatcher watcher(options.title);
    watcher.setTrace(options.verbose);
    if (!watcher.error().empty()) {
        std::fprintf(stderr, "startup_watch: %s\n", watcher.error().c_str());
        return 1;
    }
    const auto started = launch(options.program);
    if (!started)
        return 1;
    const pid_t pid = started->pid;
    bool died = false;
    watcher.pumpUntil(started->execTime + options.timeout, [&] {
        died = died || exited(pid);
        return died || watcher.firstFrameTime().has_value();
    });
    if (!watcher.firstFrameTime()) {
        std::fprintf(stderr, "startup_watch: %s\n",
                     died ? "the program ended before its first frame"
                     : watcher.foundWindow() ? "the window was mapped but never drawn"
                                             : "no window with that title appeared");
        if (died)
            kill(-pid, SIGKILL); // anything it left behind
        else
            stop(pid);
        return 1;
    }
    // CPU time is read at once, before the settle: what the program used to
    // get its first frame out, all threads. Unlike the wall-clock figure it
    // hardly moves when other work shares the machine.
    const auto atFrame = readProcessCounters(pid);
    const auto frame = *watcher.firstFrameTime();
    const auto mapped = *watcher.mapTime();

    watcher.pumpFor(options.settle);
    const auto memory = readMemoryUse(pid);
    if (!memory) {
        std::fprintf(stderr, "startup_watch: the program ended before its memory was read\n");
        stop(pid);
        return 1;
    }
    std::printf("map_ms=%.2f frame_ms=%.2f frame_cpu_ms=%.2f peak_kib=%lld rss_kib=%lld",
                msBetween(started->execTime, mapped), msBetween(started->execTime, frame),
                atFrame ? static_cast<double>(atFrame->runNs()) / 1e6 : -1.0,
                static_cast<long long>(memory->peakKib), static_cast<long long>(memory->residentKib));
    const bool idleOk = options.idle.count() == 0 || measureIdle(watcher, pid, options);
    std::printf("\n");
    stop(pid);
    return idleOk ? 0 : 1;
}
