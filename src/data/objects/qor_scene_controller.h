#pragma once
// QorSceneController: placed in scenes, it scales the speed of the scene's listed
// particle systems. Every live controller is registered, in creation order, so the
// time-scale system reaches them all at once.
#include <memory>
#include <vector>

#include "foundation/math/fix.h"
#include "platform/engine/core/component.h"
#include "platform/engine/render/particle_system.h"

namespace qor {

class QorSceneController final : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorSceneController>(*this); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        for (auto& ps : particalSystems) remap(ps);
    }

    // Set in the scene; missing entries are skipped.
    std::vector<engine::Handle<engine::ParticleSystem>> particalSystems;

    void SetTimeScale(fix scale);
    // SetTimeScale on every live controller, in registration order.
    static void SetGlobaleTimeScale(fix scale);
    // The live controllers; valid until one is made or destroyed. Main thread only.
    static const std::vector<QorSceneController*>& controllers() { return Controllers(); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static std::vector<QorSceneController*>& Controllers();
};

}  // namespace qor
