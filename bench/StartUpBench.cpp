// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own process: from its start to the first frame of its window, and the most
// memory it holds in a long drag session, offscreen. The peak is the program's own account:
// a spawned process's usage would also count the memory of the process that spawned it.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kMovementsOfALongSession = "100000";

// Runs the program offscreen with `arguments` and waits for it; its standard output, if it
// ended well.
std::optional<std::string> runOffscreen(std::vector<std::string> arguments)
{
    // The benchmarks' own offscreen screens, where they have them.
    const char* own = std::getenv("QT_QPA_PLATFORM");
    std::string platform = std::string("QT_QPA_PLATFORM=")
        + (own && std::string(own).rfind("offscreen", 0) == 0 ? own : "offscreen");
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

    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    const bool started =
        posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; started && (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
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
        const std::optional<std::string> output = runOffscreen({kMovementsOfALongSession});
        const std::size_t at = output ? output->find("VmHWM:") : std::string::npos;
        if (at == std::string::npos) {
            state.SkipWithError("the drag session did not end well");
            break;
        }
        const double kib = std::stod(output->substr(at + 6));
        state.counters["peak_rss_MiB"] = kib / 1024;
    }
}
BENCHMARK(PeakMemoryOfALongDragSession)
    ->Iterations(1)
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
