// One frame of two 1920 x 1080 cameras through every render feature (the scene
// chain with its skybox, copies and end, custom depth, blur, distortion, outline,
// planar reflections, the interface pass) and the environment pass, the render
// log on, against a loop appending the same commands to a pre-sized log: at most
// 2x, and no heap allocation per frame once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_allocations.h"
#include "bench_ratios.h"
#include "platform/engine/base/application.h"
#include "platform/engine/core/euler.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_pipeline.h"
#include "presentation/render/blur_feature.h"
#include "presentation/render/custom_depth_feature.h"
#include "presentation/render/custom_volume_profile_manager.h"
#include "presentation/render/distortion_feature.h"
#include "presentation/render/environment_settings.h"
#include "presentation/render/outline_feature.h"
#include "presentation/render/planar_reflections.h"
#include "presentation/render/render_features_util.h"
#include "presentation/render/scene_render_features.h"
#include "presentation/render/ui_texture_manager.h"

namespace qor {
namespace {

namespace E = engine;

// Holds the one scene, pipeline and camera pair that both benchmarks work from. The constructor
// does all the setup, so a call to Render clears the log and draws the two cameras and nothing
// else. The playing flag, the log switch, the pipeline settings and the outline switch are global
// state, set once here rather than per frame.
struct Frame {
    E::Scene scene{"Game"};
    E::RenderPipeline pipeline;
    E::Handle<E::Camera> main;
    E::Handle<E::Camera> second;
    E::Handle<E::VolumeProfile> profile = E::Handle<E::VolumeProfile>::Make("Game Profile");

    Frame() {
        E::Application::SetPlaying(true);
        // The log has to be on before the first frame: BM_AppendCommands copies its records, and
        // BM_RenderFrame rejects a frame that leaves too few of them.
        E::RenderLog::SetEnabled(true);
        E::RenderPipelineSettings::current().planarReflections = true;
        RenderFeaturesUtil::SetOutline(true);
        main = AddCamera("Main Camera");
        main->gameObject().SetTag("MainCamera");
        second = AddCamera("Second Camera");
        auto sun = scene.CreateObject("Sun")->AddComponent<E::Light>();
        sun->type = E::LightType::Directional;

        // Fog and the blur are switched on through Override, while the lighting and tinter
        // components go in with their defaults.
        profile->Add<Fog>().enabled.Override(true);
        profile->Add<EnvironmentLighting>();
        profile->Add<SceneTinter>();
        profile->Add<DodgeBlur>().enable.Override(true);
        auto volumes = scene.CreateObject("Volumes");
        // The object is inactive while its component is added, so the manager already holds its
        // profile at the moment the object becomes active. Adding it to an active object would
        // leave a stretch in which the component runs without one.
        volumes->SetActive(false);
        volumes->AddComponent<CustomVolumeProfileManager>()->profile = profile;
        volumes->SetActive(true);

        auto water = scene.CreateObject("Water");
        // The same bracket as for the volumes: the rotation, the camera, its render data and the
        // reflections are all in place before the object is switched on, so none of them meets a
        // half-built object.
        water->SetActive(false);
        water->transform().SetRotation(E::Euler(-90, 0, 0));
        water->AddComponent<E::Camera>();
        water->AddComponent<E::CameraRenderData>();
        water->AddComponent<PlanarReflections>();
        water->SetActive(true);

        // From here on the features are added in the order of the chain: preparation, environment,
        // depth, opaques, skybox, copy, middle, transparents, effects, interface, end. Some also
        // carry an explicit event. Keep both in step when adding a feature.
        pipeline.AddFeature(std::make_shared<ScenePrepareRenderFeature>());
        pipeline.AddFeature(std::make_shared<EnvironmentFeature>());
        auto depth = std::make_shared<CustomDepthFeature>();
        // The value is a bit mask, so 1 selects layer 0 alone.
        depth->settings.layerMask = 1;
        pipeline.AddFeature(depth);
        auto opaques = std::make_shared<SceneOpaquesRenderFeature>();
        opaques->settings.passTag = "Opaques";
        opaques->settings.shaderPassNames = {"UniversalForward", "SRPDefaultUnlit"};
        opaques->settings.keywords = {"_SCENE_OPAQUES"};
        opaques->useDepth = true;
        pipeline.AddFeature(opaques);
        auto skybox = std::make_shared<SceneSkyboxRenderFeature>();
        skybox->useTransparent = true;
        pipeline.AddFeature(skybox);
        auto copy = std::make_shared<SceneCopyRenderFeature>();
        copy->passEvent = E::RenderPassEvent::AfterRenderingSkybox;
        pipeline.AddFeature(copy);
        pipeline.AddFeature(std::make_shared<SceneMidRenderFeature>());
        auto transDepth = std::make_shared<SceneTransDepthRenderFeature>();
        transDepth->settings.passTag = "TransDepth";
        // This pass and the transparents below share one event, so the event does not tell them
        // apart. The depth pass is added first, ahead of the colours that go with it.
        transDepth->settings.event = E::RenderPassEvent::BeforeRenderingTransparents;
        transDepth->settings.shaderPassNames = {"DepthOnly"};
        pipeline.AddFeature(transDepth);
        auto trans = std::make_shared<SceneTransRenderFeature>();
        trans->settings.passTag = "Transparents";
        trans->settings.event = E::RenderPassEvent::BeforeRenderingTransparents;
        // The queue is named for the two transparent colour features only; the opaques and the
        // transparent depth pass keep the default of their settings.
        trans->settings.queue = E::RenderQueueType::Transparent;
        trans->settings.shaderPassNames = {"UniversalForward"};
        pipeline.AddFeature(trans);
        auto afterTrans = std::make_shared<SceneAfterTransRenderFeature>();
        afterTrans->settings.passTag = "AfterTransparents";
        afterTrans->settings.event = E::RenderPassEvent::AfterRenderingTransparents;
        afterTrans->settings.queue = E::RenderQueueType::Transparent;
        afterTrans->settings.shaderPassNames = {"AfterTransparent"};
        pipeline.AddFeature(afterTrans);
        auto blit = std::make_shared<BlitTextureFeature>();
        // Source and destination are texture names declared by other features, not literals, so a
        // renamed texture stays connected: the opaque colour is copied to the name that the planar
        // reflections use.
        blit->source = ScenePrepareRenderFeature::CameraOpaqueTexture;
        blit->destination = PlanarReflections::kTextureName;
        pipeline.AddFeature(blit);
        auto distortion = std::make_shared<DistortionFeature>();
        distortion->layer = 4;
        pipeline.AddFeature(distortion);
        auto blur = std::make_shared<BlurFeature>();
        blur->settings.blurMaterial = "Blur";
        blur->settings.passes = 3;
        blur->settings.downsample = 2;
        pipeline.AddFeature(blur);
        auto outline = std::make_shared<OutlineFeature>();
        outline->settings.outlineMaterial = E::Material::WithShader("Outline");
        pipeline.AddFeature(outline);
        pipeline.AddFeature(std::make_shared<RenderUIFeature>());
        auto end = std::make_shared<SceneEndRenderFeature>();
        end->passEvent = E::RenderPassEvent::AfterRenderingPostProcessing;
        pipeline.AddFeature(end);
    }
    ~Frame() {
        E::RenderLog::Clear();
        E::RenderLog::SetEnabled(false);
    }

