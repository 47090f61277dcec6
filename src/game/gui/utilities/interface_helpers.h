#pragma once
// Small behaviours of interface objects: a late sound-bank load, an animator
// that keeps its state, a restart button and a scene that makes itself active.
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

// Makes the scene of its object the active one when it starts.
class QorAutoSetSceneActive final : public engine::Behaviour {
public:
    QorAutoSetSceneActive() = default;
    QorAutoSetSceneActive(const QorAutoSetSceneActive& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorAutoSetSceneActive>(*this); }

protected:
    void OnStart() override;
};

}  // namespace qor
