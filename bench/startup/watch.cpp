// Starts a program in the X server of $DISPLAY and watches it from outside
// for what no packaged tool sees: the first frame drawn into its main window
// (found by its title), through the X DAMAGE extension. It prints one line,
// map_ms=... frame_ms=..., on standard output as soon as that frame is seen
// (the program's own output goes to standard error), then ends the program.
// Timed by hyperfine or /usr/bin/time, the watcher's whole run is a
// start-up to the first frame.
//
// With --idle S it keeps the program running instead: a second after the
// first frame (and half a second after a click at X,Y of the client area,
// when asked) it prints "idle pid=PID", watches S seconds, prints
// "damage_rects=N" (what the program drew meanwhile), and ends the program
// once a line comes on its standard input; between the two lines the caller
// reads the program's counters in /proc.
//
//   startup_watch [--title TEXT] [--settle MS] [--timeout S] [--verbose]
//                 [--idle S [--click X,Y]] -- PROGRAM [ARGS...]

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
    milliseconds settle{0};
    milliseconds timeout{30000};
    milliseconds idle{0};
    std::optional<std::array<int, 2>> click; // x, y in the client area
    bool verbose = false;
    std::vector<char*> program;
};

[[noreturn]] void usage(const char* message)
{
    std::fprintf(stderr,
                 "startup_watch: %s\nusage: startup_watch [--title TEXT] [--settle MS] [--timeout S] "
                 "[--verbose] [--idle S [--click X,Y]] -- PROGRAM [ARGS...]\n",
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
            std::array<int, 2> point{};
            if (std::sscanf(value(), "%d,%d", &point[0], &point[1]) != 2)
                usage("--click wants X,Y in pixels of the client area");
            options.click = point;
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
    for (int i = 0; i < 2000 && !ended; ++i) {
        ended = exited(pid);
        if (!ended)
            usleep(1'000);
    }
    kill(-pid, SIGKILL);
    if (!ended)
        waitpid(pid, nullptr, 0);
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The idle part, with the program left alone; the counters are the
// caller's, read from /proc between the two lines printed here.
bool watchIdle(WindowWatcher& watcher, pid_t pid, const Options& options)
{
    // Let whatever the start-up left queued (deferred polish, lazy loads) run
    // first: what is counted is the steady state.
    watcher.pumpFor(milliseconds(1000));
    if (options.click) {
        if (!watcher.click((*options.click)[0], (*options.click)[1])) {
            std::fprintf(stderr, "startup_watch: cannot click (no XTEST extension?)\n");
            return false;
        }
        watcher.pumpFor(milliseconds(500));
    }
    std::printf("idle pid=%d\n", static_cast<int>(pid));
    std::fflush(stdout);
    watcher.resetDamageCount();
    watcher.pumpFor(options.idle);
    std::printf("damage_rects=%lld damage_px=%lld\n", static_cast<long long>(watcher.damageRectangles()),
                static_cast<long long>(watcher.damagePixels()));
    std::fflush(stdout);
    if (exited(pid)) {
        std::fprintf(stderr, "startup_watch: the program ended while idle\n");
        return false;
    }
    char line[16];
    (void)!std::fgets(line, sizeof line, stdin);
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
    std::printf("map_ms=%.2f frame_ms=%.2f\n", msBetween(started->execTime, *watcher.mapTime()),
                msBetween(started->execTime, *watcher.firstFrameTime()));
    std::fflush(stdout);
    // A settle lets a caller that times the whole run (for its peak memory)
    // see what the program holds once its first frame is out.
    watcher.pumpFor(options.settle);
    const bool idleOk = options.idle.count() == 0 || watchIdle(watcher, pid, options);
    stop(pid);
    return idleOk ? 0 : 1;
}
