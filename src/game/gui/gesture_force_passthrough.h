#pragma once
// Marks an interface object as transparent for the touch gestures: while it
// lives its object is on the touch host's pass-through list, so touches over
// it still reach the gestures. Nothing happens without a touch host.
#include <memory>

#include "platform/engine/core/component.h"

namespace qor {

class GestureForcePassthrough final : public engine::Behaviour {
public:
    GestureForcePassthrough() = default;
    GestureForcePassthrough(const GestureForcePassthrough& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<GestureForcePassthrough>(*this);
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace qor
