#pragma once
// The interface container that floats with the device's tilt. It joins the
// current run's GUI manager as its floating container when it starts and leaves
// it when destroyed; the manager disables it while a highlight stands. Each time
// it is enabled, and whenever the screen turns, it waits `configDuration` level,
// then takes the attitude of that moment as its reference and tilts by the
// attitude since, read from the GyroRotation on its own object.
#include <memory>

#include "platform/engine/base/math_types.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor {

class GyroRotation;

class GyroFloatingContainer : public engine::Behaviour {
public:
    GyroFloatingContainer() = default;
    GyroFloatingContainer(const GyroFloatingContainer& other)
        : engine::Behaviour(other),
          upDownClamp(other.upDownClamp),
          leftRightClamp(other.leftRightClamp),
          upDownRange(other.upDownRange),
          leftRightRange(other.leftRightRange),
          configDuration(other.configDuration) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GyroFloatingContainer>(*this); }

    // The container's tilt in degrees, (min, max) per axis.
    engine::Vector2 upDownClamp{-60.0f, 60.0f};
    engine::Vector2 leftRightClamp{-40.0f, 40.0f};
    // The device's tilt in degrees that maps onto those.
    engine::Vector2 upDownRange{-15.0f, 15.0f};
    engine::Vector2 leftRightRange{-10.0f, 10.0f};
    // Seconds from enabling, or from a turn of the screen, to the reference.
    float configDuration = 1.0f;

    // Takes the current attitude as the reference now.
    void UpdateConfig();
    bool referenceSet() const { return referenceSet_; }
    const engine::Quaternion& referenceAttitude() const { return reference_; }

    // The container's tilt for one device angle in [0, 360): the angle limited to
    // `range` (beyond a quarter turn it takes the nearer end) and mapped linearly
    // onto `clamp`.
    static float Tilt(float angle, const engine::Vector2& range, const engine::Vector2& clamp);

protected:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void StartReferenceDelay();
    engine::Quaternion CurrentAttitude() const;

    engine::Quaternion reverseReference_;
    engine::Quaternion reference_;
    engine::Handle<GyroRotation> rotation_;
    int lastOrientation_ = 0;
    bool referenceSet_ = false;
    bool delayPending_ = false;
    // Scaled engine time at which the pending reference is taken.
    float referenceAt_ = 0.0f;
};

}  // namespace qor
