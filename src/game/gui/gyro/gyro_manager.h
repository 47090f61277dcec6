#pragma once
// The one owner of the interface's motion source and of the shared gyro tuning.
// It lives as long as its engine object; the first manager created is the
// instance, until it is destroyed. The tilt it reads only moves interface
// objects: nothing of it reaches the simulation or the frame record.
#include <memory>

#include "game/gui/gyro/gyro_implement.h"
#include "game/gui/gyro/gyro_settings.h"
#include "platform/engine/core/component.h"

namespace qor {

class GyroManager final : public engine::Behaviour {
public:
    static constexpr const char* kLogTag = "Gyro";

    // The manager in charge; null when none exists. Valid until it is destroyed.
    static GyroManager* instance;
    static bool Initialized() { return instance != nullptr; }

    GyroManager() = default;
    // A copy takes the tuning, not the source.
    GyroManager(const GyroManager& other) : engine::Behaviour(other), settings(other.settings) {}
    ~GyroManager() override;
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<GyroManager>(*this); }

    GyroSettings settings;

    // Gives the manager its source before it is created; one given later is
    // kept but never initialised. Without one it takes the device's.
    void SetImplement(std::unique_ptr<IGyroImplement> implement) { implement_ = std::move(implement); }
    // Null before creation without a given source; valid while the manager lives.
    IGyroImplement* implement() const { return implement_.get(); }

    bool valid() const { return implement_ != nullptr && implement_->valid(); }
    engine::Vector3 gravity() const;
    engine::Vector3 angularVelocity() const;

    const engine::Vector2& speedFactorXY() const { return settings.speedFactorXY; }
    const engine::Vector2& startThresholdXY() const { return settings.startThresholdXY; }
    bool inverseX() const { return settings.inverseX; }
    bool inverseY() const { return settings.inverseY; }
    const engine::Vector2& lerpSpeedXY() const { return settings.lerpSpeedXY; }

    // Write the instance's settings; nothing without an instance. The game
    // interface's console commands of the same names call them.
    static void SetGyroSpeedFactorXY(float x, float y);
    static void SetGyroStartThresholdXY(float x, float y);
    static void SetGyroInverseX(bool inverse);
    static void SetGyroInverseY(bool inverse);
    static void SetGyroLerpSpeedXY(float x, float y);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Release();

    std::unique_ptr<IGyroImplement> implement_;
    bool initialized_ = false;
};

}  // namespace qor
