// The render phase of the presentation systems over 1,000 entities (a render
// object, a render mesh with two float and one colour parameter, a clip player and
// a visual effect each) against a loop writing the same converted values to the
// same engine fields: at most 1.5x, and no heap allocation per step once warm.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_allocations.h"
#include "bench_presentation_run.h"
#include "bench_ratios.h"
#include "data/objects/qor_animation_player_object.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "foundation/engine_math/fconvert.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/render/particle_system.h"
#include "presentation/systems/qor_presentation_systems.h"

namespace {

using namespace qor;
namespace FME = FixedMathExtension;

// Both benchmarks multiply their iteration count by this to report items processed, so the setup
// loop must create exactly this many entities for the per-entity rates to hold.
constexpr int kEntities = 1000;

// Each benchmark builds its own run. The player and the effect object are made once here, and
// every entity's components name those same two as their prefabs.
struct RenderRun : qor::bench::PresentationRun {
    RenderRun() : PresentationRun(AddPresentationSystems) {
        auto player = scene.CreateObject("player");
        // Kept inactive while the animation, its clip and the player component go on, then
        // activated, so whatever runs on activation finds the clip already set.
        player->SetActive(false);
        auto animation = player->AddComponent<engine::Animation>();
        auto clip = engine::Handle<engine::AnimationClip>::Make("idle");
        clip->length = 1.0f;
        animation->AddClip(clip, "idle");
        animation->clip = clip;
        player->AddComponent<QorAnimationPlayerObject>();
        player->SetActive(true);
        auto fx = scene.CreateObject("fx");
        auto effect = fx->AddComponent<QorUnityVisualEffectObject>();
        effect->particleSystems.push_back(fx->AddComponent<engine::ParticleSystem>());
        for (int i = 0; i < kEntities; ++i) {
            const QorEntity e = world->CreateEntity("e");
            QorTransformComp t = QorSystem::CreateComp<QorTransformComp>();
            // Only x varies: entity 7 sits at (7, 1, 2).
            t.position = FVector3(fix(i), fix(1), fix(2));
            e.AddComp<QorTransformComp>(t);
            // The parameter maps are dereferenced straight away, so this relies on CreateComp
            // returning a component whose maps already exist.
            QorRenderMeshComp mesh = QorSystem::CreateComp<QorRenderMeshComp>();
            (*mesh.floatParameters)["_Glow"] = fix(1) / fix(2);
            (*mesh.floatParameters)["_Fade"] = fix(1) / fix(4);
            (*mesh.colorParameters)["_Tint"] = FColor::red;
            e.AddComp<QorRenderMeshComp>(mesh);
            QorAnimationPlayerComp p = QorSystem::CreateComp<QorAnimationPlayerComp>();
            p.prefab = player;
            e.AddComp<QorAnimationPlayerComp>(p);
            QorVisualEffectComp v = QorSystem::CreateComp<QorVisualEffectComp>();
            v.prefab = fx;
            v.autoPlay = false;
            e.AddComp<QorVisualEffectComp>(v);
            entities.push_back(e);
        }
    }
    // Handles in creation order; DirectWrites walks them to find the objects it writes to.
    std::vector<QorEntity> entities;
};

// Reports the average since `before`, which the caller must read after warming up. Dividing as
// doubles keeps rare allocations visible: 5 allocations over 1,000 steps show as 0.005, not 0. A
// step count of zero is replaced by 1 to avoid dividing by zero.
void CountAllocations(benchmark::State& state, long long before, std::int64_t steps) {
    state.counters["allocs_per_step"] =
        static_cast<double>(qor::bench::g_allocations.load() - before) / static_cast<double>(steps > 0 ? steps : 1);
}

void RenderPhase(benchmark::State& state) {
    RenderRun r;
    r.manager->Render();  // warm
    // Read after the warm call, so what the first Render allocates stays out of the average.
    const long long before = qor::bench::g_allocations.load();
    for (auto _ : state) r.manager->Render();
    CountAllocations(state, before, state.iterations());
    state.SetItemsProcessed(state.iterations() * kEntities);
}

// The baseline takes its object pointers right after constructing the run, with no Render call in
// between, so the render objects, players and effects must already exist by then.
void DirectWrites(benchmark::State& state) {
    RenderRun r;
    // The three pointers are borrowed from the handles in the entity's components. The run is
    // declared before the list of targets and so outlives it.
    struct Target {
        QorEntity entity;
        QorUnityRenderObject* renderObject;
        QorAnimationPlayerObject* player;
        QorUnityVisualEffectObject* effect;
    };
    std::vector<Target> targets;
    for (const QorEntity e : r.entities) {
        targets.push_back({e, e.GetComp<QorRenderObjectComp>().renderObject.get(),
                           e.GetComp<QorAnimationPlayerRuntimeComp>().animationPlayerObject.get(),
                           e.GetComp<QorVisualEffectRuntimeComp>().visualEffectObject.get()});
    }
    // One closure serves both the warm pass and the timed passes, so they run the same code.
    auto write = [&] {
        for (const Target& t : targets) {
            // Looked up again on every pass, so the baseline pays for component access as well as
            // for the engine writes.
            const QorTransformComp& transform = t.entity.GetComp<QorTransformComp>();
            const QorRenderMeshComp& mesh = t.entity.GetComp<QorRenderMeshComp>();
            const QorRenderObjectComp& object = t.entity.GetComp<QorRenderObjectComp>();
            engine::Transform& rt = t.renderObject->transform();
            // The offset is added in fixed point, before the conversion to float. It applies to
            // the render object alone; the player and the effect below take the bare position.
            rt.SetLocalPosition(FME::ToVector3(transform.position + object.offset));
            rt.SetLocalRotation(FME::ToQuaternion(transform.rotation));
            rt.SetLocalScale(FME::ToVector3(transform.scale));
            t.renderObject->meshRenderer->enabled = mesh.visible;
            for (const auto& [name, value] : *mesh.floatParameters)
                t.renderObject->propertyBlock->SetFloat(name, value.AsFloat());
            for (const auto& [name, value] : *mesh.colorParameters) {
                t.renderObject->propertyBlock->SetColor(name, FME::ToColor(value));
            }
            // Handed over once, after the two floats and the colour are in the block, so an entity
            // costs one handover per pass rather than one per parameter.
            t.renderObject->meshRenderer->SetPropertyBlock(*t.renderObject->propertyBlock);
            // The casts give both pointers the same type; a braced list of two different pointer
            // types would not compile here.
            for (engine::Component* c :
                 {static_cast<engine::Component*>(t.player), static_cast<engine::Component*>(t.effect)}) {
                engine::Transform& ct = c->transform();
                ct.SetLocalPosition(FME::ToVector3(transform.position));
                ct.SetLocalRotation(FME::ToQuaternion(transform.rotation));
                ct.SetLocalScale(FME::ToVector3(transform.scale));
            }
            t.effect->SetTimeScale(t.entity.GetComp<QorVisualEffectComp>().timeScale);
        }
    };
    write();
    // Read after one untimed pass, matching the warm call in RenderPhase.
    const long long before = qor::bench::g_allocations.load();
    for (auto _ : state) write();
    CountAllocations(state, before, state.iterations());
    state.SetItemsProcessed(state.iterations() * kEntities);
}

}  // namespace

// The names given here are the strings main pairs up, so a rename has to be made in both places.
BENCHMARK(RenderPhase)->Name("presentation/render_phase")->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectWrites)->Name("presentation/direct_writes")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The last number is the limit on the first time divided by the second: 200 us of direct
    // writes allow 300 us of render phase.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"render phase", "presentation/render_phase", "presentation/direct_writes", 1.5}},
                                     qor::bench::RatioTime::ThreadCpu);
}
