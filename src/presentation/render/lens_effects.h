#pragma once
// Scene effects the artists place on objects: a lens flare mesh of one quad per
// element (the flare shader places the quads), a flare shown only while inside
// the main camera's view, and rain drops kept just in front of the main camera.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/lighting.h"
#include "platform/engine/render/material_property_block.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

struct FlareSettings {
    float rayPosition = 0.0f;
    engine::Handle<engine::Material> material;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool multiplyByLightColor = true;
    engine::Vector2 size{0.3f, 0.3f};
    float rotation = 0.0f;
    bool autoRotate = true;
};

// One vertex of the flare mesh, in the stream's order.
struct FlareVertex {
    engine::Vector3 position;
    engine::Color color;
    engine::Vector2 uv;
    engine::Vector4 customData;
};
static_assert(sizeof(FlareVertex) == 52);

class LensFlareEffect final : public engine::Behaviour {
public:
    // 16-bit indices address this many quads.
    static constexpr std::size_t kMaxFlares = 65536 / 4;

    // A copy finds its own object's components, and makes its own mesh where its
    // holder shares the one this effect made.
    std::shared_ptr<engine::Component> Clone() const override;

    float occlusionRadius = 1.0f;
    float nearFadeStartDistance = 1.0f;
    float nearFadeEndDistance = 1.0f;
    float farFadeStartDistance = 500.0f;
    float farFadeEndDistance = 500.0f;
    // A missing entry is none.
    std::vector<std::optional<FlareSettings>> flares;

    // Finds the object's mesh holder, renderer and light where not yet found, and
    // gives the holder a mesh when it has none.
    void Initialize();
    engine::Handle<engine::Mesh> InitMesh();
    // Rebuilds the mesh: a quad and a sub-mesh per flare. Flares past kMaxFlares
    // are left out, with one error.
    void UpdateGeometry();
    // The renderer draws each flare with its material, in list order.
    void UpdateMaterials();
    // Replaces missing entries and those of zero size by default ones.
    void OnAfterLoad();

protected:
    void OnEnabled() override { UpdateGeometry(); }
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    engine::Handle<engine::Light> light_;
    engine::Handle<engine::MeshRenderer> meshRenderer_;
    engine::Handle<engine::MeshFilter> meshFilter_;
    std::optional<engine::MaterialPropertyBlock> propertyBlock_;
    std::vector<FlareVertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<engine::SubMeshDescriptor> subMeshes_;
    // The mesh InitMesh made for this effect, and in a copy the original's one.
    engine::Handle<engine::Mesh> madeMesh_;
    engine::Handle<engine::Mesh> originalMesh_;
};

// Shows the object's renderer only while its position lies inside the main
// camera's viewport rectangle (depth not considered, so behind the camera too).
class SimpleFlare final : public engine::Behaviour {
public:
    // A copy finds its own renderer.
    std::shared_ptr<engine::Component> Clone() const override;

protected:
    void OnUpdate() override;

private:
    engine::Handle<engine::MeshRenderer> renderer_;
};

// Keeps its object one unit past the main camera's near plane, turned with it.
class LensRain final : public engine::Behaviour {
public:
    // A copy takes the main camera of its own first update.
    std::shared_ptr<engine::Component> Clone() const override;

protected:
    void OnUpdate() override;

private:
    engine::Handle<engine::Camera> camera_;
};

}  // namespace qor
