// Cost of one QorLogger::Info call on the calling thread while the log thread
// appends to a log file, against formatting the same message alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "foundation/log/log_manager.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/format.h"
#include "platform/engine/engine_log.h"

namespace {

// The engine log call is part of the cost; only its output is dropped.
class NullSink : public qor::engine::LogSink {
public:
    void Write(const qor::engine::LogEntry&) override {}
};

constexpr int kIterations = 200000;  // the queue is unbounded; keep it within memory

void BM_FormatOnly(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        auto s = qor::Format("Animation '{0}' cannot be found in '{1}' ({2})", "Idle", "Run", ++i);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatOnly)->Iterations(kIterations);

void BM_LoggerInfo(benchmark::State& state) {
    NullSink sink;
    auto* previous = qor::engine::SetLogSink(&sink);
    const auto dir =
        std::filesystem::temp_directory_path() / ("qor-bench-log-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    qor::QorLogSaver::SetDataFolder(dir);
    qor::QorLogManager::Start();

    int i = 0;
    for (auto _ : state) {
        qor::QorLogger::Info({"QOR", "Bench"}, "Animation '{0}' cannot be found in '{1}' ({2})", "Idle", "Run", ++i);
    }

    state.counters["queued_at_end"] = static_cast<double>(qor::QorLogRecorder::Count());
    qor::QorLogManager::Close();
    qor::QorLog log;
    while (qor::QorLogRecorder::GetLog(log)) {
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    qor::engine::SetLogSink(previous);
}
BENCHMARK(BM_LoggerInfo)->Iterations(kIterations);

}  // namespace
