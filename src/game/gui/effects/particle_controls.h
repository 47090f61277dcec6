#pragma once
// Interface particles:
// - the spawn control makes named particle effects at world positions (its
//   templates, from the interface assets), scales their start size by the
//   scripts' count, and removes each after `duration` seconds;
// - the over-distance emission emits particles as its rectangle moves, by each
//   system's rate over distance.
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "foundation/math/fvector3.h"
#include "gui/core/qor_gui_container.h"
#include "platform/engine/canvas/rect_transform.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/render/particle_system.h"

namespace qor {

class UIParticleSpawnControl final : public QorGuiContainer {
public:
    struct SpawnTemplate {
        std::string name;
        engine::Handle<engine::GameObject> effect;
    };
    struct Command {
        enum class Type : int { Spawn = 0 };
        Type type = Type::Spawn;
        std::string name;
        FVector3 position;
        fix count;
    };

    UIParticleSpawnControl() = default;
    UIParticleSpawnControl(const UIParticleSpawnControl& other)
        : QorGuiContainer(other), templates(other.templates), duration(other.duration) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UIParticleSpawnControl>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::vector<SpawnTemplate> templates;
    // Seconds each spawned effect lives.
    fix duration = fix(5);

    void Spawn(const std::string& name, const FVector3& position, fix count);
    void Clear();
    // The live effects, oldest first; valid until the next spawn or removal.
    const std::vector<engine::Handle<engine::GameObject>>& spawned() const { return spawned_; }

    std::string luaMetaTableName() const override { return "UIParticleSpawnControl"; }
    QorGuiControlData& ThreadedPopFromLua(lua_State* L) override;
    void SetLuaData(QorGuiControlData& data) override;

protected:
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    std::vector<Command> commands_;
    std::vector<engine::Handle<engine::GameObject>> spawned_;
    std::vector<engine::Routines::Id> routines_;
};

class UIParticleOverDistanceEmission final : public engine::Behaviour {
public:
    UIParticleOverDistanceEmission() = default;
    UIParticleOverDistanceEmission(const UIParticleOverDistanceEmission& other)
        : Behaviour(other),
          particles(other.particles),
          rectTransformForDistanceTracking(other.rectTransformForDistanceTracking) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<UIParticleOverDistanceEmission>(*this);
    }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    std::vector<engine::Handle<engine::ParticleSystem>> particles;
    // Its own rectangle unless set.
    engine::Handle<engine::RectTransform> rectTransformForDistanceTracking;

    // What each frame does.
    void Tick();
    const std::vector<float>& accumulated() const { return accumulated_; }

protected:
    void OnCreated() override;
    void OnUpdate() override { Tick(); }

private:
    engine::Vector2 last_;
    std::vector<float> accumulated_;
};

}  // namespace qor
