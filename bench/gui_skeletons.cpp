// 100 interface skeletons of a 30-bone skeleton played, drawn and uploaded to
// their canvas renderers each frame, against the same 100 as entities stepped
// by the player system and drawn by the skeleton render system into their
// render objects (target <= 1.3x).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "animation/qor_player_systems.h"
#include "animation/qor_skeleton_render_systems.h"
#include "animation/qor_skeleton_systems.h"
#include "bench_ratios.h"
#include "data/objects/qor_unity_render_object.h"
#include "ecs/ecs.h"
#include "gui/controls/gui_skeleton_fixture.h"
#include "gui/controls/skeleton/qor_gui_skeleton.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_settings.h"

namespace {

using namespace qor;

constexpr int kSkeletons = 100;
constexpr int kBones = 30;
// Both sides advance by this same step; the entity side converts it to fixed point first.
constexpr float kFrame = 1.0f / 60;

void BM_InterfaceSkeletons(benchmark::State& state) {
    engine::Scene scene("Gui");
    // One skeleton data object serves all 100 skeletons, so only their playing state is separate.
    const auto data = test::GuiTestSkeleton(kBones);
    std::vector<QorGuiSkeleton*> skeletons;
    for (int i = 0; i < kSkeletons; ++i) {
        auto object = scene.CreateObject("hero");
        object->AddComponent<engine::RectTransform>();
        auto g = object->AddComponent<QorGuiSkeleton>();
        // The animation name and the data are set before RebuildSkeleton, so the rebuild has both
        // to work from.
        g->animationName = "wave";
        g->skeletonData = engine::Handle<QorSkeletonData>(data);
        g->RebuildSkeleton();
        // The raw pointers stay usable because the scene declared above outlives the vector and
        // the loop.
        skeletons.push_back(g.get());
    }
    for (auto _ : state)
        for (QorGuiSkeleton* g : skeletons) g->Tick(kFrame);
    // Both benchmarks count 100 items per iteration, so their items per second compare directly as
    // skeletons per second.
    state.SetItemsProcessed(state.iterations() * kSkeletons);
}

// A fresh engine object with an initialised render object per comp, as the
// presentation's render object system gives one.
struct BindRenderObject final : QorCompInitializeSystem<QorRenderObjectComp> {
    // Creates the object in whichever scene is active, so a scene must exist before any entity
    // gets this component. BM_EntitySkeletons constructs its "Game" scene first for that reason.
    void Initialize(QorEntity e, QorRenderObjectComp& comp) override {
        engine::Handle<engine::GameObject> go = engine::Scene::active()->CreateObject(e.name());
        comp.renderObject = go->AddComponent<QorUnityRenderObject>();
        comp.renderObject->Initialize();
    }
};

// Sets up in order of need: settings, scene, system table, world and manager, and only then the
// entities, so the initialise systems are in place when components are added.
void BM_EntitySkeletons(benchmark::State& state) {
    QorSettings::SetInstance(std::make_unique<QorSettings>());
    engine::Scene scene("Game");
    QorSystemTable table;
    AddAnimationSystems(table);
    // Stands in the same table as the animation systems, so the manager takes both from one
    // Initialize call.
    table.Add<BindRenderObject>();
    QorSystemManager manager;
    QorWorld world;
    world.Initialize();
    manager.Initialize(table, "Bench");
    const auto data = test::GuiTestSkeleton(kBones);
    for (int i = 0; i < kSkeletons; ++i) {
        const QorEntity e = world.CreateEntity("hero");
        e.AddComp<QorTransformComp>();
        QorSkeletonComp skeleton = QorSystem::CreateComp<QorSkeletonComp>();
        skeleton.skeletonData = data;
        // The component is filled in before it is added, so whatever reacts to the addition
        // already sees its data and visibility.
        skeleton.visible = true;
        e.AddComp<QorSkeletonComp>(skeleton);
        QorPlayerComp& player = e.AddComp<QorPlayerComp>();
        player.animationName = "wave";
        // Looping keeps the animation playing however many iterations the benchmark library
        // chooses to run.
        player.loop = true;
        player.timeScale = fix::One;
    }
    QorFrameInfo frame;
    // Set once, since each iteration advances by the same step.
    frame.deltaTime = fix(kFrame);
    QorPlayerUpdateSystem players;
    QorSkeletonRenderSystem render;
    for (auto _ : state) {
        // The player system steps first and the render system draws afterwards, so each iteration
        // draws the pose of its own step. Both are called directly, which keeps the manager's
        // other systems out of the timing.
        players.Update(&frame);
        render.Render();
    }
    state.SetItemsProcessed(state.iterations() * kSkeletons);
    // The world goes first, while the manager and the settings still exist; the settings instance
    // is cleared last.
    world.Dispose();
    manager.Dispose();
    QorSettings::SetInstance(nullptr);
}

BENCHMARK(BM_InterfaceSkeletons)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntitySkeletons)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The two names are the benchmark functions' own, as no Name() is given above, and 1.3 is the
    // target ratio.
    return qor::bench::RunWithRatios(
        argc, argv, {{"interface skeletons per entity skeleton", "BM_InterfaceSkeletons", "BM_EntitySkeletons", 1.3}});
}
