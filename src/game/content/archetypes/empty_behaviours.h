#pragma once
// Engine behaviours of the game that hold no fields and do nothing: scenes and
// object templates may carry them, and nothing in the program looks for them.
#include <memory>

#include "platform/engine/core/component.h"

namespace qor {

class ShrapnelComp final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ShrapnelComp>(*this); }
};

class CameraMoveComp final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<CameraMoveComp>(*this); }
};

class TornadoAreaSideSettings final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<TornadoAreaSideSettings>(*this);
    }
};

// Named after the mecha Arash, whose track beam it sits on.
class ShootingAbility_TrackBeam_Arash final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<ShootingAbility_TrackBeam_Arash>(*this);
    }
};

// The four as kinds of the engine's object templates, under their type names.
void RegisterEmptyBehaviourTemplateKinds();
void UnregisterEmptyBehaviourTemplateKinds();

}  // namespace qor
