/*
 * Keeps the ambient sky colour for the process and searches the active scene for its main light.
 * The search runs afresh on each call, so changes to lights show at once and no result is cached.
 */
#include "platform/engine/render/lighting.h"

#include <cmath>

#include "platform/engine/core/scene.h"

namespace qor::engine {

namespace {
Color& Ambient() {
    static Color color{0.212f, 0.227f, 0.259f, 1.0f};
    return color;
}
}  // namespace

Color RenderSettings::ambientSkyColor() { return Ambient(); }
void RenderSettings::SetAmbientSkyColor(const Color& color) { Ambient() = color; }

Light* FindMainLight() {
    const Scene* scene = Scene::active();
    if (scene == nullptr) return nullptr;
    Light* best = nullptr;
    // Every camera render asks, so the walk makes no lists.
    scene->ForEachObject([&best](const GameObject& go) {
        if (!go.activeInHierarchy()) return;
        go.ForEachComponent<Light>([&best](Light& light, const auto&) {
            if (!light.enabled || light.type != LightType::Directional) return;
            // The strict comparison keeps the earlier of equals: intensities 1, 2, 2 give the
            // second light.
            if (best == nullptr || light.intensity > best->intensity) best = &light;
        });
    });
    return best;
}

float GammaToLinearSpace(float value) {
    // Straight near black, a power curve above: 0.5 becomes about 0.214.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

}  // namespace qor::engine
