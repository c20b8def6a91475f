// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks on Qt's offscreen platform and ends with how the medians compare with
// the floor and with the targets set for them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/window/Application.h"
#include "support/ClassroomScreens.h"

namespace {

struct Target {
    const char* benchmark;
    double limitMs;
};

constexpr Target kTargets[] = {
    {"PMovementWithEveryBox", 0.1},
    {"ChangeOfScaleWithEveryBox", 16.0},
    {"PWalkWithEveryBox", 0.1},
    {"AMovementWithEveryBox", 0.0},  // no target of its own: compared with the floor only
    {"RadiusMovementWithEveryBox", 1.0},
    {"DrawAngleMarksAtLargestRadius", 0.0},
    {"StartUpToFirstFrame", 100.0},
    {"CopyFigureAsPng", 100.0},
    // A held key repeats every 25 to 40 ms: a step keeps up with room to spare.
    {"PKeyStepWithEveryBox", 1.0},
    {"BKeyStepWithEveryBox", 1.0},
    {"RadiusKeyStepWithEveryBox", 1.0},
};
constexpr const char* kFloor = "ClearAndCopyWholeCanvas";
constexpr const char* kPeakMemory = "PeakMemoryOfALongDragSession";
constexpr double kPeakMemoryLimitMiB = 40;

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
            const std::string& name = run.run_name.function_name;
            if (name == kPeakMemory && run.counters.count("peak_rss_MiB"))
                peakMiB_ = run.counters.at("peak_rss_MiB");
            else if (median || single)
                medianMs_[name] = run.GetAdjustedRealTime() * 1e3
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
        if (peakMiB_ > 0)
            std::printf("%10.1f MiB %s %4.0f MiB           peak memory of a long drag session\n",
                        peakMiB_, peakMiB_ < kPeakMemoryLimitMiB ? "< " : "!<",
                        kPeakMemoryLimitMiB);
    }

private:
    std::map<std::string, double> medianMs_;
    double peakMiB_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryFile screens;
    useClassroomScreens(screens);
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
