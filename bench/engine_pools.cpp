// Template pools against making and ending the engine objects each time: a Get
// plus Recycle of a pooled effect should cost at most a quarter of instantiating
// and destroying the same template.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_presentation_run.h"
#include "bench_ratios.h"
#include "data/objects/qor_unity_visual_effect_object.h"
#include "platform/engine/assets/instantiate.h"

namespace {

using namespace qor;

// A run's world with its pools, and an effect template of a root and three
// children, each with a renderer and a particle system.
struct PoolsRun : qor::bench::PresentationRun {
    PoolsRun() {
        pools = static_cast<QorUnityPoolManager*>(world->unityPoolManager());
        effect = scene.CreateObject("effect")->AddComponent<QorUnityVisualEffectObject>();
        for (const char* name : {"core", "sparks", "smoke"}) {
            engine::Handle<engine::GameObject> child = scene.CreateObject(name);
            child->transform().SetParent(&effect->transform(), false);
            child->AddComponent<engine::MeshRenderer>()->sharedMaterial = engine::Material::WithShader("fx");
            effect->particleSystems.push_back(child->AddComponent<engine::ParticleSystem>());
            child->AddComponent<engine::ParticleSystemRenderer>();
        }
    }
    QorUnityPoolManager* pools = nullptr;
    engine::Handle<QorUnityVisualEffectObject> effect;
};

void PooledGetRecycle(benchmark::State& state) {
    PoolsRun r;
    const engine::Handle<QorUnityPooledObject> templ(r.effect);
    for (auto _ : state) {
        engine::Handle<QorUnityPooledObject> instance = r.pools->Get(templ);
        benchmark::DoNotOptimize(instance.get());
        r.pools->Recycle(instance);
    }
}

void InstantiateDestroy(benchmark::State& state) {
    PoolsRun r;
    for (auto _ : state) {
        engine::Handle<engine::GameObject> copy = engine::Instantiate(r.effect->gameObject());
        benchmark::DoNotOptimize(copy.get());
        engine::DestroyImmediate(copy);
    }
}

}  // namespace

BENCHMARK(PooledGetRecycle)->Name("template/pool_get_recycle");
BENCHMARK(InstantiateDestroy)->Name("template/instantiate_destroy");

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv, {{"pooled get+recycle", "template/pool_get_recycle", "template/instantiate_destroy", 0.25}},
        qor::bench::RatioTime::ThreadCpu);
}
