#pragma once
// The interface container that floats with the device's tilt. Its least form
// joins the current run's GUI manager as its floating container when it starts
// and leaves it when destroyed; the manager disables it while a highlight stands.
#include <memory>

#include "platform/engine/core/component.h"

namespace qor {

class GyroFloatingContainer : public engine::Behaviour {
public:
    GyroFloatingContainer() = default;
    GyroFloatingContainer(const GyroFloatingContainer& other) : engine::Behaviour(other) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GyroFloatingContainer>(*this); }

protected:
    void OnStart() override;
    void OnDestroyed() override;
};

}  // namespace qor
