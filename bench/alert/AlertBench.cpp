// alert_bench: what the alert costs the first time (loading libcanberra,
// asking for the sound server, connecting, loading the theme's sound) and
// each time after, with the same ThemeSound the window's alert uses.
//   alert_bench [LATER]     LATER alerts after the first (default 20)
// Prints one line per phase: wall time until the sound has started (play()
// returned) and the whole process's CPU time until it has finished playing.
// Under callgrind it also dumps the instruction counts of each phase
// ("first" and "later"), which run.sh reads.

#include "ThemeSound.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <vector>

namespace {

struct Finish {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int error = 0;

    static void callback(void* self, int error)
    {
        auto* finish = static_cast<Finish*>(self);
        const std::lock_guard lock(finish->mutex);
        finish->finished = true;
        finish->error = error;
        finish->done.notify_all();
    }
    bool wait()
    {
        std::unique_lock lock(mutex);
        const bool ended = done.wait_for(lock, std::chrono::seconds(10), [this] { return finished; });
        finished = false;
        return ended && error == 0;
    }
};

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double sinceMs(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const int later = argc > 1 ? std::atoi(argv[1]) : 20;
    Finish finish;
    desktop::ThemeSound sound({"libcanberra.so.0", "bell", "alert_bench", "jp.example.novelion"}, &Finish::callback,
                          &finish);

    CALLGRIND_ZERO_STATS;
    const double cpu0 = processCpuMs();
    const auto start = std::chrono::steady_clock::now();
    if (!sound.open() || sound.play(1, true) != 0) {
        std::fprintf(stderr, "no sound: no libcanberra or no sound server\n");
        return 1;
    }
    const double firstStart = sinceMs(start);
    if (!finish.wait()) {
        std::fprintf(stderr, "the first sound did not play to its end\n");
        return 1;
    }
    const double firstCpu = processCpuMs() - cpu0;
    CALLGRIND_DUMP_STATS_AT("first");

    std::vector<double> starts, cpus;
    for (int i = 0; i < later; ++i) {
        const double cpu = processCpuMs();
        const auto at = std::chrono::steady_clock::now();
        if (sound.play(static_cast<std::uint32_t>(i + 2), true) != 0 || (starts.push_back(sinceMs(at)), !finish.wait())) {
            std::fprintf(stderr, "alert %d did not play\n", i + 2);
            return 1;
        }
        cpus.push_back(processCpuMs() - cpu);
    }
    CALLGRIND_DUMP_STATS_AT("later");

    std::printf("first alert: %.2f ms to start, %.2f ms CPU\n", firstStart, firstCpu);
    if (later > 0)
        std::printf("later alerts (median of %d): %.2f ms to start, %.2f ms CPU\n", later, median(starts), median(cpus));
    return 0;
}
