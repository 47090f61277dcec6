// Cost of one QorLogger::Info call on the calling thread while the log thread
// appends to a log file, against spdlog's asynchronous logger writing the same
// line to a file (its default queue of 8192, blocking when full) and against
// formatting the same message alone; and the sustained rate at which the log
// thread, on a core of its own, takes records.
#include <benchmark/benchmark.h>

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "bench_ratios.h"
#include "foundation/log/log_manager.h"
#include "foundation/log/qor_logger.h"
#include "foundation/util/format.h"
#include "platform/engine/base/engine_log.h"

#if defined(QOR_BENCH_SPDLOG)
#include <spdlog/async.h>
#include <spdlog/async_logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#endif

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

std::filesystem::path FreshFolder() {
    return std::filesystem::temp_directory_path() / ("qor-bench-log-" + std::to_string(std::random_device{}()));
}

// A running log manager writing to a fresh folder, its engine output dropped.
class LogRun {
public:
    LogRun() : previous_(qor::engine::SetLogSink(&sink_)) {
        std::filesystem::create_directories(dir_);
        qor::QorLogSaver::SetDataFolder(dir_);
        qor::QorLogManager::Start();
    }
    ~LogRun() {
        qor::QorLogManager::Close();
        qor::QorLog log;
        while (qor::QorLogRecorder::GetLog(log)) {
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        qor::engine::SetLogSink(previous_);
    }

private:
    NullSink sink_;
    qor::engine::LogSink* previous_;
    std::filesystem::path dir_ = FreshFolder();
};

void LogOne(int i) {
    qor::QorLogger::Info({"QOR", "Bench"}, "Animation '{0}' cannot be found in '{1}' ({2})", "Idle", "Run", i);
}

// The caller's cost: the log thread may fall behind, which queued_at_end shows.
void BM_LoggerInfo(benchmark::State& state) {
    LogRun run;
    int i = 0;
    for (auto _ : state) LogOne(++i);
    state.counters["queued_at_end"] = static_cast<double>(qor::QorLogRecorder::Count());
}
BENCHMARK(BM_LoggerInfo)->Iterations(kIterations);

#if defined(QOR_BENCH_SPDLOG)
// The same line ("I [hh:mm:ss] <QOR,Bench>message") through spdlog's asynchronous
// logger with its own writer thread, set up as its documentation does.
void BM_SpdlogAsyncInfo(benchmark::State& state) {
    const std::filesystem::path dir = FreshFolder();
    std::filesystem::create_directories(dir);
    {
        auto pool = std::make_shared<spdlog::details::thread_pool>(8192, 1);
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>((dir / "spdlog.log").string(), true);
        auto logger = std::make_shared<spdlog::async_logger>("bench", sink, pool, spdlog::async_overflow_policy::block);
        logger->set_pattern("%L [%H:%M:%S] <QOR,Bench>%v");
        int i = 0;
        for (auto _ : state) logger->info("Animation '{}' cannot be found in '{}' ({})", "Idle", "Run", ++i);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SpdlogAsyncInfo)->Iterations(kIterations);
#endif

bool PinTo(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return pthread_setaffinity_np(pthread_self(), sizeof(set), &set) == 0;
}

// Sustained throughput: a batch of records timed until the log thread has taken
// every one, with the log thread on a core of its own (it inherits the core the
// caller is on when it starts; the caller then moves to another).
void BM_LoggerSustained(benchmark::State& state) {
    cpu_set_t original;
    pthread_getaffinity_np(pthread_self(), sizeof(original), &original);
    const bool pinned = std::thread::hardware_concurrency() >= 2 && PinTo(1);
    {
        LogRun run;
        if (pinned) PinTo(0);
        constexpr int kBatch = 20000;
        int i = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < kBatch; ++n) LogOne(++i);
            while (qor::QorLogRecorder::Count() != 0) std::this_thread::yield();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["records_per_s"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * kBatch, benchmark::Counter::kIsRate);
        state.counters["own_core"] = pinned ? 1 : 0;
        state.counters["queued_at_end"] = static_cast<double>(qor::QorLogRecorder::Count());
    }
    pthread_setaffinity_np(pthread_self(), sizeof(original), &original);
}
BENCHMARK(BM_LoggerSustained)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

// Against formatting alone there is no target; the line shows what the call adds.
int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"Info call / spdlog async", "BM_LoggerInfo/iterations:200000", "BM_SpdlogAsyncInfo/iterations:200000", 1.5},
         {"Info call / format", "BM_LoggerInfo/iterations:200000", "BM_FormatOnly/iterations:200000", 0}});
}
