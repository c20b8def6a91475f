// From the start of the program's process to the first frame of its window, offscreen.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// The child's environment: this one with the offscreen platform.
std::vector<char*> offscreenEnvironment(std::string& platform)
{
    std::vector<char*> variables;
    for (char** v = environ; *v; ++v) {
        if (std::string(*v).rfind("QT_QPA_PLATFORM=", 0) != 0)
            variables.push_back(*v);
    }
    platform = "QT_QPA_PLATFORM=offscreen";
    variables.push_back(platform.data());
    variables.push_back(nullptr);
    return variables;
}

void StartUpToFirstFrame(benchmark::State& state)
{
    std::string program = ENSHUKAKU_FIRST_FRAME, platform;
    std::vector<char*> environment = offscreenEnvironment(platform);
    char* arguments[] = {program.data(), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments,
                        environment.data()) != 0
            || waitpid(child, &status, 0) != child || !WIFEXITED(status)
            || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not reach its first frame");
            break;
        }
    }
}
BENCHMARK(StartUpToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
