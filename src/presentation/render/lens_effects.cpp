/*
 * Prepares what three scene effects show on each frame. LensFlareEffect turns its flare list into
 * one mesh, while materials and fade distances reach the renderer by separate paths. Each of these
 * paths calls Initialize first, so component handles are looked up on demand. After the list
 * changes, both UpdateGeometry and UpdateMaterials are needed, because the per-frame update only
 * refreshes the fade distances and occlusion radius. SimpleFlare and LensRain follow the main
 * camera and leave their object as it is while there is none.
 */
#include "presentation/render/lens_effects.h"

#include <array>
#include <cmath>
#include <span>

#include "platform/engine/base/application.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/camera_util.h"

namespace qor {

namespace E = engine;

namespace {

// Must match FlareVertex field by field: 3 + 4 + 2 + 4 floats make 13, or 52 bytes, all in stream
// 0. A field changed in only one of the two shifts everything read after it.
constexpr std::array<E::VertexAttributeDescriptor, 4> kFlareLayout{{
    {E::VertexAttribute::Position, E::VertexAttributeFormat::Float32, 3, 0},
    {E::VertexAttribute::Color, E::VertexAttributeFormat::Float32, 4, 0},
    {E::VertexAttribute::TexCoord0, E::VertexAttributeFormat::Float32, 2, 0},
    {E::VertexAttribute::TexCoord1, E::VertexAttributeFormat::Float32, 4, 0},
}};

// Paired by index with kUVs: corner 0 at (-1, -1) takes UV (0, 1), so v runs downwards while y
// runs upwards.
constexpr std::array<E::Vector3, 4> kCorners{{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}};
constexpr std::array<E::Vector2, 4> kUVs{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};

// Deferred destruction belongs to play mode; in the editor outside play the object has to go at
// once.
void DestroyForMode(const E::Handle<E::Object>& object) {
    if (!object) return;
    if (E::Application::isPlaying()) {
        E::Destroy(object);
    } else {
        E::DestroyImmediate(object);
    }
}

}  // namespace

// The member-wise copy would otherwise keep handles to the original object's components. The
// original's made mesh is remembered in originalMesh_, so that the copy's first Initialize can
// recognise it in its own holder.
std::shared_ptr<E::Component> LensFlareEffect::Clone() const {
    auto copy = std::make_shared<LensFlareEffect>(*this);
    copy->light_ = nullptr;
    copy->meshRenderer_ = nullptr;
    copy->meshFilter_ = nullptr;
    copy->propertyBlock_.reset();
    copy->madeMesh_ = nullptr;
    copy->originalMesh_ = madeMesh_;
    return copy;
}

std::shared_ptr<E::Component> SimpleFlare::Clone() const {
    auto copy = std::make_shared<SimpleFlare>(*this);
    copy->renderer_ = nullptr;
    return copy;
}

std::shared_ptr<E::Component> LensRain::Clone() const {
    auto copy = std::make_shared<LensRain>(*this);
    copy->camera_ = nullptr;
    return copy;
}

void LensFlareEffect::Initialize() {
    if (!meshFilter_) meshFilter_ = gameObject().GetComponent<E::MeshFilter>();
    if (!meshRenderer_) meshRenderer_ = gameObject().GetComponent<E::MeshRenderer>();
    if (!light_) light_ = gameObject().GetComponent<E::Light>();
    // A copied holder still shows the original's mesh: rebuilding or destroying it
    // here would change the original's flare.
    const bool shared = originalMesh_ && meshFilter_ && meshFilter_->sharedMesh == originalMesh_;
    // A mesh that was already assigned and is not the original's made one is kept, and madeMesh_
    // then stays unset.
    if (meshFilter_ && (!meshFilter_->sharedMesh || shared)) madeMesh_ = meshFilter_->sharedMesh = InitMesh();
    // The sharing test is needed once; after it the holder has a mesh of its own or one it was
    // given.
    originalMesh_ = nullptr;
}

E::Handle<E::Mesh> LensFlareEffect::InitMesh() {
    auto mesh = E::Handle<E::Mesh>::Make("LensFlare (" + gameObject().name() + ")");
    mesh->MarkDynamic();
    return mesh;
}

void LensFlareEffect::UpdateGeometry() {
    Initialize();
    // The mesh holder is required on the object.
    if (!meshFilter_) return;
    E::Mesh& mesh = *meshFilter_->sharedMesh;
    mesh.Clear();
    std::size_t n = flares.size();
    if (n > kMaxFlares) {
        E::LogError("LensFlareEffect on '" + gameObject().name() + "' has " + std::to_string(n) +
                    " flares; only the first " + std::to_string(kMaxFlares) + " are drawn");
        n = kMaxFlares;
    }
    // The three buffers are members, so a rebuild with no more flares than before reuses their
    // memory.
    vertices_.resize(4 * n);
    indices_.resize(6 * n);
    subMeshes_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A missing entry still gets a default quad, which keeps sub-mesh i in step with flares[i]
        // and its material.
        const FlareSettings flare = flares[i].value_or(FlareSettings{});
        E::Color c = flare.color;
        if (flare.multiplyByLightColor && light_) {
            const E::Color& l = light_->color;
            const float k = light_->intensity;
            // Alpha is scaled as well and nothing is clamped: red 0.5 under a light of red 0.8 and
            // intensity 2 gives 0.8, and intensity 4 gives 1.6.
            c = {c.r * l.r * k, c.g * l.g * k, c.b * l.b * k, c.a * l.a * k};
        }
        // The sign of the second component separates the two modes: -1 means automatic rotation,
        // so a fixed angle is stored without its sign and -30 becomes 30.
        const E::Vector4 custom{flare.rayPosition, flare.autoRotate ? -1.0f : std::fabs(flare.rotation), flare.size.x,
                                flare.size.y};
        for (std::size_t k = 0; k < 4; ++k) vertices_[4 * i + k] = {kCorners[k], c, kUVs[k], custom};
        // The cap on n keeps this in 16 bits: the last flare, 16383, starts at 65532 and ends at
        // 65535. Flare 1 has vertices 4 to 7 and indices 4, 5, 6, 6, 7, 4.
        const auto base = static_cast<std::uint16_t>(4 * i);
        const std::array<std::uint16_t, 6> quad{base,
                                                static_cast<std::uint16_t>(base + 1),
                                                static_cast<std::uint16_t>(base + 2),
                                                static_cast<std::uint16_t>(base + 2),
                                                static_cast<std::uint16_t>(base + 3),
                                                base};
        for (std::size_t k = 0; k < 6; ++k) indices_[6 * i + k] = quad[k];
        subMeshes_[i] = E::SubMeshDescriptor{};
        subMeshes_[i].indexStart = static_cast<int>(6 * i);
        subMeshes_[i].indexCount = 6;
    }
    const int vertexCount = static_cast<int>(vertices_.size());
    const int indexCount = static_cast<int>(indices_.size());
    mesh.SetVertexBufferParams(vertexCount, kFlareLayout);
    mesh.SetIndexBufferParams(indexCount, E::IndexFormat::UInt16);
    mesh.SetVertexBufferData(std::span<const FlareVertex>(vertices_), 0, 0, vertexCount);
    mesh.SetIndexBufferData(indices_, 0, 0, indexCount);
    mesh.SetSubMeshes(subMeshes_);
    // Every quad has the same corners between -1 and 1, and the shader places it, so the positions
    // say nothing of the drawn extent; the bounds come from occlusionRadius instead.
    mesh.bounds = E::Bounds{{}, {occlusionRadius, occlusionRadius, occlusionRadius}};
}

