#pragma once
// Shifts its object with the device's angular velocity, within `maxOffset` of
// where it was created, and lets it drift home as the motion fades. It moves an
// interface rectangle's anchored position, any other object's local position.
// It works once per engine fixed step while a valid gyro manager exists, so
// without a gyroscope it never moves.
#include <memory>

#include "game/gui/gyro/gyro_settings.h"
#include "platform/engine/base/math_types.h"
#include "platform/engine/core/fixed_update.h"

namespace qor {

class GyroMove2D final : public engine::FixedUpdateBehaviour {
public:
    enum class MovingType : int { None = 0, Approaching = 1, MovingAway = 2 };

    GyroMove2D() = default;
    GyroMove2D(const GyroMove2D& other)
        : engine::FixedUpdateBehaviour(other),
          overrideGlobal(other.overrideGlobal),
          maxOffset(other.maxOffset),
          speed(other.speed),
          settings(other.settings) {}
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GyroMove2D>(*this); }

    // Use `settings` instead of the manager's.
    bool overrideGlobal = false;
    // The largest shift from home per axis.
    engine::Vector2 maxOffset{100.0f, 100.0f};
    // Per unit of input; an object template that leaves it zero gets
    // maxOffset × 0.35.
    engine::Vector2 speed{0.0f, 0.0f};
    GyroSettings settings;

    // Its own settings with `overrideGlobal`, else the manager instance's (the
    // defaults without an instance).
    const GyroSettings& activeSettings() const;
    // Speed factor × speed, per axis.
    engine::Vector2 GetSpeed() const;

    const engine::Vector3& homePosition() const { return home_; }
    const engine::Vector2& targetPosition() const { return target_; }
    const engine::Vector2& maxPosition() const { return max_; }
    const engine::Vector2& minPosition() const { return min_; }
    MovingType movingType() const { return moving_; }
    bool initialized() const { return initialized_; }

protected:
    void OnCreated() override;
    void OnFixedUpdate() override;

private:
    engine::Vector2 Position() const;
    void Place(const engine::Vector2& position);

    engine::Vector3 home_;
    engine::Vector2 max_;
    engine::Vector2 min_;
    engine::Vector2 target_;
    engine::Vector2 delta_;
    engine::Vector2 lastInput_;
    bool initialized_ = false;
    MovingType moving_ = MovingType::None;
};

}  // namespace qor
