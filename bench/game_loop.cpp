// The cost of one empty fixed step (play mode, frame record, the build's systems
// with nothing to do) in ns, and of writing and reading a 10,000-frame replay in
// MB/s, against building one record and copying the replay's bytes in the same run.
// The run's services come from the program's composition root, as the qor program
// installs them, over an empty content folder.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "bench_ratios.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "program/qor_program.h"
#include "runtime/loop/qor_game.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_replay.h"
#include "runtime/loop/qor_settings.h"

namespace {

using namespace qor;

constexpr int kReplayFrames = 10000;
constexpr int kStepIterations = 200000;  // the live run keeps every record it makes

void BM_CreateRecord(benchmark::State& state) {
    QorFrameInfoFactory factory;
    QorFrameInfoCollector collector;
    for (auto _ : state) {
        auto frame = factory.CreateFrameInfo();
        collector.Collect(nullptr, *frame, QorSettings::frameInterval);
        benchmark::DoNotOptimize(frame.get());
    }
}
BENCHMARK(BM_CreateRecord)->Iterations(kStepIterations);

void BM_EmptyFixedStep(benchmark::State& state) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "qor-bench-empty-content";
    std::filesystem::create_directories(empty);
    engine::FileResources resources(empty);
    QorProgram program(QorProgramContent{&resources, nullptr, nullptr});
    // The game run's engine object pools live in the active scene.
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::Scene scene{"Game", &loop};
    QorSettings::SetInstance(std::make_unique<QorSettings>());
    QorFrameInfoFactory factory;
    QorFrameInfoCollector collector;
    QorReplayFactory replays;
    QorGame game("Vexa");
    game.Initialize();
    QorPlayMode mode("Vexa", &factory, &collector, &replays);
    mode.Start();
    for (auto _ : state) mode.Update(&game, QorSettings::frameInterval);
    state.counters["time/step"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    mode.Stop();
    game.Dispose();
    QorSettings::SetInstance(nullptr);
}
BENCHMARK(BM_EmptyFixedStep)->Iterations(kStepIterations);

// A replay of records with loads, a web answer, a stored value and server events.
QorReplay& SampleReplay(QorFrameInfoFactory& factory) {
    static QorReplay replay = [&factory] {
        QorReplay r(&factory);
        r.randomSeed = 12345;
        for (int i = 0; i < kReplayFrames; ++i) {
            auto frame = factory.CreateFrameInfo();
            frame->deltaTime = QorSettings::frameInterval;
            if (i % 3 == 0) frame->loadedIds.Add(i);
            if (i % 10 == 0)
                frame->loadedWebRequests.Add(i + 1, QorWebResponse{"{\"ok\":true,\"rank\":3}", 1, 200, ""});
            if (i % 7 == 0) frame->loadedLocalValues.Add(i + 2, "coins=120;gems=5");
            if (i % 2 == 0) frame->networkFrame.clients.push_back({1, {{2, 1001, std::vector<std::uint8_t>(32, 7)}}});
            frame->deviceFrame.screen = {fix(1920), fix(1080)};
            r.frames.push_back(frame);
        }
        return r;
    }();
    return replay;
}

void BM_WriteReplay(benchmark::State& state) {
    QorFrameInfoFactory factory;
    const QorReplay& replay = SampleReplay(factory);
    std::size_t bytes = 0;
    for (auto _ : state) {
        BinaryWriter w;
        replay.Write(w);
        bytes = w.Size();
        benchmark::DoNotOptimize(w.Buffer().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteReplay);

std::vector<std::uint8_t> SampleBytes() {
    QorFrameInfoFactory factory;
    BinaryWriter w;
    SampleReplay(factory).Write(w);
    return w.Take();
}

void BM_ReadReplay(benchmark::State& state) {
    const auto bytes = SampleBytes();
    QorFrameInfoFactory factory;
    for (auto _ : state) {
        QorReplay replay(&factory);
        replay.Load(bytes);
        benchmark::DoNotOptimize(replay.frames.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadReplay);

void BM_CopyReplayBytes(benchmark::State& state) {
    const auto bytes = SampleBytes();
    std::vector<std::uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_CopyReplayBytes);

// Reading reports its define count on the engine log; keep it off the console.
class NullSink : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

}  // namespace

int main(int argc, char** argv) {
    NullSink sink;
    qor::engine::SetLogSink(&sink);
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"step / one record", "BM_EmptyFixedStep/iterations:200000", "BM_CreateRecord/iterations:200000"},
         {"replay write / copy", "BM_WriteReplay", "BM_CopyReplayBytes"},
         {"replay read / copy", "BM_ReadReplay", "BM_CopyReplayBytes"}});
}