void LensFlareEffect::UpdateMaterials() {
    Initialize();
    if (!meshRenderer_) return;
    std::vector<E::Handle<E::Material>> materials;
    materials.reserve(flares.size());
    // A missing flare adds a null material and not a gap, because the renderer matches materials
    // to sub-meshes by position.
    for (const auto& flare : flares) materials.push_back(flare ? flare->material : nullptr);
    meshRenderer_->SetSharedMaterials(materials);
}

void LensFlareEffect::OnAfterLoad() {
    for (auto& flare : flares) {
        // Compares the squared length, so sizes shorter than about 0.00001 count as zero. The
        // whole entry is replaced, its colour and material included.
        const bool zero = flare && flare->size.x * flare->size.x + flare->size.y * flare->size.y < 1e-10f;
        if (!flare || zero) flare = FlareSettings{};
    }
}

void LensFlareEffect::OnUpdate() {
    Initialize();
    if (!meshRenderer_) return;
    if (!propertyBlock_) propertyBlock_.emplace();
    // Reads the renderer's current block first, so values that others have set on it survive the
    // write back.
    meshRenderer_->GetPropertyBlock(*propertyBlock_);
    propertyBlock_->SetVector("_LensFlareFadeData",
                              {nearFadeStartDistance, nearFadeEndDistance, farFadeStartDistance, farFadeEndDistance});
    propertyBlock_->SetFloat("_OcclusionRadius", occlusionRadius);
    meshRenderer_->SetPropertyBlock(*propertyBlock_);
}

void LensFlareEffect::OnDestroyed() {
    if (meshFilter_ && meshFilter_->sharedMesh) DestroyForMode(meshFilter_->sharedMesh);
}

// Switches the renderer and not the object, so this update keeps running and can show the flare
// again. The edges count as inside: x = 1.0 is shown, 1.01 is hidden.
void SimpleFlare::OnUpdate() {
    const E::Handle<E::Camera> camera = E::Camera::main();
    if (!camera) return;
    if (!renderer_) renderer_ = gameObject().GetComponent<E::MeshRenderer>();
    if (!renderer_) return;
    const E::Vector3 p = E::WorldToViewportPoint(*camera, transform().position());
    const bool inside = p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
    if (renderer_->enabled != inside) renderer_->enabled = inside;
}

void LensRain::OnUpdate() {
    if (!camera_) camera_ = E::Camera::main();
    if (!camera_) return;
    const E::Transform& eye = camera_->transform();
    const E::Vector3 forward = E::Rotate(eye.rotation(), {0.0f, 0.0f, 1.0f});
    // A near plane at 0.3 puts the object 1.3 units along the view direction, where the near plane
    // does not clip its centre.
    const float d = camera_->nearClipPlane + 1.0f;
    const E::Vector3 p = eye.position();
    transform().SetPosition({p.x + forward.x * d, p.y + forward.y * d, p.z + forward.z * d});
    transform().SetRotation(eye.rotation());
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace qor
