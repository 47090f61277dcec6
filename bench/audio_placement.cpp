// The sound object placement over 1,000 sound objects (one viewport projection
// and one middleware position call each), against a loop doing the same
// projection and calls over a plain array of positions and ids: at most 1.5x,
// and no heap allocation per step once warm.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench_allocations.h"
#include "bench_presentation_run.h"
#include "bench_ratios.h"
#include "foundation/engine_math/fconvert.h"
#include "platform/engine/render/render_objects.h"
#include "platform/media/sound_middleware.h"
#include "presentation/systems/qor_camera_systems.h"
#include "services/sound/qor_audio_systems.h"

namespace {

using namespace qor;

// Compares the audio placement system, run over real entities, with a loop that makes the same
// projection and middleware calls from plain vectors. Both benchmarks build the same PlacementRun,
// do one untimed step to warm up, then note the allocation count and time further steps. The
// camera and the sound middleware are global state, so each run sets them up and clears them
// again.
constexpr int kObjects = 1000;

// The base constructor runs first, so the systems and the world exist before entities are created
// here. The base destructor runs last, after the globals below are cleared.
struct PlacementRun : qor::bench::PresentationRun {
    PlacementRun() : PresentationRun(AddSoundSystems) {
        media::SoundMiddleware::instance().Reset();
        media::SoundMiddleware::instance().Initialize();
        auto go = scene.CreateObject("Main Camera");
        auto camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->pixelWidth = 1920;
        camera->pixelHeight = 1080;
        QorCameraUtil::mainCamera = camera;
        (void)QorSystem::GetSingletonComp<QorAudioSystemComp>();
        for (int i = 0; i < kObjects; ++i) {
            const QorEntity e = world->CreateEntity("sound");
            QorTransformComp t = QorSystem::CreateComp<QorTransformComp>();
            // x runs from -20 to 19 and y from -12 to 12, so object 45 sits at (-15, 8, 3). The
            // pattern repeats every 200 objects, giving each position five times.
            t.position = FVector3(fix(i % 40 - 20), fix(i % 25 - 12), fix(3));
            e.AddComp<QorTransformComp>(t);
            e.AddComp<QorAudioObjComp>();
        }
    }
    ~PlacementRun() {
        // Cleared while the scene still exists, so the global does not keep this run's camera into
        // the next one.
        QorCameraUtil::mainCamera = nullptr;
        media::SoundMiddleware::instance().Reset();
    }
};

// before must be read after the warm-up step, or first-time allocations count too. The counter
// covers the whole binary, so call this straight after the timed loop. The guard on steps avoids a
// division by zero.
void CountAllocations(benchmark::State& state, long long before) {
    const auto steps = state.iterations() > 0 ? state.iterations() : 1;
    state.counters["allocs_per_step"] =
        static_cast<double>(qor::bench::g_allocations.load() - before) / static_cast<double>(steps);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void PlacementSystem(benchmark::State& state) {
    PlacementRun r;
    QorAudioObjPostUpdateSystem system;
    system.PostUpdate(nullptr);  // warm
    const long long before = qor::bench::g_allocations.load();
    for (auto _ : state) system.PostUpdate(nullptr);
    CountAllocations(state, before);
}

// The same positions and ids in plain arrays, the same projection and calls.
void PlainArray(benchmark::State& state) {
    PlacementRun r;
    std::vector<FVector3> positions;
    std::vector<std::uint64_t> ids;
    auto& transforms = QorSystem::GetComps<QorAudioObjComp>();
    // Iterating yields indexes, which Item() turns into components. Position and id are pushed
    // together, so slot i of both vectors belongs to one entity.
    for (const int index : transforms) {
        const QorEntity e = transforms.Item(index).entity;
        positions.push_back(e.GetComp<QorTransformComp>().position);
        ids.push_back(static_cast<std::uint64_t>(e.id));
    }
    const engine::Camera& camera = *QorCameraUtil::mainCamera;
    const QorAudioSettings settings;
    const engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    const engine::Vector3 up{0.0f, 1.0f, 0.0f};
    media::SoundMiddleware& middleware = media::SoundMiddleware::instance();
    // Uses the same Place() helper and a default-constructed settings object; the directions are
    // fixed, so only position and id vary between calls.
    auto step = [&] {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const FVector3 placed = QorAudioObjUtil::Place(camera, positions[i], settings);
            middleware.SetPosition(ids[i], FixedMathExtension::ToVector3(placed), forward, up);
        }
    };
    step();
    const long long before = qor::bench::g_allocations.load();
    for (auto _ : state) step();
    CountAllocations(state, before);
}

}  // namespace

// These names must match the strings in main exactly, or the pair counts as not run and no ratio
// is printed for it.
BENCHMARK(PlacementSystem)->Name("audio_placement/system")->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainArray)->Name("audio_placement/plain_array")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv, {{"audio_placement", "audio_placement/system", "audio_placement/plain_array", 1.5}},
        qor::bench::RatioTime::ThreadCpu);
}
