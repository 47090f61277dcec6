#pragma once
// The device's attitude for a floating container: while enabled it keeps the
// attitude sensor on and stores its reading once per engine frame. Without the
// sensor it stays uninitialised and reports identity.
#include <memory>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"

namespace qor {

class GyroRotation final : public engine::Behaviour {
public:
    GyroRotation() = default;
    GyroRotation(const GyroRotation& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GyroRotation>(*this); }

    bool IsRunning() const { return initialized_; }
    // The attitude last read while running, else identity.
    engine::Quaternion GetInputRotation() const { return initialized_ ? attitude_ : engine::Quaternion{}; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    bool initialized_ = false;
    engine::Quaternion attitude_;
};

}  // namespace qor
