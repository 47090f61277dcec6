#pragma once
// Three small behaviours of interface objects: a late sound-bank load, an
// animator that keeps its state, and a restart button.
//
// Loads the sound banks late: `delayTime` seconds after it starts it activates
// `bankLoader`, the object that carries the banks' loading.
#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor::engine {
class GameObject;
}

namespace qor {

class SoundBankControl final : public engine::Behaviour {
public:
    SoundBankControl() = default;
    SoundBankControl(const SoundBankControl& other)
        : engine::Behaviour(other), bankLoader(other.bankLoader), delayTime(other.delayTime) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<SoundBankControl>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(bankLoader); }

    engine::Handle<engine::GameObject> bankLoader;
    float delayTime = 1.0f;

protected:
    void OnStart() override;
};

// Makes its object's animator keep its state while the object is disabled.
class KeepAnimatorState final : public engine::Behaviour {
public:
    KeepAnimatorState() = default;
    KeepAnimatorState(const KeepAnimatorState& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<KeepAnimatorState>(*this); }

protected:
    void OnCreated() override;
};

// A button's click, bound in the editor, that restarts the game run.
class ClickRestartGame final : public engine::Behaviour {
public:
    ClickRestartGame() = default;
    ClickRestartGame(const ClickRestartGame& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<ClickRestartGame>(*this); }

    void OnClick();
};

}  // namespace qor
