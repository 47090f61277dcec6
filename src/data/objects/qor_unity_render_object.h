#pragma once
// QorUnityRenderObject: the mesh renderer, mesh filter and property block through
// which the presentation systems draw an entity object.
#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/render/material_property_block.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

class QorUnityRenderObject final : public engine::Behaviour {
public:
    QorUnityRenderObject() = default;
    QorUnityRenderObject(const QorUnityRenderObject& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorUnityRenderObject>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Handle<engine::MeshFilter> meshFilter;
    // Made by Initialize; owned here.
    std::shared_ptr<engine::MaterialPropertyBlock> propertyBlock;

    // Takes the object's mesh renderer and filter (adding each when missing) and a
    // new property block.
    void Initialize();
    // These fail naming the object when the renderer (or block) is missing.
    void SetVisibility(bool visible);
    void UpdatePropertyBlock();
    // Clears the renderer's material, the filter's mesh and the block.
    void ResetComps();

protected:
    void OnDestroyed() override;
};

}  // namespace qor
