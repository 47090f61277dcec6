#pragma once
// Small behaviours of the game's effect templates: markers the hit-effect systems
// look for, lockers that keep an effect's own flip or rotation under a mirrored
// or turning parent, particle flipping with the facing, trail clearing when an
// effect is recycled, and looping clips started at a random phase.
#include <memory>
#include <vector>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/animation.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/engine/render/particle_system.h"

namespace qor {

// Marks an effect whose local rotation the bullet-hit effect system sets.
class BulletHitEffectHandler final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<BulletHitEffectHandler>(*this);
    }
};

// Marks an effect whose local scale the melee-hit effect system sets.
class MeleeHitEffectHandler final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<MeleeHitEffectHandler>(*this); }
};

// Keeps the local scale x the object had when created.
class FlipLocker final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<FlipLocker>(*this); }

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    float initialScaleX_ = 0.0f;
};

// Keeps the local Euler angles the object had when created.
class RotationLocker final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<RotationLocker>(*this); }

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    engine::Vector3 initialRotation_;
};

// Mirrors the listed particle renderers vertically while the object faces left;
// the renderers are touched only when the facing changes.
class ParticleFliper final : public engine::Behaviour {
public:
    enum class ParticalSide : int { Right = 0, Left = 1 };

    std::shared_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::vector<engine::Handle<engine::ParticleSystemRenderer>> particleRenderers;
    ParticalSide side = ParticalSide::Right;

protected:
    void OnUpdate() override;
};

// Clears the trails of the object and its children (those active when it was
// created) whenever the object is disabled, so a recycled effect starts clean.
class TrailRenderClear final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<TrailRenderClear>(); }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    std::vector<engine::Handle<engine::TrailRenderer>> trailRenderers_;
};

// Starts the default clip of the object's clip player at a random phase.
class AnimationPlayer final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<AnimationPlayer>(*this); }

    bool randomStartTime = true;

protected:
    // The clip player is required on the object: one is added when it lacks it.
    void OnCreated() override;
    void OnStart() override;

private:
    engine::Handle<engine::Animation> anim_;
};

}  // namespace qor
