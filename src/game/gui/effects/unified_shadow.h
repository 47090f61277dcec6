#pragma once
// One drop shadow for many interface graphics: the shadows that share a
// profile take its colour and distance, so changing the profile changes them
// all. The pass works on a pooled list sized once, so a warm rebuild allocates
// nothing.
#include <memory>

#include "gui/toolkit/graphics/mesh_effects.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor {

// The shared settings, from the interface assets.
class UnifiedShadowProfile final : public engine::Component {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<UnifiedShadowProfile>(*this); }
    engine::Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 effectDistance{1.0f, -1.0f};
};

class UnifiedShadow final : public BaseMeshEffect {
public:
    static constexpr float kMaxEffectDistance = 600.0f;

    UnifiedShadow() = default;
    UnifiedShadow(const UnifiedShadow& other)
        : BaseMeshEffect(other),
          profile(other.profile),
          useGraphicAlpha_(other.useGraphicAlpha_),
          useGraphicColor_(other.useGraphicColor_) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<UnifiedShadow>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(profile); }

    engine::Handle<UnifiedShadowProfile> profile;

    // The profile's; clear black without one.
    engine::Color effectColor() const;
    void SetEffectColor(const engine::Color& value);
    engine::Vector2 effectDistance() const;
    // Each axis clamped to -600..600; a change below 1e-10 squared is none.
    void SetEffectDistance(engine::Vector2 value);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);
    bool useGraphicColor() const { return useGraphicColor_; }
    void SetUseGraphicColor(bool value);

    using BaseMeshEffect::ModifyMesh;
    void ModifyMesh(VertexHelper& vh) override;

private:
    bool useGraphicAlpha_ = true;
    bool useGraphicColor_ = true;
};

}  // namespace qor
