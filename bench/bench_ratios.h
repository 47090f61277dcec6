#pragma once
// A console reporter that keeps each benchmark's time and, after the run, prints
// named pairs as ratios (measured time / baseline time) from the same run. A pair
// without a baseline reads the ratio the benchmark computed itself (its "ratio"
// counter), for benchmarks that time both sides in one loop.
//
// RunWithRatios runs every benchmark as interleaved repetitions (in random order,
// so a slow moment of a shared machine falls on both sides of a pair alike) and
// takes the median of each; flags given on the command line win over these
// defaults. When QOR_BENCH_RATIO_FILE names a file, each ratio line is appended
// to it (tab-separated: binary, label, ratio, target, result) for the suite's
// table. The exit code is non-zero only when a benchmark failed (reported an
// error), never for a missed target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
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
// Under ThreadCpu a benchmark that asked for real or manual time (its name ends
// in "/real_time" or "/manual_time") is still read by that time.
enum class RatioTime { Wall, ThreadCpu };

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioPair> pairs, RatioTime basis = RatioTime::ThreadCpu)
        : pairs_(std::move(pairs)), basis_(basis) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.error_occurred) ++failures_;
            // With repetitions the median, reported after the runs, stands for the
            // benchmark: a shared machine's slow moments then move no ratio.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            const std::string name = r.run_type == Run::RT_Aggregate ? r.run_name.str() : r.benchmark_name();
            times_[name] = UsesCpu(name) ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
            const auto ratio = r.counters.find("ratio");
            if (ratio != r.counters.end()) ownRatios_[name] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Benchmarks that reported an error.
    int failures() const { return failures_; }

    void PrintRatios(const char* binary = "") const {
        std::printf("\nratios (measured / baseline, %s medians):\n", basis_ == RatioTime::Wall ? "wall" : "CPU");
        std::FILE* out = nullptr;
        if (const char* file = std::getenv("QOR_BENCH_RATIO_FILE"); file != nullptr && *file != '\0') {
            out = std::fopen(file, "a");
        }
        for (const auto& p : pairs_) {
            double ratio = 0;
            const bool found = Ratio(p, ratio);
            const char* result = !found ? "not run" : p.target <= 0 ? "-" : ratio <= p.target ? "met" : "MISSED";
            if (out != nullptr) {
                std::fprintf(out, "%s\t%s\t%.2f\t%.2f\t%s\n", binary, p.label.c_str(), found ? ratio : 0.0, p.target,
                             result);
            }
            if (!found) continue;
            if (p.target > 0) {
                std::printf("  %-30s %6.2fx  (target <= %.2gx: %s)\n", p.label.c_str(), ratio, p.target, result);
            } else {
                std::printf("  %-30s %6.2fx\n", p.label.c_str(), ratio);
            }
        }
        if (out != nullptr) std::fclose(out);
    }

private:
    bool UsesCpu(std::string_view name) const {
        if (basis_ == RatioTime::Wall) return false;
        return !name.ends_with("/real_time") && !name.ends_with("/manual_time");
    }
    bool Ratio(const RatioPair& p, double& ratio) const {
        if (p.baseline.empty()) {
            const auto own = ownRatios_.find(p.measured);
            if (own == ownRatios_.end() || own->second <= 0) return false;
            ratio = own->second;
            return true;
        }
        const auto m = times_.find(p.measured);
        const auto b = times_.find(p.baseline);
        if (m == times_.end() || b == times_.end() || b->second <= 0) return false;
        ratio = m->second / b->second;
        return true;
    }

    std::vector<RatioPair> pairs_;
    RatioTime basis_;
    std::map<std::string, double> times_;
    std::map<std::string, double> ownRatios_;
    int failures_ = 0;
};

// The repetition defaults, each unless the command line gives its flag.
inline std::vector<char*> WithRepetitionDefaults(int argc, char** argv) {
    static const char* const kDefaults[][2] = {
        {"--benchmark_repetitions", "--benchmark_repetitions=5"},
        {"--benchmark_enable_random_interleaving", "--benchmark_enable_random_interleaving=true"},
        {"--benchmark_report_aggregates_only", "--benchmark_report_aggregates_only=true"},
        // Five short repetitions take about as long as one run of the library's 0.5 s.
        {"--benchmark_min_time", "--benchmark_min_time=0.1"},
    };
    std::vector<char*> args(argv, argv + argc);
    for (const auto& d : kDefaults) {
        bool given = false;
        for (int i = 1; i < argc; ++i) given = given || std::strncmp(argv[i], d[0], std::strlen(d[0])) == 0;
        if (!given) args.push_back(const_cast<char*>(d[1]));
    }
    args.push_back(nullptr);
    return args;
}

// Runs the registered benchmarks and prints the ratios; the body of main.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioPair> pairs, RatioTime basis = RatioTime::ThreadCpu) {
    std::vector<char*> args = WithRepetitionDefaults(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter(std::move(pairs), basis);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* slash = argc > 0 ? std::strrchr(argv[0], '/') : nullptr;
    reporter.PrintRatios(slash != nullptr ? slash + 1 : argc > 0 ? argv[0] : "");
    benchmark::Shutdown();
    return reporter.failures() == 0 ? 0 : 1;
}

}  // namespace qor::bench
