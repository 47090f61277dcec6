#pragma once
// A console reporter that keeps each benchmark's time and, after the run, prints
// named pairs as ratios (measured time / baseline time) from the same run. A pair
// without a baseline reads the ratio the benchmark computed itself (its "ratio"
// counter), for benchmarks that time both sides in one loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qor::bench {

struct RatioPair {
    std::string label;
    std::string measured;  // benchmark name
    std::string baseline;  // benchmark name; empty: the measured one's "ratio" counter
    double target = 0;     // 0: report only
};

// Thread CPU time is not skewed by other processes taking the core on a shared
// machine; wall time also counts waits, which some benchmarks mean to measure.
enum class RatioTime { Wall, ThreadCpu };

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioPair> pairs, RatioTime basis = RatioTime::Wall)
        : pairs_(std::move(pairs)), basis_(basis) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            // With --benchmark_repetitions the median, reported after the runs, stands
            // for the benchmark: a shared machine's slow moments then move no ratio.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            const std::string name = r.run_type == Run::RT_Aggregate ? r.run_name.str() : r.benchmark_name();
            times_[name] = basis_ == RatioTime::ThreadCpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
            const auto ratio = r.counters.find("ratio");
            if (ratio != r.counters.end()) ownRatios_[name] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        std::printf("\nratios (measured / baseline):\n");
        for (const auto& p : pairs_) {
            double ratio = 0;
            if (p.baseline.empty()) {
                const auto own = ownRatios_.find(p.measured);
                if (own == ownRatios_.end() || own->second <= 0) continue;
                ratio = own->second;
            } else {
                const auto m = times_.find(p.measured);
                const auto b = times_.find(p.baseline);
                if (m == times_.end() || b == times_.end() || b->second <= 0) continue;
                ratio = m->second / b->second;
            }
            if (p.target > 0) {
                std::printf("  %-24s %6.2fx  (target <= %.2gx: %s)\n", p.label.c_str(), ratio, p.target,
                            ratio <= p.target ? "met" : "MISSED");
            } else {
                std::printf("  %-24s %6.2fx\n", p.label.c_str(), ratio);
            }
        }
    }

private:
    std::vector<RatioPair> pairs_;
    RatioTime basis_;
    std::map<std::string, double> times_;
    std::map<std::string, double> ownRatios_;
};

// Runs the registered benchmarks and prints the ratios; the body of main.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioPair> pairs, RatioTime basis = RatioTime::Wall) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(pairs), basis);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

}  // namespace qor::bench
