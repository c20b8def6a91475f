// The program's own process: from its start to the first frame of its window, and the most
// memory it holds in a long drag session, offscreen.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kMovementsOfALongSession = "100000";

// Runs the program offscreen with `arguments` and waits for it; what it used, if it ended
// well.
std::optional<rusage> runOffscreen(std::vector<std::string> arguments)
{
    std::string platform = "QT_QPA_PLATFORM=offscreen";
    std::vector<char*> environment;
    for (char** v = environ; *v; ++v) {
        if (std::string(*v).rfind("QT_QPA_PLATFORM=", 0) != 0)
            environment.push_back(*v);
    }
    environment.push_back(platform.data());
    environment.push_back(nullptr);
    arguments.insert(arguments.begin(), ENSHUKAKU_FIRST_FRAME);
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environment.data()) != 0
        || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return usage;
}

void StartUpToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        if (!runOffscreen({})) {
            state.SkipWithError("the program did not reach its first frame");
            break;
        }
    }
}
BENCHMARK(StartUpToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// Its time is of no interest; the counter is.
void PeakMemoryOfALongDragSession(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<rusage> usage = runOffscreen({kMovementsOfALongSession});
        if (!usage) {
            state.SkipWithError("the drag session did not end well");
            break;
        }
        state.counters["peak_rss_MiB"] = static_cast<double>(usage->ru_maxrss) / 1024;
    }
}
BENCHMARK(PeakMemoryOfALongDragSession)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
