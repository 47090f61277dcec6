#pragma once
// Keyboard stand-in for a tilting phone: holding G, the arrows spin the two
// angular velocities up; released, they decline back to zero.
#include <memory>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor {

class GyroSimulator final : public engine::Behaviour {
public:
    static constexpr float kMaxAngularVelocity = 10.0f;

    GyroSimulator() = default;
    GyroSimulator(const GyroSimulator& other) = default;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GyroSimulator>(*this); }

    // Each within [-1, 1].
    float gravityX = 0.0f;
    float gravityY = 0.0f;
    // Each within [-kMaxAngularVelocity, kMaxAngularVelocity].
    float angularVelocityX = 0.0f;
    float angularVelocityY = 0.0f;
    // Per second of held key, x then y.
    engine::Vector2 keyboardSpeed{5.0f, 5.0f};
    // Per second toward zero once the keys are released.
    engine::Vector2 angularVelocityDeclineSpeed{15.0f, 15.0f};

    // One frame of `seconds` with the running host loop's keyboard.
    void Step(float seconds);

protected:
    void OnUpdate() override;
};

}  // namespace qor
