/*
 * Holds small independent behaviours: one builds a flat ring mesh, one logs the keys of a curve,
 * one fades a material effect on a graphic, and one switches its own object off when enabled. The
 * effect runs from Play through OnUpdate to Finish, which puts the original material back.
 */
#include "game/gui/utilities/editor_aids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/log/qor_logger.h"
#include "gui/toolkit/graphics/graphic.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

engine::Handle<engine::Mesh> StarMeshCreater::Build() const {
    auto mesh = engine::Handle<engine::Mesh>::Make();
    const int quads = std::max(count, 0);
    const float radii[2] = {inRadius, outRadius};
    for (int i = 0; i < quads; ++i) {
        const float angles[2] = {
            static_cast<float>(i) / static_cast<float>(quads) * 2.0f * std::numbers::pi_v<float>,
            static_cast<float>(i + 1) / static_cast<float>(quads) * 2.0f * std::numbers::pi_v<float>};
        for (const float a : angles) {
            for (const float r : radii) {
                const engine::Vector3 v{r * std::sin(a), r * std::cos(a), 0.0f};
                mesh->vertices.push_back(v);
                mesh->uv.push_back({v.x, v.y});
            }
        }
        // Each quad has its own four vertices, inner then outer at each of its two angles. Quad 1
        // starts at 4 and gives the triangles 4, 6, 5 and 5, 6, 7.
        const int b = 4 * i;
        for (const int t : {b, b + 2, b + 1, b + 1, b + 2, b + 3}) mesh->triangles.push_back(t);
    }
    mesh->RecalculateBounds();
    mesh->UploadMeshData(true);
    return mesh;
}

void StarMeshCreater::OnStart() {
    if (const auto filter = gameObject().GetComponent<engine::MeshFilter>()) filter->sharedMesh = Build();
}

void TestDemo05::OnStart() {
    for (const engine::Keyframe& key : curve.keys()) {
        QorLogger::Info({"Demo05"}, "Time: {0} Values: {1} in: {2} out: {3}", key.time, key.value, key.inTangent,
                        key.outTangent);
    }
}

namespace {

float Now() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    return loop != nullptr ? loop->time().timeSinceStart() : 0.0f;
}

}  // namespace

void UIGlitchTransition::OnEnabled() {
    if (playOnAwake) Play();
}

void UIGlitchTransition::Play() {
    if (!glitchMat || durTime <= 0.0f) return;
    const auto graphic = gameObject().GetComponent<Graphic>();
    if (!graphic) return;
    // A running effect is ended first; otherwise original_ would take the effect's own copy and
    // the real material would be lost.
    if (playing_) Finish();
    original_ = graphic->material();
    copy_ = engine::Handle<engine::Material>::Make(*glitchMat);
    copy_->SetFloat("_Step", 1.0f);
    graphic->SetMaterial(copy_);
    start_ = Now();
    playing_ = true;
}

void UIGlitchTransition::OnUpdate() {
    if (!playing_) return;
    const float progress = std::clamp((Now() - start_) / durTime, 0.0f, 1.0f);
    // With a durTime of 2, half a second in gives a progress of 0.25 and a _Step of 0.75. Play
    // refuses a durTime of 0 or less, so the division holds.
    if (copy_) copy_->SetFloat("_Step", 1.0f - progress);
    if (progress >= 1.0f) Finish();
}

void UIGlitchTransition::Finish() {
    playing_ = false;
    if (const auto graphic = gameObject().GetComponent<Graphic>()) graphic->SetMaterial(original_);
    original_ = nullptr;
    copy_ = nullptr;
}

void CameraTool::OnEnabled() { gameObject().SetActive(false); }

}  // namespace qor