    E::Handle<E::Camera> AddCamera(const char* name) {
        auto camera = scene.CreateObject(name)->AddComponent<E::Camera>();
        camera->pixelWidth = 1920;
        camera->pixelHeight = 1080;
        return camera;
    }

    // Clearing first means the log holds exactly one frame, the main camera's commands followed by
    // the second camera's. Without it the records would grow with each iteration, the loop would
    // allocate, and the "commands" counter would give a running total.
    void Render() {
        E::RenderLog::Clear();
        BlurFeature::renderBlurTexture = true;  // one blur every frame
        pipeline.RenderCamera(*main);
        pipeline.RenderCamera(*second);
    }
};

// Built on the first call and shared by both benchmarks, so they deal with the same commands
// whichever runs first. The object is not deleted, so no destructor touches the global log while
// the program shuts down.
Frame& TheFrame() {
    static Frame* frame = new Frame();
    return *frame;
}

// Averages the allocations made since `before`, which must be read after all setup, just ahead of
// the timed loop. The division is done in doubles, so 250 allocations over 500 iterations show as
// 0.5 and not 0. With no iterations the divisor is 1.
void CountAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_frame"] = static_cast<double>(bench::g_allocations.load() - before) /
                                         static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}

void BM_RenderFrame(benchmark::State& state) {
    Frame& f = TheFrame();
    // Three untimed frames let lists and caches reach their size before the allocation count is
    // read, so first-use growth is not charged to the loop.
    for (int w = 0; w < 3; ++w) f.Render();
    const long long before = bench::g_allocations.load();
    for (auto _ : state) f.Render();
    CountAllocations(state, before);
    state.counters["commands"] = static_cast<double>(E::RenderLog::records().size());
    // Guards the ratio against a frame that is fast because it drew almost nothing. The log holds
    // the last frame only, and 100 records are just enough to pass.
    if (E::RenderLog::records().size() < 100) state.SkipWithError("the frame logged too little");
}

// The frame's own log entries appended one by one to a log sized for them.
void BM_AppendCommands(benchmark::State& state) {
    Frame& f = TheFrame();
    // Renders a frame itself, so the log is filled even when a filter runs this benchmark alone.
    f.Render();
    const std::vector<E::RenderCommand> commands(E::RenderLog::records().begin(), E::RenderLog::records().end());
    std::vector<E::RenderCommand> log;
    // clear() keeps the capacity, so push_back never has to grow the buffer, and the loop measures
    // just the copying of the commands.
    log.reserve(commands.size());
    const long long before = bench::g_allocations.load();
    for (auto _ : state) {
        log.clear();
        for (const E::RenderCommand& c : commands) {
            log.push_back(c);
            // Makes each append reach memory before the next, so the compiler cannot merge the
            // writes into one block copy.
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(log.data());
    }
    CountAllocations(state, before);
}

}  // namespace
}  // namespace qor

// main finds its results by these names, so a rename has to be made in both places.
BENCHMARK(qor::BM_RenderFrame)->Name("render/frame")->Unit(benchmark::kMicrosecond);
BENCHMARK(qor::BM_AppendCommands)->Name("render/append_commands")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The last number is the highest accepted ratio of frame time to append time.
    return qor::bench::RunWithRatios(argc, argv, {{"render frame", "render/frame", "render/append_commands", 2.0}},
                                     qor::bench::RatioTime::ThreadCpu);
}
