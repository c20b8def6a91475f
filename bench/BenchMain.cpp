// Runs the benchmarks on Qt's offscreen platform and ends with how the medians compare with
// the floor and with the targets set for them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/Application.h"

namespace {

struct Target {
    const char* benchmark;
    double limitMs;
};

constexpr Target kTargets[] = {
    {"PMovementWithEveryBox", 0.1},
    {"AMovementWithEveryBox", 0.0},  // no target of its own: compared with the floor only
    {"RadiusMovementWithEveryBox", 1.0},
    {"DrawAngleMarksAtLargestRadius", 0.0},
    {"StartUpToFirstFrame", 100.0},
};
constexpr const char* kFloor = "ClearAndCopyWholeCanvas";

// The console's report, with the medians kept for the summary. Without repetitions a single
// run stands for its median.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single)
                medianMs_[run.run_name.function_name] = run.GetAdjustedRealTime() * 1e3
                    / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto floor = medianMs_.find(kFloor);
        std::printf("\nmedian          target     x floor  benchmark\n");
        for (const auto& [name, ms] : medianMs_) {
            double limit = 0;
            for (const Target& t : kTargets)
                limit = name == t.benchmark ? t.limitMs : limit;
            std::printf("%10.4f ms  ", ms);
            limit > 0 ? std::printf("%s %6.3g ms  ", ms < limit ? "< " : "!<", limit)
                      : std::printf("%12s", "");
            floor != medianMs_.end() && name != kFloor
                ? std::printf("%7.2f  ", ms / floor->second)
                : std::printf("%7s  ", "");
            std::printf("%s\n", name.c_str());
        }
    }

private:
    std::map<std::string, double> medianMs_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
